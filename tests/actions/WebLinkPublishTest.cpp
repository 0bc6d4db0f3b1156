/*
 * Publishes a button that links to web pages and checks which pages travel with the tour, what the
 * links become and what is reported. Link adds one behavior at a time; Publish exports the button
 * into a scratch XML node and collects the calls from it. A page inside the project is copied into
 * the sounds folder and its link rewritten, while one outside keeps its link and is warned about.
 * Optimize is then checked to spare linked pages and remove an unlinked one.
 */
#include "actions/CLinkURLBehavior.h"
#include "model/CGraphDrawModel.h"
#include "model/CMainWindowModel.h"
#include "model/ProjectFolderFixture.h"
#include "publish/CPublishProgressDialog.h"
#include "publish/CPublishSettingModel.h"
#include "widgets/CButtonCtrl.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/xml/xml.h>

#include <gtest/gtest.h>

namespace
{
// A real project folder holding pages/intro.html, with a button on the main window and an
// output folder to publish into; the working folder is somewhere else.
class WebLinkPublish : public ProjectFolderTest
{
protected:
    void SetUp() override
    {
        ProjectFolderTest::SetUp();
        WriteFile("Project/pages/intro.html", "<p>intro</p>");
        WriteFile("Project/pages/stray.html", "<p>nobody links here</p>");
        // Lies beside the project folder, so it can be reached by an absolute path or by climbing
        // out with "..".
        WriteFile("secret.html", "<p>outside the project</p>");
        // The full flag creates "out" as well as "sounds" below it.
        ASSERT_TRUE(wxFileName::Mkdir(PathOf("out/sounds"), 0777, wxPATH_MKDIR_FULL));

        m_pButton = new CButtonCtrl;
        m_pButton->SetWidgetName("Info");
        // Publish exports the button directly, but Optimize is called on the document alone, so
        // the button has to hang in the main window's layer.
        m_pDoc->m_pMainWindowModel->m_pGraphDrawModel->m_arrWidgets.push_back(m_pButton);
    }

    // Each call adds another link to the same button, and Publish returns the calls in that same
    // order.
    void Link(const wxString& url, const wxString& target = "_self")
    {
        auto link = std::make_unique<CLinkURLBehavior>();
        link->URL = url;
        link->Target = target;
        m_pButton->AddBehavior(std::move(link));
    }

    // The button's published calls, in order.
    std::vector<wxString> Publish()
    {
        wxXmlNode parent(wxXML_ELEMENT_NODE, "QMMainWindow");
        CPublishProgressDialog progress("Publish", "working");
        EXPECT_TRUE(m_pButton->Export(&parent, &progress, PathOf("out") + "/", "tour",
                                      "MainWindow", wxSize(800, 600), SCENE_SPHERICAL));
        std::vector<wxString> calls;
        // The calls sit two levels down: Export appends elements to the parent, and their children
        // named "action" hold the text.
        for (const wxXmlNode* element = parent.GetChildren(); element;
             element = element->GetNext())
            for (const wxXmlNode* child = element->GetChildren(); child; child = child->GetNext())
                if (child->GetName() == "action")
                    calls.push_back(child->GetNodeContent());
        return calls;
    }

    CButtonCtrl* m_pButton = nullptr; // owned by the main window's layer
};
} // namespace

TEST_F(WebLinkPublish, ProjectPageIsCopiedIntoTheTour)
{
    Link("pages/intro.html");
    // The folder part is dropped: pages/intro.html becomes sounds/intro.html, both on disk and in
    // the link.
    EXPECT_EQ(Publish(), std::vector<wxString>{"linkURL(sounds/intro.html,_self)"});
    EXPECT_EQ(ReadFile(PathOf("out/sounds/intro.html")), "<p>intro</p>");
    EXPECT_FALSE(wxFileExists(PathOf("out/sounds/stray.html")));
}

TEST_F(WebLinkPublish, PageOutsideTheProjectIsNotReadAndItsLinkStaysWithAWarning)
{
    Link(PathOf("secret.html"));
    // The first ".." leaves pages and the second leaves the project, so this names the same file
    // as the absolute path in another spelling.
    Link("pages/../../secret.html", "_blank");
    Link(PathOf("secret.html"), "_top"); // the same page again: one warning
    // This one lies inside the project but does not exist: its link is still rewritten, and it is
    // listed as missed instead of warned about.
    Link("pages/missing.html");
    EXPECT_EQ(Publish(), (std::vector<wxString>{"linkURL(" + PathOf("secret.html") + ",_self)",
                                                "linkURL(pages/../../secret.html,_blank)",
                                                "linkURL(" + PathOf("secret.html") + ",_top)",
                                                "linkURL(sounds/missing.html,_self)"}));
    wxArrayString copied;
    // The text after the check is evaluated only on failure, when the list has a first entry to
    // print.
    EXPECT_EQ(wxDir::GetAllFiles(PathOf("out/sounds"), &copied), 0u) << copied.front();
    const wxString tail = " lies outside the project and is not copied into the tour; its link "
                          "is published as it is.";
    // Three links lead outside, but two warnings are expected: they follow the spelling of the
    // link, and the absolute path occurs twice.
    EXPECT_EQ(std::vector<wxString>(m_pDoc->m_arrPublishWarnings.begin(),
                                    m_pDoc->m_arrPublishWarnings.end()),
              (std::vector<wxString>{"The page " + PathOf("secret.html") + tail,
                                     "The page pages/../../secret.html" + tail}));
    EXPECT_EQ(std::vector<wxString>(m_pDoc->m_arrMissedFiles.begin(),
                                    m_pDoc->m_arrMissedFiles.end()),
              std::vector<wxString>{"pages/missing.html"});
}

TEST_F(WebLinkPublish, OptimizeKeepsLinkedPages)
{
    Link("pages/intro.html");
    Link(PathOf("Project/pages/next.html")); // an absolute path inside the project
    // Written after the link was added; the file only has to be there when Optimize runs.
    WriteFile("Project/pages/next.html", "<p>next</p>");
    WriteFile("Project/Window/MainWindow/tour2.html", "<p>tour 2</p>");
    // The next tour is a reference that no button holds, and its page has to be kept as well.
    m_pDoc->m_pPublishSettingModel->NextTour->URL = "Window/MainWindow/tour2.html";

    EXPECT_TRUE(m_pDoc->Optimize());
    EXPECT_TRUE(wxFileExists(PathOf("Project/pages/intro.html")));
    EXPECT_TRUE(wxFileExists(PathOf("Project/pages/next.html")));
    EXPECT_TRUE(wxFileExists(PathOf("Project/Window/MainWindow/tour2.html")));
    // The one page in the project that nothing refers to is the one that goes; the unlinked page
    // outside the project stays.
    EXPECT_FALSE(wxFileExists(PathOf("Project/pages/stray.html")));
    EXPECT_TRUE(wxFileExists(PathOf("secret.html")));
}
