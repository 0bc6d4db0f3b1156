// What a publish run could not do without stopping: named to the user in the one message
// at its end.
#include "PublishFixture.h"

#include "actions/CLinkURLBehavior.h"
#include "widgets/CButtonCtrl.h"
#include "widgets/CMediaVideoCtrl.h"
#include "widgets/MediaFixture.h"

#include <gtest/gtest.h>

namespace
{
// Adds a PATH that a test may change and a publish run that is expected to show a message.
class PublishProblemsTest : public PublishFixture
{
protected:
    void SetUp() override
    {
        PublishFixture::SetUp();
        wxGetEnv("PATH", &m_strPath);
    }
    void TearDown() override
    {
        // The environment belongs to the whole process, so a changed PATH would otherwise reach
        // the tests that run later.
        wxSetEnv("PATH", m_strPath);
        PublishFixture::TearDown();
    }

    // Takes the widget over and passes it on to the main window's array of plain pointers.
    void AddToMainWindow(std::unique_ptr<CWidget> widget)
    {
        m_pDoc->m_pMainWindowModel->m_pGraphDrawModel->m_arrWidgets.push_back(widget.release());
    }

    // Publishes one writer, which is to end with one message, and gives what was shown.
    std::vector<wxString> PublishAndRead(bool html5)
    {
        ModalAnswerer answers;
        answers.Answer(wxID_OK);
        // A problem that is only reported does not fail the run, so the result is still 0.
        EXPECT_EQ(Run(html5), 0);
        std::vector<wxString> messages;
        for (const auto& shown : answers.GetShown())
            messages.push_back(shown.m_strMessage);
        return messages;
    }

    // Counts overlapping matches too, as each search resumes one character after the last hit:
    // "aa" occurs twice in "aaa".
    static size_t Count(const wxString& text, const wxString& part)
    {
        size_t count = 0;
        for (size_t at = text.find(part); at != wxString::npos; at = text.find(part, at + 1))
            ++count;
        return count;
    }

    wxString m_strPath;
};
} // namespace

TEST_F(PublishProblemsTest, SingleFileSwfOnAMachineWithoutTheConverterNamesTheVideo)
{
    // The single-file form comes from the sample's own settings, not from the fixture, so it is
    // checked before the test relies on it.
    ASSERT_TRUE(m_pDoc->m_pPublishSettingModel->IsPublishFlashVR_EXE);
    ASSERT_TRUE(media::WriteFlv(PathOf("Tour/Window/MainWindow/clip.flv"), 64, 48, 1));
    std::unique_ptr<CWidget> widget = CMediaVideoCtrl().Create(wxPoint(10, 10));
    static_cast<CMediaVideoCtrl*>(widget.get())->SetVideoFile("Window/MainWindow/clip.flv", false,
                                                              false);
    AddToMainWindow(std::move(widget));
    ASSERT_TRUE(wxFileName::Mkdir(PathOf("no-converter"), 0777));
    // PATH is now one empty folder, so the converter cannot be found even on a machine that has
    // it.
    wxSetEnv("PATH", PathOf("no-converter"));

    const std::vector<wxString> messages = PublishAndRead(false);
    ASSERT_EQ(messages.size(), 1u);
    // Exactly one line is expected for the video, although the run has both the Flash and the
    // single-file form turned on.
    EXPECT_EQ(Count(messages[0], "The video converter \"ffmpeg\" was not found; "
                                 "Window/MainWindow/clip.flv was not converted."),
              1u)
        << messages[0];
    // The movie is still written without the converted video.
    EXPECT_TRUE(wxFileExists(PathOf("out/Demo/_swf/Demo.swf")));
}

TEST_F(PublishProblemsTest, LinkToAPageOutsideTheProjectIsOneLineAtTheEnd)
{
    // The page lies beside the project's "Tour" folder, not in it.
    WriteFile("elsewhere.html", "<p>not the project's</p>");
    // Two buttons link to the same page, so the count of 1 below also shows that repeated problems
    // are merged into one line.
    for (const char* name : {"Info", "More"})
    {
        auto button = std::make_unique<CButtonCtrl>();
        button->SetWidgetName(name);
        auto link = std::make_unique<CLinkURLBehavior>();
        link->URL = PathOf("elsewhere.html");
        link->Target = "_blank";
        button->AddBehavior(std::move(link));
        AddToMainWindow(std::move(button));
    }
    // Both writers run on the same document, so the second run has to report the page again.
    for (const bool html5 : {false, true})
    {
        SCOPED_TRACE(html5 ? "html5" : "flash");
        const std::vector<wxString> messages = PublishAndRead(html5);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(Count(messages[0], "The page " + PathOf("elsewhere.html") + " lies outside the "
                                     "project and is not copied into the tour; its link is "
                                     "published as it is."),
                  1u)
            << messages[0];
        EXPECT_FALSE(wxFileExists(Release(html5) + "sounds/elsewhere.html"));
    }
}
