/*
 * Checks how the publish settings model reads itself from a "PublishSetting" XML element and
 * writes itself back. ReadInto parses text into such an element and hands it to Read, and Written
 * goes the other way, so the tests can compare defaults, odd input and a full round trip. An empty
 * element leaves the defaults alone, while an element that is present but empty or malformed still
 * sets its key.
 */
#include "actions/CLinkURLBehavior.h"
#include "publish/CPublishSettingModel.h"
#include "support/TempDirTest.h"

#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include <memory>

namespace
{
class PublishSettingTest : public TempDirTest
{
protected:
    // Reads a "PublishSetting" element given as text.
    void ReadInto(CPublishSettingModel& model, const wxString& inner)
    {
        wxStringInputStream in("<PublishSetting>" + inner + "</PublishSetting>");
        wxXmlDocument doc;
        // On malformed text ASSERT_TRUE leaves only this helper, not the calling test; it compiles
        // here because the helper returns void.
        ASSERT_TRUE(doc.Load(in));
        EXPECT_TRUE(model.Read(doc.GetRoot()));
    }
    static std::unique_ptr<wxXmlNode> Written(CPublishSettingModel& model)
    {
        auto node = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, "PublishSetting");
        model.Write(node.get());
        return node;
    }
};
} // namespace

TEST_F(PublishSettingTest, EveryKeyHasItsDefault)
{
    CPublishSettingModel model;
    EXPECT_FALSE(model.IsPublishAuto);
    EXPECT_TRUE(model.IsPublishFlashVR);
    EXPECT_TRUE(model.IsPublishFlashVR_EXE);
    EXPECT_FALSE(model.IsPublishHtml5);
    EXPECT_FALSE(model.IsPreview);
    EXPECT_FALSE(model.EnableFacebook);
    EXPECT_FALSE(model.SupMultiLng);
    EXPECT_FALSE(model.DisableDoubleClickMapFullScr);
    EXPECT_EQ(model.NextTour->URL, "");
    EXPECT_EQ(model.NextTour->Target, "_self");
    EXPECT_FALSE(model.NextTour->IsFrame);
    EXPECT_EQ(model.PopupFilenamePrefix, "Quillmere");
    EXPECT_EQ(model.SceneFolderName, "scene");
    EXPECT_EQ(model.SceneQuality, 85);
    EXPECT_TRUE(model.IsShowHtml5ToolBar);

    // An empty element changes nothing: the written defaults are the same before and after.
    CPublishSettingModel read;
    ReadInto(read, "");
    wxString before, after;
    wxXmlDocument a, b;
    // SetRoot takes ownership of the node, hence the release. Comparing the saved text also covers
    // stored keys that have no check of their own above.
    a.SetRoot(Written(model).release());
    b.SetRoot(Written(read).release());
    wxStringOutputStream outA(&before), outB(&after);
    a.Save(outA);
    b.Save(outB);
    EXPECT_EQ(before, after);
}

TEST_F(PublishSettingTest, ReadingValuesFlagsAndMisplacedKeys)
{
    CPublishSettingModel model;
    // Of the flag texts here just "No" and "false" give false; "YES", an empty element and "maybe"
    // give true. Keys are found in a group, straight under the element and in a group inside
    // FlashVR, and "Unknown" does not fail the read.
    ReadInto(model, "<Format><IsPublishFlashVR>No</IsPublishFlashVR><IsPublishHtml5>YES"
                    "</IsPublishHtml5></Format><General><IsShowToolbar/><SceneQuality>abc"
                    "</SceneQuality><NextTour>http://x/</NextTour><IsFrame>true</IsFrame>"
                    "</General><IsBlur>maybe</IsBlur><FlashVR><General><IsLoopSound>false"
                    "</IsLoopSound></General></FlashVR><Unknown>1</Unknown>");
    EXPECT_FALSE(model.IsPublishFlashVR);
    EXPECT_TRUE(model.IsPublishHtml5);
    EXPECT_TRUE(model.IsShowToolbar) << "an empty flag reads as true";
    // Text that is no number gives 0, not the default of 85.
    EXPECT_EQ(model.SceneQuality, 0);
    EXPECT_TRUE(model.IsBlur) << "a key straight under the element, unknown text";
    EXPECT_FALSE(model.IsLoopSound);
    EXPECT_EQ(model.NextTour->URL, "http://x/");
    EXPECT_TRUE(model.NextTour->IsFrame);
    EXPECT_EQ(model.NextTour->Target, "_self");
}

TEST_F(PublishSettingTest, EmptyOutputFolderBecomesTheDefaultOne)
{
    CPublishSettingModel model;
    ReadInto(model, "<Format><OutputDir/></Format>");
    // The empty path is replaced during Read, and the folder exists by the time Read returns.
    EXPECT_EQ(model.OutputDir, wxGetHomeDir() + "/Quillmere/Output");
    EXPECT_TRUE(wxDirExists(model.OutputDir));
}

TEST_F(PublishSettingTest, WriteAndReadBackKeepsEveryStoredValue)
{
    CPublishSettingModel model;
    model.IsPublishAuto = true;
    model.FileName = "Tour";
    model.OutputDir = "/srv/out";
    model.IsPreview = true;
    model.DisableDoubleClickMapFullScr = true;
    model.SceneQuality = 60;
    model.MenuItems = {{"One", "http://1/"}, {"Two", ""}, {"Three", "http://3/"}};
    CLinkURLBehavior link;
    link.URL = "http://next/";
    link.Target = "_blank";
    link.IsFrame = true;
    model.SetNextTour(&link);

    std::unique_ptr<wxXmlNode> node = Written(model);
    wxString groups;
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
        groups += child->GetName() + " ";
    // The menu gets no group of its own at this level, yet the last read of this test shows that
    // ContextMenu is also accepted straight under the element.
    EXPECT_EQ(groups, "Format General FlashVR ");

    CPublishSettingModel read;
    read.Read(node.get());
    EXPECT_TRUE(read.IsPublishAuto);
    EXPECT_EQ(read.FileName, "Tour");
    EXPECT_EQ(read.OutputDir, "/srv/out");
    EXPECT_EQ(read.SceneQuality, 60);
    // This flag and the next were true in the model that was written; they are not stored, so a
    // fresh model keeps its defaults.
    EXPECT_FALSE(read.IsPreview);
    EXPECT_FALSE(read.DisableDoubleClickMapFullScr);
    EXPECT_EQ(read.NextTour->URL, "http://next/");
    EXPECT_EQ(read.NextTour->Target, "_blank");
    EXPECT_TRUE(read.NextTour->IsFrame);
    ASSERT_EQ(read.MenuItems.size(), 3u);
    EXPECT_EQ(read.MenuItems[1].name, "Two");
    // An entry without an action is still kept as an entry, so the ones after it do not move up.
    EXPECT_EQ(read.MenuItems[1].action, "");
    EXPECT_EQ(read.MenuItems[2].action, "http://3/");

    // Reading a menu replaces the one there.
    ReadInto(read, "<ContextMenu><MenuItem><name>Only</name><action>a</action></MenuItem>"
                   "</ContextMenu>");
    ASSERT_EQ(read.MenuItems.size(), 1u);
    EXPECT_EQ(read.MenuItems[0].name, "Only");
}
