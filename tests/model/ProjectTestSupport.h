#pragma once

#include "editor/MainWindowView.h"
#include "model/QuillmereDoc.h"
#include "model/CNewProjectDlg.h"
#include "model/QuillmereDocManager.h"
#include "model/Singleton.h"
#include "prefs/Config.h"
#include "support/ModalAnswerer.h"
#include "support/ProjectOpening.h"

#include <wx/filename.h>
#include <wx/xml/xml.h>

#include <gtest/gtest.h>

#include <string>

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

    // The fixture projects seldom bring their pictures: the message naming them is answered.
    QuillmereDoc* Open(const wxString& path)
    {
        return wxDynamicCast(OpenSampleProject(m_manager, path), QuillmereDoc);
    }
    // A new project at `path` with the skin template already chosen in the preferences;
    // the new-project dialog and, without a template, the main-window settings are
    // answered here.
    QuillmereDoc* New(const wxString& path)
    {
        const wxString skin = Singleton<Config>::Get()->m_strSkinTemplate;
        ModalAnswerer answers;
        answers.Answer([path, skin](wxDialog* d) {
            auto* dialog = dynamic_cast<CNewProjectDlg*>(d);
            if (!dialog)
                return static_cast<int>(wxID_CANCEL);
            dialog->m_strProjectPath = path;
            dialog->m_strTemplatePath = skin;
            return static_cast<int>(wxID_OK);
        });
        if (skin.empty())
            answers.Answer(wxID_OK);
        return wxDynamicCast(m_manager.CreateDocument(wxEmptyString, wxDOC_NEW), QuillmereDoc);
    }

    QuillmereDocManager m_manager;
};

// "<PanoramaMovie><outer><x><x>…</x></x></outer></PanoramaMovie>", `depth` elements x deep.
inline std::string NestedProjectFile(const std::string& outer, int depth)
{
    std::string text = "<PanoramaMovie><" + outer + ">";
    for (int i = 0; i < depth; ++i)
        text += "<x>";
    for (int i = 0; i < depth; ++i)
        text += "</x>";
    return text + "</" + outer + "></PanoramaMovie>";
}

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
