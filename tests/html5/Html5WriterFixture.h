#pragma once

#include "html5/CQMFile2Html5ConfigFile.h"
#include "../publish/PublishFixture.h"

#include "model/CWidgetArray.h"

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/image.h>
#include <wx/log.h>

#include <memory>
#include <vector>

// The sample tour published by the HTML5 writer into the test's "out" folder.
class Html5WriterFixture : public PublishFixture
{
protected:
    // Runs the writer's entry; `answers` answers its questions in order.
    int RunWriter(ModalAnswerer& answers, CPublishProgressDialog* top = nullptr,
                  const wxString& appDir = wxString())
    {
        std::unique_ptr<CPublishProgressDialog> own;
        if (!top)
        {
            own = std::make_unique<CPublishProgressDialog>("Publish", "Starting");
            top = own.get();
        }
        CQMFile2Html5ConfigFile writer;
        writer.m_pDoc = m_pDoc;
        writer.m_pProgress = top;
        writer.m_strAppDir = appDir;
        return writer.QM2Html5Config();
    }

    // Publishes into a new folder, answering Yes to its creation.
    int PublishHtml5()
    {
        ModalAnswerer answers;
        answers.Answer(wxID_YES);
        const int result = RunWriter(answers);
        EXPECT_EQ(answers.GetPending(), 0u);
        return result;
    }

    wxString Tour() const { return PathOf("out/Demo/_html5/"); }

    std::unique_ptr<wxXmlDocument> LoadConfig() const
    {
        auto doc = std::make_unique<wxXmlDocument>();
        if (!doc->Load(Tour() + "config_Demo.bin"))
            doc.reset();
        return doc;
    }

    // Every file under `folder`, relative to it, sorted.
    static wxArrayString Listing(const wxString& folder)
    {
        wxArrayString files;
        wxDir::GetAllFiles(folder, &files, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
        for (wxString& file : files)
            file = file.Mid(folder.length());
        files.Sort();
        return files;
    }
};

// The element children of `node` whose name is `name` (all of them when empty).
inline std::vector<wxXmlNode*> Elements(const wxXmlNode* node, const wxString& name = wxString())
{
    std::vector<wxXmlNode*> found;
    for (wxXmlNode* child = node ? node->GetChildren() : nullptr; child; child = child->GetNext())
    {
        if (child->GetType() == wxXML_ELEMENT_NODE && (name.empty() || child->GetName() == name))
            found.push_back(child);
    }
    return found;
}

// "name=value" of every attribute, in order, joined by "|".
inline wxString Attributes(const wxXmlNode* node)
{
    wxString text;
    for (wxXmlAttribute* a = node ? node->GetAttributes() : nullptr; a; a = a->GetNext())
        text << (text.empty() ? "" : "|") << a->GetName() << "=" << a->GetValue();
    return text;
}

inline wxString Names(const std::vector<wxXmlNode*>& nodes)
{
    wxString text;
    for (const wxXmlNode* node : nodes)
        text << (text.empty() ? "" : ",") << node->GetName();
    return text;
}

// A layer of widgets the test owns.
struct Html5Layer
{
    template <class Widget>
    Widget& Add(const wxString& name, const wxRect& rect)
    {
        auto widget = std::make_unique<Widget>();
        widget->SetWidgetName(name);
        widget->SetNormalWidgetRect(rect);
        Widget& added = *widget;
        m_widgets.push_back(widget.get());
        m_owned.push_back(std::move(widget));
        return added;
    }
    std::vector<std::unique_ptr<CWidget>> m_owned;
    CWidgetArray m_widgets;
};

// Whether `path` holds a picture the toolkit can load.
inline bool IsPicture(const wxString& path)
{
    wxLogNull quiet;
    return wxImage(path).IsOk();
}

// The UTF-8 text of a file; empty when it cannot be read.
inline wxString ReadText(const wxString& path)
{
    wxString text;
    wxFFile file(path);
    if (file.IsOpened())
        file.ReadAll(&text, wxConvUTF8);
    return text;
}
