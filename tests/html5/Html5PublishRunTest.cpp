/*
 * Runs the HTML5 writer on the fixture's project and judges it by its return value, the files on
 * disk and the questions it asked. A test queues its replies in a ModalAnswerer before the run and
 * then reads GetShown, whose size is asserted before an entry is used. Two tests build a
 * CQMFile2Html5ConfigFile by hand and give it m_pDoc first, to reach AnchoredPlacement and
 * StartPublish directly. The functions for anchors, paths, popup modes and packing are checked
 * from tables or generated data, without a project.
 */
#include "Html5WriterFixture.h"

#include <gtest/gtest.h>
#include "widgets/CSceneViewerCtrl.h"

#include <wx/mstream.h>

#include <zlib.h>

TEST_F(Html5WriterFixture, RunWritesTheTourFolderAndLeavesTheProjectAlone)
{
    // A frame picture of the same file name as another picture of the tour.
    SavePicture(PathOf("Tour/Window/frames/bg.png"));
    CGraphDrawModel& layer = *m_pDoc->m_pMainWindowModel->m_pGraphDrawModel;
    CWidget* viewer = nullptr;
    int index = 0;
    // The pointer stays null when the layer holds no scene viewer, so the test has to end here,
    // before the cast and the calls below use it.
    ASSERT_TRUE(layer.HaveSpecifyTypeWidget(WIDGET_SCENE_VIEWER, false, index, &viewer));
    static_cast<CSceneViewerCtrl*>(viewer)->SetFrameImage("Window/frames/bg.png", false, false);
    // These numbers come back in the view element as left=10, top=20, width=300 and height=200.
    viewer->SetNormalWidgetRect(wxRect(10, 20, 300, 200));
    // Listed after the frame picture was added, so that picture counts as part of the project and
    // a later difference can come from the run alone.
    const wxArrayString projectBefore = Listing(PathOf("Tour/"));
    ModalAnswerer answers;
    answers.Answer(wxID_YES);
    ASSERT_EQ(RunWriter(answers), 0);
    ASSERT_EQ(answers.GetShown().size(), 1u);
    EXPECT_EQ(answers.GetShown()[0].m_strMessage,
              PathOf("out/Demo/") + " does not exist! Would you like to create it?");
    EXPECT_EQ(Listing(PathOf("Tour/")), projectBefore);

    for (const char* file : {"config_Demo.bin", "Demo.html", "javascript/load.js",
                             "javascript/qm-config.js", "javascript/qm-pano.js",
                             "javascript/qm-skin.js", "javascript/qm-actions.js",
                             "javascript/qm-ini.js", "style/qm.css",
                             "style/qms.css", "style/jump.png", "style/loading.gif",
                             "style/tbbg.png", "style/tbbgs.png", "style/transparent.png"})
        EXPECT_TRUE(wxFileExists(Tour() + file)) << file;
    for (const char* folder : {"images", "scene", "map", "javascript", "style"})
        EXPECT_TRUE(wxDirExists(Tour() + folder)) << folder;

    // The configuration is plain XML text in spite of its .bin ending.
    EXPECT_TRUE(ReadText(Tour() + "config_Demo.bin").StartsWith("<?xml"));
    auto config = LoadConfig();
    ASSERT_TRUE(config);
    // The bytes the toolkit's own save gives.
    wxMemoryOutputStream saved;
    // The document is saved again with an indent of 2 and compared byte for byte, so output that
    // parses alike but differs in spacing or line ends fails.
    ASSERT_TRUE(config->Save(saved, 2));
    EXPECT_EQ(ReadFile(Tour() + "config_Demo.bin"),
              std::string(static_cast<const char*>(saved.GetOutputStreamBuffer()->GetBufferStart()),
                          saved.GetSize()));
    EXPECT_EQ(config->GetRoot()->GetName(), "qm");
    // The order counts: the checks below take global as children[0] and view as children[1].
    const auto children = Elements(config->GetRoot());
    EXPECT_EQ(Names(children), "global,view,scenes,qmpopupwindows,mapo,buttons,thumbnailso,"
                               "qmtextareas,qmtexts,qmimages");
    EXPECT_EQ(Attributes(children[0]).ToStdString(wxConvUTF8),
              wxString(L"title=Tour <i>'x'</i> & \"Caf\u00e9\" \\|bgimage=reenbg.png|hasTB=true|"
                       L"bgcolor=#FFFFFF|type= |mode=fullscreen|width=800|height=600")
                  .ToStdString(wxConvUTF8));
    // Two different pictures are called bg.png. The main window's becomes reenbg.png and the
    // viewer's frame reenbg_2.png, so neither overwrites the other.
    EXPECT_TRUE(wxFileExists(Tour() + "reenbg.png"));
    EXPECT_EQ(Attributes(children[1]).ToStdString(),
              "width=300|height=200|left=10|top=20|zindex=0|bgcolor=#D5DFE9|bgimage=reenbg_2.png");
    EXPECT_TRUE(wxFileExists(Tour() + "reenbg_2.png"));

    const CWidgetArray& widgets = m_pDoc->m_pMainWindowModel->m_pGraphDrawModel->m_arrWidgets;
    // After the run a widget's priority equals its index in the array, counted from 0.
    for (size_t i = 0; i < widgets.size(); ++i)
        EXPECT_EQ(widgets[i]->GetPriority(), static_cast<int>(i));

    const wxString page = ReadText(Tour() + "Demo.html");
    // The tags and the apostrophe of the title must arrive as entities, or the title would put
    // markup into the page's head.
    EXPECT_NE(page.Find("<title>Tour &lt;i&gt;&#39;x&#39;&lt;/i&gt;"), wxNOT_FOUND) << page;
    EXPECT_NE(page.Find("iniFile: \"config_Demo.bin\""), wxNOT_FOUND) << page;
}

TEST_F(Html5WriterFixture, ReplaceQuestionDecidesAboutTheOldTour)
{
    const struct
    {
        int answer;
        int result;
        // Drives two opposite checks: when true, old.txt is still there and no configuration
        // exists; when false, old.txt is gone and the new configuration is in place.
        bool oldKept;
    } cases[] = {{wxID_NO, -1, true}, {wxID_YES, 0, false}};
    // The refusal has to come first. After a run that was allowed to replace, config_Demo.bin
    // would already lie in the folder and the check for its absence would fail.
    for (const auto& c : cases)
    {
        WriteFile("out/Demo/old.txt", "old tour");
        ModalAnswerer answers;
        answers.Answer(c.answer);
        EXPECT_EQ(RunWriter(answers), c.result);
        ASSERT_EQ(answers.GetShown().size(), 1u);
        EXPECT_TRUE(answers.GetShown()[0].m_strMessage.EndsWith(
            " already exists, would you like to replace it? "));
        EXPECT_EQ(wxFileExists(PathOf("out/Demo/old.txt")), c.oldKept) << c.answer;
        EXPECT_EQ(wxFileExists(Tour() + "config_Demo.bin"), !c.oldKept) << c.answer;
    }
}

TEST_F(Html5WriterFixture, RefusesTourNamesThatLeaveTheOutputFolder)
{
    // Two witnesses: the one in out is lost if an empty name resolves to the output folder itself,
    // the one above it if \"..\" resolves to the parent.
    WriteFile("out/keep.txt", "kept");
    WriteFile("keep.txt", "kept");
    // Covers a name that is empty, one of blanks only, a dot between blanks, the parent folder,
    // and separators of both kinds.
    for (const char* name : {"", "  ", " . ", "..", "a/b", "..\\x"})
    {
        m_pDoc->m_pPublishSettingModel->FileName = name;
        ModalAnswerer answers;
        // Closes the refusal. It is the only dialog expected, so the writer must refuse before it
        // asks about creating or replacing a folder.
        answers.Answer(wxID_OK);
        EXPECT_EQ(RunWriter(answers), -1) << name;
        ASSERT_EQ(answers.GetShown().size(), 1u) << name;
        EXPECT_NE(answers.GetShown()[0].m_strMessage.Find("cannot name a folder"), wxNOT_FOUND);
        EXPECT_TRUE(wxFileExists(PathOf("out/keep.txt"))) << name;
        EXPECT_TRUE(wxFileExists(PathOf("keep.txt"))) << name;
    }
}

TEST_F(Html5WriterFixture, CancelWritesNoConfiguration)
{
    CPublishProgressDialog top("Publish", "Starting");
    wxCommandEvent click(wxEVT_BUTTON, wxID_CANCEL);
    // The click is handled before the writer starts, so the run meets a dialog that is cancelled
    // already and the outcome doesn't depend on timing.
    top.ProcessWindowEvent(click);
    ModalAnswerer answers;
    answers.Answer(wxID_YES);
    EXPECT_EQ(RunWriter(answers, &top), -1);
    EXPECT_FALSE(wxFileExists(Tour() + "config_Demo.bin"));
    EXPECT_FALSE(wxFileExists(Tour() + "Demo.html"));
}

TEST_F(Html5WriterFixture, MissingPlayerFileFailsTheRun)
{
    // With load.js alone in the folder, the first player file that is lacking is qm-config.js, the
    // one the message must name.
    WriteFile("app/resource/load.js", "// only the script");
    ModalAnswerer answers;
    // One reply for each dialog in turn: yes to creating the folder, then OK to the error.
    answers.Answer(wxID_YES);
    answers.Answer(wxID_OK);
    EXPECT_EQ(RunWriter(answers, nullptr, PathOf("app")), -1);
    ASSERT_EQ(answers.GetShown().size(), 2u);
    EXPECT_EQ(answers.GetShown()[1].m_strMessage, "The player file " +
                                                      PathOf("app/resource/qm-config.js") +
                                                      " cannot be copied into the tour.");
}

TEST(Html5WriterUtilities, AnchorTablesAndRelativePaths)
{
    // Each row holds an anchor cell followed by the results of the three functions. Cell 8, for
    // example, gives 5, 0 and 4. The rows for 9 and -1 show that values outside 0 to 8 give 0 in
    // all three.
    const int tables[][4] = {{0, 1, 0, 0}, {1, 2, 1, 1}, {2, 3, 2, 2}, {3, 6, 4, 5},
                             {4, 9, 7, 8}, {5, 8, 6, 7}, {6, 7, 5, 6}, {7, 4, 3, 3},
                             {8, 5, 0, 4}, {9, 0, 0, 0}, {-1, 0, 0, 0}};
    for (const auto& row : tables)
    {
        EXPECT_EQ(MkAuchForHtml5(row[0]), row[1]) << row[0];
        EXPECT_EQ(MkAuchForHtml5_1(row[0]), row[2]) << row[0];
        EXPECT_EQ(MkAuchForHtml5_2(row[0]), row[3]) << row[0];
    }
    EXPECT_EQ(wxConverPath("/t/out/images/a_b.png", "/t/out/"), "images/a_b.png");
    // A target outside the base folder is reached by climbing, here one level from /t/out/ to /t/.
    EXPECT_EQ(wxConverPath("/t/other/x.png", "/t/out/"), "../other/x.png");
    const struct
    {
        const char* mode;
        // The comparison heeds case: \"Mouse Over\" gives 1, while \"mouse over\" and an empty
        // string fall back to 0.
        int value;
    } modes[] = {{"Mouse Click", 0}, {"Mouse Over", 1}, {"mouse over", 0}, {"", 0}};
    for (const auto& m : modes)
        EXPECT_EQ(PopupwinActionMode2Int(m.mode), m.value) << m.mode;
}

TEST(Html5WriterUtilities, ZipKeepsTheHeaderAndCompressesTheRest)
{
    // Four header bytes, then 500 times ten characters: 5004 bytes, of which 5000 are to be
    // compressed.
    std::string data = "HEAD";
    for (int i = 0; i < 500; ++i)
        data += "quillmere ";
    // Receives the length of the whole result, header included, which is why the stream handed to
    // uncompress is size - 4 bytes long.
    unsigned long size = 0;
    std::unique_ptr<unsigned char[]> packed(
        zip(reinterpret_cast<const unsigned char*>(data.data()), data.size(), 4, size));
    ASSERT_TRUE(packed);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(packed.get()), 4), "HEAD");
    std::string inflated(data.size(), '\0');
    // Goes in as the room in the buffer, 5004, and comes out as the number of bytes unpacked, to
    // which the string is then cut.
    uLongf length = inflated.size();
    ASSERT_EQ(
        uncompress(reinterpret_cast<Bytef*>(inflated.data()), &length, packed.get() + 4, size - 4),
        Z_OK);
    inflated.resize(length);
    EXPECT_EQ(inflated, data.substr(4));
}

TEST_F(Html5WriterFixture, AnchoredPlacementMeasuresFromTheMainWindowsPoints)
{
    CMainWindowModel& window = *m_pDoc->m_pMainWindowModel;
    // Odd sizes show how the centre is rounded: 801 / 2 gives 400 and 601 / 2 gives 300.
    window.m_nWidth = 801;
    window.m_nHeight = 601;
    CQMFile2Html5ConfigFile writer;
    writer.m_pDoc = m_pDoc;
    const struct
    {
        bool fills;
        bool popup;
        wxPoint position;
        int cell;
        // Cell 4 measures from the right and bottom edges: 700 - 801 = -101 and 550 - 601 = -51.
        // Cell 8 measures from the centre, so (400, 300) becomes (0, 0). Cell 7 mixes both: left
        // stays 30 and top is 310 - 300 = 10. Cell 9, a popup and a window with the flag off keep
        // the position and get relative 0.
        int relative, left, top;
    } cases[] = {
        {true, false, {700, 550}, 4, 9, -101, -51}, {true, false, {600, 100}, 2, 3, -201, 100},
        {true, false, {400, 300}, 8, 5, 0, 0},      {true, false, {30, 310}, 7, 4, 30, 10},
        {true, false, {30, 40}, 9, 0, 30, 40},      {true, true, {700, 550}, 4, 0, 700, 550},
        {false, false, {700, 550}, 4, 0, 700, 550},
    };
    for (const auto& c : cases)
    {
        window.m_bPegOrRate = c.fills;
        const Html5Placement placement = writer.AnchoredPlacement(c.position, c.cell, c.popup);
        EXPECT_EQ(placement.m_nRelative, c.relative) << c.cell;
        EXPECT_EQ(placement.m_nLeft, c.left) << c.cell;
        EXPECT_EQ(placement.m_nTop, c.top) << c.cell;
    }
}

TEST_F(Html5WriterFixture, FolderThatCannotBeMadeFailsTheRun)
{
    // A file where the pictures' folder belongs.
    WriteFile("out/Demo/_html5/images", "not a folder");
    CPublishProgressDialog top("Publish", "Starting");
    // StartPublish is called directly because RunWriter would first ask about replacing out/Demo,
    // which exists by now. The only dialog left is the error.
    CQMFile2Html5ConfigFile writer;
    writer.m_pDoc = m_pDoc;
    writer.m_pProgress = &top;
    ModalAnswerer answers;
    answers.Answer(wxID_OK);
    EXPECT_EQ(writer.StartPublish(), -1);
    ASSERT_EQ(answers.GetShown().size(), 1u);
    EXPECT_EQ(answers.GetShown()[0].m_strMessage, "Cannot create the folder " + Tour() + "images.");
    EXPECT_FALSE(wxFileExists(Tour() + "config_Demo.bin"));
}
