#pragma once

#include "model/Observer.h"
#include "model/Singleton.h"
#include "model/Subject.h"
#include "model/WindowTestSupport.h"

#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include <memory>
#include <vector>

// The element as unindented text, without the XML declaration. Takes ownership.
inline wxString ElementText(wxXmlNode* node)
{
    wxXmlDocument doc;
    doc.SetRoot(node);
    wxStringOutputStream out;
    doc.Save(out, wxXML_NO_INDENTATION);
    wxString text = out.GetString();
    text = text.AfterFirst('>');
    return text.Trim(false).Trim(true);
}

// What an object's Write appends to an empty parent, as text.
template <class T>
wxString WrittenText(T& object)
{
    auto* root = new wxXmlNode(wxXML_ELEMENT_NODE, "Root");
    object.Write(root);
    wxXmlNode* written = root->GetChildren();
    if (!written)
    {
        delete root;
        return wxString();
    }
    root->RemoveChild(written);
    delete root;
    return ElementText(written);
}

// Its own namespace keeps it apart from the action tests' recorder of the same name, so
// the linker never gives one recorder's constructor to the other.
inline namespace model_support
{
// Records the project notifications sent while it lives.
class EventRecorder final : public QMObserver
{
public:
    EventRecorder() { Singleton<QMSubject>::Get()->Attach(this); }
    ~EventRecorder() { Singleton<QMSubject>::Get()->Detach(this); }
    void OnUpdate(Event_Type event) override { m_events.push_back(event); }

    std::vector<Event_Type> m_events;
};
} // namespace model_support
