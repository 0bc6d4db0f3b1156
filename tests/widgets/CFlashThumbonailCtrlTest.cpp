// The Flash thumbnail strip: the scene set it follows, its project element and copies,
// and its player node with the thumbnail pictures in the archive and beside it.
#include "widgets/MediaFixture.h"
#include "widgets/SkinWidgetFixture.h"

#include "model/Singleton.h"
#include "model/WindowTestSupport.h"
#include "model/Subject.h"
#include "prefs/Config.h"
#include "widgets/CFlashThumbonailCtrl.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/mstream.h>

namespace
{
// Counts the selection notices sent while it lives.
class SelectionCounter : public QMObserver
{
public:
    // Attached for the object's lifetime only. The subject is a singleton that outlives the
    // counter, so without the matching Detach it would go on notifying a destroyed object.
    SelectionCounter() { Singleton<QMSubject>::Get()->Attach(this); }
    ~SelectionCounter() { Singleton<QMSubject>::Get()->Detach(this); }
    // The comparison adds 1 for a selection notice and 0 for any other event.
    void OnUpdate(Event_Type event) override { m_nCount += event == EVENT_SELECTION_CHANGED; }
    int m_nCount = 0;
};

wxArrayString Names(std::initializer_list<const char*> names)
{
    wxArrayString out;
    for (const char* name : names)
        out.Add(name);
    return out;
}

// A plain coloured picture of the given size. The size matters to the thumbnail scaling; a scene
// without a picture gets a default wxBitmap instead.
wxBitmap Preview(int width, int height)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), 0, 128, 255);
    return wxBitmap(image);
}
} // namespace

class CFlashThumbonailCtrlTest : public SkinWidgetTest
{
protected:
    // Changes the scene list silently. A strip built earlier learns of the new scene only when the
    // test sends EVENT_SCENE_LIST_CHANGED itself.
    void AddScene(const wxString& name, const wxString& image, const wxBitmap& preview)
    {
        m_project->m_scenes.push_back({name, "Scene/" + image, preview});
    }
};

TEST_F(CFlashThumbonailCtrlTest, SceneListChangesResetTheChoiceToAllScenes)
{
    AddScene("Hall", "hall.jpg", wxBitmap());
    CFlashThumbonailCtrl strip;
    EXPECT_EQ(strip.m_arrSceneNames, Names({"Hall"}));
    // Emptied so that both outcomes can be told apart: an ignored event leaves the list empty, and
    // the reset fills it with both scenes, including the one added after the strip was built.
    strip.m_arrSceneNames.clear();
    AddScene("Roof", "roof.jpg", wxBitmap());
    SelectionCounter counter;
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_SCENE_CHANGED);
    EXPECT_TRUE(strip.m_arrSceneNames.empty()) << "only the scene list event counts";
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_SCENE_LIST_CHANGED);
    EXPECT_EQ(strip.m_arrSceneNames, Names({"Hall", "Roof"}));
    // The counter has been attached through both notices, so the total of 1 means the reset is
    // announced once and the ignored event adds nothing.
    EXPECT_EQ(counter.m_nCount, 1);
}

TEST_F(CFlashThumbonailCtrlTest, WrittenReadAndCopiedEqualAndReadingReplacesTheChoice)
{
    AddScene("Hall", "hall.jpg", wxBitmap());
    AddScene("Roof", "roof.jpg", wxBitmap());
    // The movie and the configured path must be in place before the prototype is built. The placed
    // strip then gets the movie's 300 x 80 as its size.
    ASSERT_TRUE(media::WriteSwf(ProjectFile("Window/MainWindow/MacMenu.swf"), 300, 80));
    Singleton<Config>::Get()->m_strUserPath[USER_PATH_FLASH_THUMBNAIL_MOVIE] =
        "Window/MainWindow/MacMenu.swf";
    // The counter is static and keeps its value across tests in the same process. Without the
    // reset the number in "Flash Thumbnail1" would depend on which tests ran before.
    CFlashThumbonailCtrl::m_nCount = 0;
    CFlashThumbonailCtrl prototype;
    std::unique_ptr<CWidget> placed = prototype.Create(wxPoint(5, 5));
    auto& strip = static_cast<CFlashThumbonailCtrl&>(*placed);
    EXPECT_EQ(strip.GetWidgetName(), "Flash Thumbnail1");
    EXPECT_EQ(strip.GetNormalWidgetRect(), wxRect(5, 5, 300, 80));
    // A choice smaller than the full list, so that the reader, which starts with both scenes, has
    // to lose one of them.
    strip.m_arrSceneNames = Names({"Roof"});
    strip.m_nCellWidth = 90;

    CFlashThumbonailCtrl read; // its constructor lists both scenes
    RoundTrip(strip, read);
    EXPECT_TRUE(read == strip);
    EXPECT_EQ(read.m_arrSceneNames, Names({"Roof"}));
    std::unique_ptr<CWidget> copy = strip.Clone();
    EXPECT_TRUE(static_cast<CFlashThumbonailCtrl&>(*copy) == strip);

    // A missing movie keeps the path; the strip keeps its size.
    CFlashThumbonailCtrl missing;
    missing.SetFlashFile("Window/MainWindow/gone.swf");
    CFlashThumbonailCtrl missingRead;
    RoundTrip(missing, missingRead);
    EXPECT_TRUE(missingRead == missing);
}

TEST_F(CFlashThumbonailCtrlTest, TwelveScenesPutTheFirstTenInTheArchiveAndTheRestBeside)
{
    for (int i = 0; i < 12; ++i)
        AddScene(wxString::Format("S%d.east", i), wxString::Format("s%d.jpg", i),
                 Preview(300, 100));
    // Two of the twelve get other image types: one among the first ten, with an upper-case
    // extension, and one in the group stored beside the archive.
    m_project->m_scenes[3].m_strImagePath = "Scene/pano.PNG";
    m_project->m_scenes[11].m_strImagePath = "Scene/pano.tif";
    CFlashThumbonailCtrl strip;
    strip.SetFlashFile("Window/MainWindow/MacMenu.swf");
    const wxXmlNode* node = ExportWidget(strip);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(ChildNames(node),
              (std::vector<wxString>{"className", "name", "alpha", "zOrder", "location",
                                     "bounds", "path", "editedPoints", "inScene", "listen",
                                     "Thumbnail"}));
    const wxXmlNode* thumbnail = node->GetChildren();
    while (thumbnail->GetName() != "Thumbnail")
        thumbnail = thumbnail->GetNext();
    // The strip was built after the scenes were added and its choice was not touched, so it covers
    // all twelve.
    EXPECT_EQ(ChildText(thumbnail, "isShowAll"), "true");
    std::vector<wxString> images, names;
    // Thumbnail also holds settings such as isShowAll, so only the BoxItem children are collected.
    for (const wxXmlNode* item = thumbnail->GetChildren(); item; item = item->GetNext())
        if (item->GetName() == "BoxItem")
        {
            images.push_back(ChildText(item, "image"));
            names.push_back(ChildText(item, "dataName"));
        }
    ASSERT_EQ(images.size(), 12u);
    EXPECT_EQ(images[0], "resources/tb_item_scene_s0.jpg");
    EXPECT_EQ(images[3], "resources/tb_item_scene_pano.PNG");
    // The eleventh scene is the first one past the archive's ten, and its path changes from
    // resources to Lastthumbnail. The rest of the name is built the same way in both places:
    // "tb_item_scene_" and the scene image's file name.
    EXPECT_EQ(images[10], "Lastthumbnail/tb_item_scene_s10.jpg");
    EXPECT_EQ(images[11], "Lastthumbnail/tb_item_scene_pano.tif");
    // The scene is called "S0.east"; the data name stops before the dot.
    EXPECT_EQ(names[0], "S0");

    const wxString archive = m_strOut + "resources_tour.zip";
    const std::set<wxString> entries = ZipEntries(archive);
    // Exactly the ten pictures: the strip's movie is not packed with them, and the two remaining
    // pictures are not in here either.
    EXPECT_EQ(entries.size(), 10u);
    EXPECT_EQ(entries.count("resources/tb_item_scene_pano.PNG"), 1u);
    EXPECT_FALSE(wxFileExists(m_strOut + "resources/tb_item_scene_s0.jpg"));
    wxArrayString output, errors;
    // Runs the external unzip tool, which must be installed, as a second opinion: it checks the
    // stored checksums and returns 0 if the archive is intact.
    EXPECT_EQ(wxExecute("unzip -t " + archive, output, errors, wxEXEC_SYNC), 0);

    // Sizes and formats: 300 x 100 fits a 150 x 75 cell as 150 x 50; a PNG scene gives a
    // PNG picture, any other a JPEG one under the scene image's own name.
    wxImage tif;
    {
        wxLogNull quiet;
        // The type is given explicitly because the extension would mislead the loader: the file is
        // called .tif but holds JPEG data.
        ASSERT_TRUE(tif.LoadFile(m_strOut + "Lastthumbnail/tb_item_scene_pano.tif",
                                 wxBITMAP_TYPE_JPEG));
    }
    // The smaller ratio decides, 150 / 300 = 0.5 against 75 / 100 = 0.75, so the height becomes
    // 100 * 0.5 = 50.
    EXPECT_EQ(tif.GetSize(), wxSize(150, 50));
    wxFFileInputStream file(archive);
    wxZipInputStream zip(file);
    std::unique_ptr<wxZipEntry> entry;
    // GetNextEntry also moves the stream to that entry's data, so stopping at the right name
    // leaves it ready for the Read below. The comma runs the reset before the null test, which
    // ends the loop when the entries run out. The Unix format keeps forward slashes on all
    // platforms.
    while (entry.reset(zip.GetNextEntry()), entry &&
                                                entry->GetName(wxPATH_UNIX) !=
                                                    "resources/tb_item_scene_pano.PNG")
    {
    }
    ASSERT_TRUE(entry);
    wxMemoryOutputStream bytes;
    zip.Read(bytes);
    wxMemoryInputStream in(bytes);
    wxImage png(in, wxBITMAP_TYPE_PNG);
    EXPECT_EQ(png.GetSize(), wxSize(150, 50));
}

TEST_F(CFlashThumbonailCtrlTest, ChosenScenesInSceneOrderAndScenesWithoutPictureLeftOut)
{
    for (int i = 0; i < 5; ++i)
        AddScene(wxString::Format("S%d", i), wxString::Format("s%d.jpg", i),
                 i == 2 ? wxBitmap() : Preview(40, 40));
    CFlashThumbonailCtrl strip;
    // Listed backwards and including S2, which has a null preview. The result has to follow the
    // project's scene order and skip S2, leaving S0 and S4.
    strip.m_arrSceneNames = Names({"S4", "S2", "S0"});
    // Must exist before the export, since the message about the skipped scene is logged while the
    // node is being built.
    LogCapture log;
    const wxXmlNode* node = ExportWidget(strip);
    const wxXmlNode* thumbnail = node->GetChildren();
    while (thumbnail->GetName() != "Thumbnail")
        thumbnail = thumbnail->GetNext();
    EXPECT_EQ(ChildText(thumbnail, "isShowAll"), "false");
    std::vector<wxString> names;
    for (const wxXmlNode* item = thumbnail->GetChildren(); item; item = item->GetNext())
        if (item->GetName() == "BoxItem")
            names.push_back(ChildText(item, "dataName"));
    EXPECT_EQ(names, (std::vector<wxString>{"S0", "S4"}));
    EXPECT_TRUE(log.Contains("preview bitmap is not exist."));
}
