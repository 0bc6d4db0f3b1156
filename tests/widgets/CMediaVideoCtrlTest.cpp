// The video widget: its project element and copies, the video's size and time, the bar
// drawn on the canvas, and its player node with the bar pictures, copies and archives.
#include "widgets/MediaFixture.h"
#include "widgets/SkinWidgetFixture.h"

#include "model/WindowTestSupport.h"
#include "publish/CSWFFile.h"
#include "support/DrawnOnWhite.h"
#include "widgets/CMediaVideoCtrl.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/mstream.h>
#include <wx/process.h>
#include <wx/utils.h>

#include <sys/stat.h>

namespace
{
// The pixels of a zip entry decoded as a picture; invalid when there is no such entry.
wxImage EntryPicture(const wxString& zipPath, const wxString& entryName)
{
    // The archive is walked from its start on each call, as a zip stream moves forward from entry
    // to entry.
    wxFFileInputStream file(zipPath);
    if (!file.IsOk())
        return wxImage();
    wxZipInputStream zip(file);
    std::unique_ptr<wxZipEntry> entry;
    // The comma expression first takes ownership of the next entry, freeing the last one, and then
    // tests it. A null entry marks the end of the archive.
    while (entry.reset(zip.GetNextEntry()), entry)
    {
        // Asking for the Unix form gives forward slashes on every platform, matching the names
        // that the tests pass in.
        if (entry->GetName(wxPATH_UNIX) != entryName)
            continue;
        // The entry is unpacked into memory first, because picture loading with type detection has
        // to seek and a zip stream cannot.
        wxMemoryOutputStream bytes;
        zip.Read(bytes);
        wxMemoryInputStream in(bytes);
        return wxImage(in, wxBITMAP_TYPE_ANY);
    }
    return wxImage();
}

// The match is exact, so even a slightly tinted pixel counts as drawn. The point must lie inside
// the image.
bool IsWhite(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) == 255 && image.GetGreen(x, y) == 255 &&
           image.GetBlue(x, y) == 255;
}
} // namespace

class CMediaVideoCtrlTest : public SkinWidgetTest
{
protected:
    // The rectangle is set after Create, which gives the widget a default size. The unchecked cast
    // relies on Create returning a video widget.
    std::unique_ptr<CMediaVideoCtrl> Placed(const wxRect& rect)
    {
        CMediaVideoCtrl prototype;
        auto widget = std::unique_ptr<CMediaVideoCtrl>(
            static_cast<CMediaVideoCtrl*>(prototype.Create(rect.GetPosition()).release()));
        widget->SetNormalWidgetRect(rect);
        return widget;
    }
};

TEST_F(CMediaVideoCtrlTest, WrittenReadAndCopiedEqualAlsoWithAMissingVideo)
{
    auto video = Placed(wxRect(10, 20, 300, 200));
    video->m_clrBg = wxColour(1, 2, 3);
    // Both flags are on, yet with no file to measure the widget keeps its 300 by 200, as checked
    // after reading.
    video->SetVideoFile("Window/MainWindow/gone.flv", true, true); // no such file
    video->SetInitImage("Window/MainWindow/gone.png", true);
    video->m_bAutoPlay = true;
    video->m_nStyle = 1;
    video->SetTrackColor(wxColour(200, 10, 10));
    video->SetSlideColor(wxColour(10, 200, 10));
    video->m_nAnchor = 4;
    video->m_bCanPersp = true;

    CMediaVideoCtrl read;
    RoundTrip(*video, read);
    EXPECT_TRUE(read == *video);
    EXPECT_EQ(read.GetNormalWidgetRect(), wxRect(10, 20, 300, 200));
    // The pictures are not part of the comparison above, so their presence after reading is
    // checked on its own.
    EXPECT_TRUE(read.HasBarPictures());

    // A widget left at its defaults, no fill colour included, reads back equal too.
    CMediaVideoCtrl plain, plainRead;
    RoundTrip(plain, plainRead);
    EXPECT_TRUE(plainRead == plain);

    std::unique_ptr<CWidget> copy = video->Clone();
    // Clone copies the settings but not the bar pictures, and the two still compare equal. Code
    // that draws a clone cannot count on the pictures being there.
    EXPECT_TRUE(static_cast<CMediaVideoCtrl&>(*copy) == *video);
    EXPECT_FALSE(static_cast<CMediaVideoCtrl&>(*copy).HasBarPictures())
        << "a copy that is no paste takes no pictures";
    CMediaVideoCtrl assigned;
    assigned = *video;
    EXPECT_TRUE(assigned == *video);
    // Assignment, unlike Clone, brings the bar pictures along.
    EXPECT_TRUE(assigned.HasBarPictures());
    assigned.m_bLoop = true;
    EXPECT_TRUE(assigned != *video);
}

TEST_F(CMediaVideoCtrlTest, PlacedVideosCountUpFromTheFirst)
{
    // The counter is static, so it is reset to make the names independent of the tests that ran
    // earlier.
    CMediaVideoCtrl::m_nCount = 0;
    CMediaVideoCtrl prototype;
    // Constructing the prototype uses up no number. The widget made here is destroyed at the end
    // of the statement, and the next one is still Video2: numbers are not given back.
    EXPECT_EQ(prototype.Create(wxPoint(5, 6))->GetWidgetName(), "Video1");
    std::unique_ptr<CWidget> second = prototype.Create(wxPoint(5, 6));
    EXPECT_EQ(second->GetWidgetName(), "Video2");
    EXPECT_EQ(second->GetNormalWidgetRect(), wxRect(5, 6, 100, 100));
}

TEST_F(CMediaVideoCtrlTest, VideoSizeAndTimeComeFromTheFile)
{
    ASSERT_TRUE(media::WriteFlv(ProjectFile("Window/MainWindow/clip.flv"), 320, 240, 7.5));
    auto video = Placed(wxRect(10, 20, 100, 100));
    // With both flags on, the widget takes the video's size and keeps its own position.
    video->SetVideoFile("Window/MainWindow/clip.flv", true, true);
    EXPECT_EQ(video->GetNormalWidgetRect(), wxRect(10, 20, 320, 240));
    EXPECT_FLOAT_EQ(video->GetTotalTime(), 7.5f);
    // An empty name undoes the resizing: the 100 by 100 from before the video comes back.
    video->SetVideoFile("", true, true);
    EXPECT_EQ(video->GetNormalWidgetRect(), wxRect(10, 20, 100, 100));

    // Read from a project: the stored size stays, the time is read again.
    wxXmlNode parent(wxXML_ELEMENT_NODE, "Root");
    // With both flags off the file is set without resizing, so the 100 by 100 written out differs
    // from the clip's own 320 by 240. Had Read measured the video for its size, the rectangle
    // below would show it.
    video->SetVideoFile("Window/MainWindow/clip.flv", false, false);
    video->Write(&parent);
    CMediaVideoCtrl read;
    ASSERT_TRUE(read.Read(parent.GetChildren()));
    EXPECT_EQ(read.GetNormalWidgetRect(), wxRect(10, 20, 100, 100));
    EXPECT_FLOAT_EQ(read.GetTotalTime(), 7.5f);

    // An online address is neither read nor measured.
    auto online = Placed(wxRect(0, 0, 100, 100));
    // The flag has to be set before the file. The name is that of a clip that does exist on disk,
    // so the unchanged size and the zero time show that it was not opened.
    online->m_bOnline = true;
    online->SetVideoFile("Window/MainWindow/clip.flv", true, true);
    EXPECT_EQ(online->GetNormalWidgetRect(), wxRect(0, 0, 100, 100));
    EXPECT_FLOAT_EQ(online->GetTotalTime(), 0.0f);
}

TEST_F(CMediaVideoCtrlTest, ReadingFallsBackOnBadValues)
{
    // Only the text "None" gives style 0. Other texts, including an empty one or one in the wrong
    // case, fall back to 1.
    struct Case
    {
        const char* style;
        unsigned expected;
    } styles[] = {{"Standard", 1}, {"standard", 1}, {"", 1}, {"None", 0}};
    for (const Case& c : styles)
    {
        // The element has no slider colour, a track colour that cannot be parsed, a loop value
        // that is no boolean and an unknown child. None of them may make Read fail.
        wxStringInputStream in(wxString::Format(
            "<MediaVideo><Style>%s</Style><TrackColor>red</TrackColor><IsLoop>maybe</IsLoop>"
            "<Unknown>1</Unknown></MediaVideo>",
            c.style));
        wxXmlDocument doc(in);
        CMediaVideoCtrl video;
        ASSERT_TRUE(video.Read(doc.GetRoot()));
        EXPECT_EQ(video.m_nStyle, c.expected) << c.style;
        // The text "red" is not accepted as a colour here, so the track falls back to white.
        EXPECT_EQ(video.m_clrTrack, *wxWHITE);
        EXPECT_TRUE(video.m_bLoop);
        EXPECT_TRUE(video.HasBarPictures()) << "no slider colour: pictures from the colours it has";
    }
}

TEST_F(CMediaVideoCtrlTest, BarTrackAndPlacementOnTheCanvas)
{
    // The track ends at e = max(W - 10, 89), so a widget narrower than 99 pixels still
    // has its track reach x = 90, and the slider knob sits halfway along at (e - 74) / 2 + 74.
    struct Case
    {
        // Width 95 gives e = max(85, 89) = 89 and a knob at 15 / 2 + 74 = 81, with whole-number
        // division. Width 99 gives the same e. Width 200 gives e = 190 and 116 / 2 + 74 = 132.
        int width;
        int knob;
    } cases[] = {{95, 81}, {99, 81}, {200, 132}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.width);
        auto video = Placed(wxRect(0, 0, c.width, 40));
        video->SetTrackColor(*wxRED);
        video->SetSlideColor(*wxGREEN);
        // The canvas is 20 pixels wider than the widget, so the column just past the bar's right
        // end can be probed too.
        const wxImage drawn = DrawnOnWhite(wxSize(c.width + 20, 20), [&](wxDC& dc) {
            video->DrawControl(dc, wxRect(0, 0, c.width, 40));
        });
        // White has equal red and green and the track is red, so only the knob's colour passes.
        // Comparing the channels avoids depending on the exact shade of the recoloured picture.
        auto green = [&](int x, int y) { return drawn.GetGreen(x, y) > drawn.GetRed(x, y); };
        // The knob's top row starts one pixel in (its corner is see-through).
        EXPECT_FALSE(green(c.knob, 5));
        EXPECT_TRUE(green(c.knob + 1, 5));
        EXPECT_FALSE(IsWhite(drawn, c.width - 1, 1)) << "the bar's right end";
        EXPECT_TRUE(IsWhite(drawn, c.width + 1, 1));
    }

    // At zoom 2 the bar keeps its size and starts 37 pixels above the bottom edge.
    auto zoomed = Placed(wxRect(0, 0, 100, 60));
    zoomed->m_nStyle = 1;
    zoomed->SetZoomFactor(2);
    // Zoom doubles the widget's rectangle, which puts its bottom edge at 120; the rows probed
    // below are counted from there.
    ASSERT_EQ(zoomed->GetWidgetRect(), wxRect(0, 0, 200, 120));
    const wxImage drawn = DrawnOn(*zoomed, wxSize(220, 140), *wxWHITE_BRUSH, false);
    // 120 - 37 = 83 is the bar's first row. Row 82 is inside the widget but must still show the
    // white canvas.
    EXPECT_TRUE(IsWhite(drawn, 1, 82));
    EXPECT_FALSE(IsWhite(drawn, 1, 83));
    // The bar is as wide as the unzoomed widget, 100 pixels: x = 98 is on it and x = 101 is past
    // it, although the widget now reaches 199.
    EXPECT_FALSE(IsWhite(drawn, 98, 85));
    EXPECT_TRUE(IsWhite(drawn, 101, 85)) << "the bar is not zoomed";
    // The bar is 18 pixels high, so it covers rows 83 to 100 and row 101 is the first one below
    // it.
    EXPECT_TRUE(IsWhite(drawn, 1, 83 + 18));
}

TEST_F(CMediaVideoCtrlTest, ExportWritesTheBarPicturesIntoTheImagesArchive)
{
    WritePicture("Window/MainWindow/poster.png", 8, 8);
    ASSERT_TRUE(media::WriteFlv(ProjectFile("Window/MainWindow/clip.flv"), 320, 240, 2));
    // The widget's name becomes part of each bar picture's name, so the counter is reset to get
    // Video1.
    CMediaVideoCtrl::m_nCount = 0;
    auto video = Placed(wxRect(10, 20, 300, 200));
    ASSERT_EQ(video->GetWidgetName(), "Video1");
    video->m_nStyle = 1;
    video->SetVideoFile("Window/MainWindow/clip.flv", false, false);
    video->SetInitImage("Window/MainWindow/poster.png", false);

    m_exportParent = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, "QMMainWindow");
    CPublishProgressDialog progress("Publish", "working");
    // The fourth argument ends up in the archive names, here images_2.zip and resources_2.zip.
    ASSERT_TRUE(video->Export(m_exportParent.get(), &progress, m_strOut, "2", "MainWindow",
                              wxSize(800, 600), SCENE_SPHERICAL));
    const wxXmlNode* node = m_exportParent->GetChildren();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(ChildNames(node),
              (std::vector<wxString>{"className", "name", "alpha", "zOrder", "bounds",
                                     "location", "isInitShow", "path", "loop", "skintype",
                                     "bgColor", "waitImg", "bgImg", "scrolledImg",
                                     "scrollBgImg", "barImg", "stopBtnImg", "playBtnImg",
                                     "pauseBtnImg", "showTime", "timeColor", "overAction",
                                     "autoPlay", "totalTime", "editedPoints", "inScene",
                                     "points"}));
    // The copied video keeps its own file name, where the Flash widget puts its name in front.
    EXPECT_EQ(ChildText(node, "path"), "resources/clip.flv");
    EXPECT_EQ(ChildText(node, "bgImg"), "images/mv_bg_Video1.jpg");
    EXPECT_EQ(ChildText(node, "waitImg"), "resources/poster.png");
    EXPECT_EQ(ChildText(node, "inScene"), "false");

    const wxString images = m_strOut + "images_2.zip";
    // Comparing whole sets means that an extra picture fails the test just as a missing one does.
    EXPECT_EQ(ZipEntries(images),
              (std::set<wxString>{"images/mv_bg_Video1.jpg", "images/mv_scrlledbg_Video1.jpg",
                                  "images/mv_siderbg_Video1.jpg", "images/mv_bar_Video1.jpg",
                                  "images/mv_stopbg_Video1.jpg", "images/mv_playbg_Video1.jpg",
                                  "images/mv_pausebg_Video1.jpg"}));
    // The bar's background is as wide as the widget and 18 high, the height the bar also has on
    // the canvas.
    EXPECT_EQ(EntryPicture(images, "images/mv_bg_Video1.jpg").GetSize(), wxSize(300, 18));
    EXPECT_EQ(EntryPicture(images, "images/mv_scrlledbg_Video1.jpg").GetSize(), wxSize(219, 6));
    EXPECT_EQ(ZipEntries(m_strOut + "resources_2.zip"),
              (std::set<wxString>{"resources/poster.png"}));
    // Only the video stays loose: bar pictures and poster live in the archives.
    wxArrayString loose;
    // The search goes down into subfolders, so a picture left anywhere below resources would be
    // counted.
    wxDir::GetAllFiles(m_strOut + "resources", &loose);
    ASSERT_EQ(loose.size(), 1u);
    EXPECT_TRUE(loose[0].EndsWith("clip.flv"));
    for (const wxString& archive : {images, m_strOut + "resources_2.zip"})
    {
        wxArrayString output, errors;
        // unzip -t checks each entry's checksum and exits with 0 only if the archive is sound. The
        // tool has to be installed, or this check fails.
        EXPECT_EQ(wxExecute("unzip -t " + archive, output, errors, wxEXEC_SYNC), 0) << archive;
    }
}

TEST_F(CMediaVideoCtrlTest, StyleNoneAndNoVideoWriteNoBarAndCopyNothing)
{
    auto video = Placed(wxRect(0, 0, 300, 200));
    video->m_nStyle = 0;
    const wxXmlNode* node = ExportWidget(*video);
    ASSERT_NE(node, nullptr);
    // ChildText gives "<missing>" when there is no such child, so this tells an element left out
    // from one written empty.
    for (const char* bar : {"bgImg", "scrolledImg", "barImg", "pauseBtnImg", "waitImg"})
        EXPECT_EQ(ChildText(node, bar), "<missing>") << bar;
    // The path element is written even without a video and then holds only the folder.
    EXPECT_EQ(ChildText(node, "path"), "resources/");
    EXPECT_FALSE(wxFileExists(m_strOut + "images_tour.zip"));
}

TEST_F(CMediaVideoCtrlTest, OnAScenePlacementIsPanAndTilt)
{
    auto video = Placed(wxRect(1900, 900, 200, 200));
    video->m_nStyle = 1;
    const wxString sceneFolder = m_strOut + "scene/pano_hs/";
    // The scene's folder is made beforehand because the bar pictures are written straight into it.
    wxFileName::Mkdir(sceneFolder, 0777, wxPATH_MKDIR_FULL);
    m_exportParent = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, "HotspotSet");
    CPublishProgressDialog progress("Publish", "working");
    ASSERT_TRUE(video->Export(m_exportParent.get(), &progress, sceneFolder, "tour", "panoScene",
                              wxSize(4000, 2000), SCENE_SPHERICAL));
    const wxXmlNode* node = m_exportParent->GetChildren();
    // The centre is at 1900 + 100 = 2000 and 900 + 100 = 1000. Of a 4000 by 2000 panorama that is
    // half of 360 degrees, so pan 180, and the middle row, so tilt 0. Width and height stay in
    // pixels.
    EXPECT_EQ(ChildText(node, "bounds"), "180.000000,0.000000,200.000000,200.000000");
    EXPECT_EQ(ChildText(node, "inScene"), "true");
    // Bar pictures stay beside the scene's widgets, named from the owner's folder.
    EXPECT_EQ(ChildText(node, "bgImg"), wxString("pano/mv_bg_") + video->GetWidgetName() + ".jpg");
    // On a scene the picture is a loose file in the folder, whereas the main window's pictures go
    // into the images archive.
    EXPECT_TRUE(wxFileExists(sceneFolder + "mv_bg_" + video->GetWidgetName() + ".jpg"));
}

TEST_F(CMediaVideoCtrlTest, CancelAbandonsTheExport)
{
    auto video = Placed(wxRect(0, 0, 100, 100));
    ExpectCancelAbandons(*video);
}

// The conversion for the single-file output: the converter on the PATH, run without a
// shell into the publish run's own scratch folder.
class VideoConverterTest : public CMediaVideoCtrlTest
{
protected:
    void SetUp() override
    {
        // The base comes first, because the project and the test's folder used below are set up
        // there.
        CMediaVideoCtrlTest::SetUp();
        // The old search path is kept because InstallStub and one of the tests replace it for the
        // whole process.
        wxGetEnv("PATH", &m_strPath);
        m_strStubs = Dir() + "/stubs";
        wxFileName::Mkdir(m_strStubs, 0777, wxPATH_MKDIR_FULL);
        m_project->m_strScratchDir = Dir() + "/scratch";
        wxFileName::Mkdir(m_project->m_strScratchDir, 0700, wxPATH_MKDIR_FULL);
        // Exports convert videos only while this flag is set, so it is on by default here and
        // single tests turn it off.
        m_project->m_bFlashVRExe = true;
        m_strRecord = Dir() + "/arguments.txt";
    }
    void TearDown() override
    {
        // The environment outlives the test, so a search path left pointing at the stubs would
        // break later tests that run programs.
        wxSetEnv("PATH", m_strPath);
        CMediaVideoCtrlTest::TearDown();
    }

    // A converter that writes its arguments, one a line, and a small output file, then
    // exits with `code`.
    void InstallStub(int code)
    {
        wxFFile script(m_strStubs + "/ffmpeg", "w");
        // The converter is called as -i, input, -y, output, so "$4" is the output path. The
        // doubled percent sign passes through Format and leaves the shell's printf a plain %s.
        script.Write(wxString::Format("#!/bin/sh\nfor a in \"$@\"; do printf '%%s\\n' \"$a\"; done "
                                      "> '%s'\nprintf swf > \"$4\"\nexit %d\n",
                                      m_strRecord, code));
        // The script is closed before it is run, since an executable that is still open for
        // writing may be refused.
        script.Close();
        chmod((m_strStubs + "/ffmpeg").fn_str(), 0755);
        // The stub folder becomes the whole search path, so an installed converter cannot be
        // picked up. The stub runs all the same: its shell is named by full path and needs no
        // other program.
        wxSetEnv("PATH", m_strStubs);
    }

    bool ExportVideo(const wxString& video)
    {
        auto widget = Placed(wxRect(0, 0, 100, 100));
        // Both flags are off, so the widget keeps its 100 by 100 and only the copying and
        // converting depend on the file.
        widget->SetVideoFile(video, false, false);
        wxXmlNode parent(wxXML_ELEMENT_NODE, "QMMainWindow");
        CPublishProgressDialog progress("Publish", "working");
        const bool ok = widget->Export(&parent, &progress, m_strOut, "tour", "MainWindow",
                                       wxSize(800, 600), SCENE_SPHERICAL);
        // EXPECT is used because ASSERT returns without a value and cannot stand in a function
        // that returns bool. The check also holds for exports that fail.
        EXPECT_NE(parent.GetChildren(), nullptr) << "the node is attached all the same";
        return ok;
    }

    // Gives the stub's arguments in order, or an empty list if it left no record. An argument
    // containing a line break would come back as two.
    std::vector<wxString> Recorded() const
    {
        std::vector<wxString> lines;
        wxFFile file(m_strRecord, "r");
        wxString text;
        // The last line break is cut off first, or the split would add an empty argument at the
        // end. The '\0' turns off escaping, so backslashes in a path stay as they are.
        if (file.IsOpened() && file.ReadAll(&text))
            for (const wxString& line : wxSplit(text.BeforeLast('\n'), '\n', '\0'))
                lines.push_back(line);
        return lines;
    }

    wxString m_strPath, m_strStubs, m_strRecord;
};

TEST_F(VideoConverterTest, ConverterGetsEachPathAsOneArgumentAndWritesIntoTheScratchFolder)
{
    // The blanks, the double quotes and the apostrophe would each split or alter the path if the
    // command went through a shell or were cut at blanks.
    const wxString name = "my \"best\" clip's.flv";
    ASSERT_TRUE(media::WriteFlv(ProjectFile("Window/MainWindow/" + name), 64, 48, 1));
    InstallStub(0);
    LogCapture log;
    EXPECT_TRUE(ExportVideo("Window/MainWindow/" + name));
    const wxString output = m_project->m_strScratchDir + "/my \"best\" clip's.swf";
    // The input is the copy already made in the output's resources, not the project's file, so
    // copying has to come before converting.
    EXPECT_EQ(Recorded(), (std::vector<wxString>{"-i", m_strOut + "resources/" + name, "-y",
                                                 output}));
    wxArrayString made;
    // The search covers the test's whole folder, so a second movie written beside the video would
    // be found as well.
    wxDir::GetAllFiles(Dir(), &made, "*.swf");
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0], output);
    EXPECT_TRUE(log.Contains("terminated with exit code 0."));
}

TEST_F(VideoConverterTest, FailingOrMissingConverterOrScratchFolderFailsTheExport)
{
    ASSERT_TRUE(media::WriteFlv(ProjectFile("Window/MainWindow/clip.flv"), 64, 48, 1));
    // Each failure is logged and kept for the end of the publish, naming the project's video.
    {
        // This stub still writes its output file before exiting with 3, so the exit code alone
        // must be enough to fail the export.
        InstallStub(3);
        LogCapture log;
        EXPECT_FALSE(ExportVideo("Window/MainWindow/clip.flv"));
        EXPECT_TRUE(log.Contains("exit code 3"));
    }
    {
        // A folder that does not exist is the whole search path, so neither the stub nor an
        // installed converter can be found.
        wxSetEnv("PATH", Dir() + "/nowhere");
        LogCapture log;
        EXPECT_FALSE(ExportVideo("Window/MainWindow/clip.flv"));
        EXPECT_TRUE(log.Contains("was not found"));
    }
    {
        InstallStub(0);
        // The first block's run left a record. It has to go, or the check that the converter was
        // not started would find the old one.
        wxRemoveFile(m_strRecord);
        // The stub works and is on the path here, so the empty scratch folder is the only thing
        // that can fail this export.
        m_project->m_strScratchDir.clear();
        LogCapture log;
        EXPECT_FALSE(ExportVideo("Window/MainWindow/clip.flv"));
        EXPECT_FALSE(wxFileExists(m_strRecord));
    }
    // The project gathers the warnings over all three exports, so they are compared in the order
    // of the blocks above.
    EXPECT_EQ(std::vector<wxString>(m_project->m_arrWarnings.begin(),
                                    m_project->m_arrWarnings.end()),
              (std::vector<wxString>{
                  "The video converter failed on Window/MainWindow/clip.flv (exit code 3).",
                  "The video converter \"ffmpeg\" was not found; Window/MainWindow/clip.flv "
                  "was not converted.",
                  "The video Window/MainWindow/clip.flv cannot be converted: this publish has "
                  "no scratch folder."}));
}

TEST_F(VideoConverterTest, PreviewsAndRunsWithoutTheFlagNeverStartIt)
{
    ASSERT_TRUE(media::WriteFlv(ProjectFile("Window/MainWindow/clip.flv"), 64, 48, 1));
    InstallStub(0);
    // The conversion flag is still set from SetUp, so this shows that a preview overrides it.
    m_project->m_bPreview = true;
    EXPECT_TRUE(ExportVideo("Window/MainWindow/clip.flv"));
    m_project->m_bPreview = false;
    m_project->m_bFlashVRExe = false;
    EXPECT_TRUE(ExportVideo("Window/MainWindow/clip.flv"));
    EXPECT_TRUE(wxFileExists(m_strOut + "resources/clip.flv")) << "copied all the same";
    m_project->m_bFlashVRExe = true;
    // Both other conditions for converting now hold, so only the empty video name keeps the
    // converter from starting.
    EXPECT_TRUE(ExportVideo(""));
    // One check at the end is enough for the three exports, since a single start of the stub would
    // have left the record.
    EXPECT_FALSE(wxFileExists(m_strRecord));
}

TEST_F(VideoConverterTest, RealConversionGivesAMovieOfTheVideosSize)
{
    wxPathList paths;
    paths.AddEnvList("PATH");
    // The search path is still the original one, as no stub has been installed in this test. An
    // empty result means that the converter is not there, and the test is skipped.
    const wxString converter = paths.FindAbsoluteValidPath("ffmpeg");
    if (converter.empty())
        GTEST_SKIP() << "ffmpeg is not installed";
    const wxString flv = ProjectFile("Window/MainWindow/tiny.flv");
    // The source is a generated picture of 64 by 48 at 5 frames a second for 0.4 seconds, so two
    // frames, which keeps the conversion short.
    const wxString args[] = {converter, "-f", "lavfi", "-i",
                             "testsrc=size=64x48:rate=5:duration=0.4", "-y", flv};
    // These pointers refer to the text held in args, which must therefore stay unchanged until the
    // call is over.
    std::vector<const wchar_t*> argv;
    for (const wxString& arg : args)
        argv.push_back(arg.wc_str());
    // wxExecute finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    wxProcess quiet;
    // Redirecting catches the converter's own output, which would otherwise mix with the test's.
    quiet.Redirect();
    ASSERT_EQ(wxExecute(argv.data(), wxEXEC_SYNC | wxEXEC_NOEVENTS, &quiet), 0);
    EXPECT_TRUE(ExportVideo("Window/MainWindow/tiny.flv"));
    CSWFFile movie;
    // The movie is looked for in the scratch folder under the video's base name, and its header
    // must be readable before the size can be compared.
    ASSERT_TRUE(movie.ReadSwfFile(m_project->m_strScratchDir + "/tiny.swf"));
    EXPECT_EQ(movie.m_width, 64);
    EXPECT_EQ(movie.m_height, 48);
}
