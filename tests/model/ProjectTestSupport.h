#pragma once

#include "editor/MainWindowView.h"
#include "model/QuillmereDoc.h"
#include "model/QuillmereDocManager.h"

#include <wx/filename.h>
#include <wx/xml/xml.h>

#include <gtest/gtest.h>

// The document/view framework as the program sets it up: one manager with the one
// template for project files. Closing it deletes whatever document is still open.
class ProjectFramework
{
public:
    ProjectFramework()
    {
        new wxDocTemplate(&m_manager, "Quillmere project", "*.qm", wxEmptyString, "qm",
                          "Quillmere Doc", "Main Window View", wxCLASSINFO(QuillmereDoc),
                          wxCLASSINFO(MainWindowView));
    }
    ~ProjectFramework()
    {
        // The tests decide about saving themselves; closing asks nothing.
        for (wxDocument* doc : m_manager.GetDocumentsVector())
            doc->Modify(false);
        m_manager.CloseDocuments(true);
    }

    QuillmereDoc* Open(const wxString& path)
    {
        return wxDynamicCast(m_manager.CreateDocument(path, wxDOC_SILENT), QuillmereDoc);
    }
    QuillmereDoc* New(const wxString& path)
    {
        return wxDynamicCast(m_manager.CreateDocument(path, wxDOC_NEW), QuillmereDoc);
    }

    QuillmereDocManager m_manager;
};

// Compares two element trees: names, texts and children in order.
inline void ExpectSameElements(const wxXmlNode* expected, const wxXmlNode* actual,
                               const wxString& where = wxString())
{
    ASSERT_TRUE(expected && actual) << where;
    const wxString path = where + "/" + expected->GetName();
    ASSERT_EQ(expected->GetName(), actual->GetName()) << where;
    ASSERT_EQ(expected->GetType(), actual->GetType()) << path;
    if (expected->GetType() != wxXML_ELEMENT_NODE)
    {
        EXPECT_EQ(expected->GetContent(), actual->GetContent()) << path;
        return;
    }
    const wxXmlNode* e = expected->GetChildren();
    const wxXmlNode* a = actual->GetChildren();
    for (; e && a; e = e->GetNext(), a = a->GetNext())
        ExpectSameElements(e, a, path);
    EXPECT_EQ(e, nullptr) << path << ": element missing after writing";
    EXPECT_EQ(a, nullptr) << path << ": element added by writing";
}
