#pragma once

#include "model/CGraphDrawModel.h"
#include "model/ProjectWidgetHost.h"

#include <wx/log.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include <memory>
#include <vector>

// The open document as the widget lists see it: the lists it owns, the project-wide name
// test over them and the viewer flags. Registered while the object lives.
class FakeWidgetHost : public ProjectWidgetHost
{
public:
    FakeWidgetHost() { SetCurrent(this); }
    ~FakeWidgetHost() { SetCurrent(nullptr); }

    bool GlobalHaveSpecifyNameWidget(const wxString& name, int start,
                                     const CWidget* except) const override
    {
        for (const CGraphDrawModel* list : m_lists)
        {
            if (list->HaveSpecifyNameWidget(name, start, except))
                return true;
        }
        return false;
    }
    void UpdateViewerFlags() override
    {
        m_bHasSceneViewer = m_bHasMapViewer = false;
        for (const CGraphDrawModel* list : m_lists)
        {
            m_bHasSceneViewer = m_bHasSceneViewer || list->HaveSceneViewerCtrl();
            m_bHasMapViewer = m_bHasMapViewer || list->HaveMapViewerCtrl();
        }
    }

    std::vector<const CGraphDrawModel*> m_lists;
    bool m_bHasSceneViewer = false;
    bool m_bHasMapViewer = false;
};

// Collects the log lines written while it lives.
class LogCapture : public wxLog
{
public:
    // Debug lines too: the program itself logs messages and above unless asked.
    LogCapture() : m_pPrevious(wxLog::SetActiveTarget(this)), m_nPreviousLevel(wxLog::GetLogLevel())
    {
        wxLog::SetLogLevel(wxLOG_Debug);
    }
    ~LogCapture() override
    {
        wxLog::SetLogLevel(m_nPreviousLevel);
        wxLog::SetActiveTarget(m_pPrevious);
    }

    bool Contains(const wxString& part) const
    {
        for (const wxString& line : m_lines)
        {
            if (line.Contains(part))
                return true;
        }
        return false;
    }

    // The lines at warning level or above: those a GUI log target shows in a box.
    std::vector<wxString> Alerts() const
    {
        std::vector<wxString> alerts;
        for (size_t i = 0; i < m_lines.size(); ++i)
        {
            if (m_levels[i] <= wxLOG_Warning)
                alerts.push_back(m_lines[i]);
        }
        return alerts;
    }

    std::vector<wxString> m_lines;

protected:
    void DoLogTextAtLevel(wxLogLevel level, const wxString& msg) override
    {
        m_lines.push_back(msg);
        m_levels.push_back(level);
    }

private:
    std::vector<wxLogLevel> m_levels;
    wxLog* m_pPrevious;
    wxLogLevel m_nPreviousLevel;
};

inline std::unique_ptr<wxXmlDocument> ParseXml(const wxString& text)
{
    auto doc = std::make_unique<wxXmlDocument>();
    wxStringInputStream in(text);
    if (!doc->Load(in))
        return nullptr;
    return doc;
}

// The first difference between two element trees (name, attributes, text, children in
// order), or empty when they are the same.
inline wxString XmlDifference(const wxXmlNode* a, const wxXmlNode* b, const wxString& path = "")
{
    if (!a || !b)
        return a == b ? wxString() : path + ": one side missing";
    const wxString here = path + "/" + a->GetName();
    if (a->GetType() != b->GetType())
        return here + ": node kinds differ";
    if (a->GetType() != wxXML_ELEMENT_NODE)
        return a->GetContent() == b->GetContent()
                   ? wxString()
                   : here + ": \"" + a->GetContent() + "\" against \"" + b->GetContent() + "\"";
    if (a->GetName() != b->GetName())
        return here + ": " + a->GetName() + " against " + b->GetName();
    const wxXmlAttribute* attrA = a->GetAttributes();
    const wxXmlAttribute* attrB = b->GetAttributes();
    for (; attrA && attrB; attrA = attrA->GetNext(), attrB = attrB->GetNext())
    {
        if (attrA->GetName() != attrB->GetName() || attrA->GetValue() != attrB->GetValue())
            return here + ": attribute " + attrA->GetName();
    }
    if (attrA || attrB)
        return here + ": attribute count";
    const wxXmlNode* childA = a->GetChildren();
    const wxXmlNode* childB = b->GetChildren();
    for (; childA && childB; childA = childA->GetNext(), childB = childB->GetNext())
    {
        const wxString diff = XmlDifference(childA, childB, here);
        if (!diff.empty())
            return diff;
    }
    if (childA || childB)
        return here + ": child count";
    return wxString();
}

// The element children of `node`, by name, in order.
inline std::vector<wxString> ChildNames(const wxXmlNode* node)
{
    std::vector<wxString> names;
    for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetType() == wxXML_ELEMENT_NODE)
            names.push_back(child->GetName());
    }
    return names;
}

inline const wxXmlNode* FindChild(const wxXmlNode* node, const wxString& name)
{
    for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == name)
            return child;
    }
    return nullptr;
}
