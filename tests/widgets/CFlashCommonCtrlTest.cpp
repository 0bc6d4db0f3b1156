// The Flash modules: the module table with and without a project, shared compass
// entries, the project element, the property page's scratch copy, and each module's
// player node or lens flare values.
#include "widgets/SkinWidgetFixture.h"

#include "actions/CNextSceneBehavior.h"
#include "editor/CModifyWidgetProCmd.h"
#include "widgets/C3DModelingCtrl.h"
#include "widgets/CCompassCtrl.h"
#include "widgets/CEffectCtrl.h"
#include "widgets/CSoundCtrl.h"
#include "widgets/CSpeedControllerCtrl.h"

#include <gtest/gtest.h>

namespace
{
// One row of the module table. The row holds a factory rather than a finished module, because the
// table is built before any test runs while a module's constructor already uses the current
// project: it copies its file there and lists the scenes.
struct ModuleCase
{
    std::function<std::unique_ptr<CFlashCommonCtrl>()> make;
    int type;
    const char* name;
    wxSize size;      // as the table gives it
    wxSize measured;  // with the module's own movie in the project
    // Name of the child that Write adds to its parent. It need not match the widget name: the lens
    // flare writes "Effect" and the 3D model "ThreeDSModeling".
    const char* element;
    // Path relative to the project folder, with forward slashes. The tests compare it with
    // GetFlashFile as it stands and pass it to ProjectFile to find the copy on disk.
    const char* file;
    bool resizable;
};

// Gives the table a plain function per class. T needs a default constructor and must derive from
// CFlashCommonCtrl, so that its unique_ptr converts to the base pointer on return.
template <class T>
std::unique_ptr<CFlashCommonCtrl> Make()
{
    return std::make_unique<T>();
}

// Only the 3D model is resizable, and only its file is not a .swf movie. A new module kind needs a
// row here to be covered by both table tests.
const ModuleCase MODULES[] = {
    {Make<CSpeedControllerCtrl>, WIDGET_SPEED_CONTROLLER, "SpeedController", {198, 50},
     {198, 50}, "SpeedController", "Window/MainWindow/speed.swf", false},
    {Make<CSoundCtrl>, WIDGET_SOUND, "SoundController", {56, 20}, {56, 20}, "SoundController",
     "Window/MainWindow/sound.swf", false},
    {Make<CCompassCtrl>, WIDGET_COMPASS, "Compass", {67, 67}, {67, 67}, "Compass",
     "Window/MainWindow/compass.swf", false},
    {Make<CEffectCtrl>, WIDGET_LENS_FLARE, "Lens Flare", {40, 40}, {40, 40}, "Effect",
     "Window/MainWindow/Flare.swf", false},
    {Make<C3DModelingCtrl>, WIDGET_3D_MODEL, "3D Modeling", {80, 80}, {80, 80},
     "ThreeDSModeling", "Window/MainWindow/f360.3ds", true}};
} // namespace

class CFlashCommonCtrlTest : public SkinWidgetTest
{
protected:
    // Appends scenes directly to the project without sending a notice, so call it before building
    // a compass, whose constructor takes its entries from the scene list. "Hall" gets the image
    // path "Scene/Hall.jpg" and a null preview bitmap.
    void AddScenes(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            m_project->m_scenes.push_back({name, wxString("Scene/") + name + ".jpg", wxBitmap()});
    }
};

// Nothing but construction comes before the file check, so the constructor alone must have put the
// module's file into the project.
TEST_F(CFlashCommonCtrlTest, ModuleTableWithAProjectCopiesAndMeasuresTheModule)
{
    for (const ModuleCase& c : MODULES)
    {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CFlashCommonCtrl> module = c.make();
        EXPECT_EQ(module->GetType(), c.type);
        EXPECT_EQ(module->GetWidgetName(), c.name);
        EXPECT_EQ(module->GetNormalWidgetRect(), wxRect(wxPoint(0, 0), c.measured));
        EXPECT_EQ(module->GetFlashFile(), c.file);
        EXPECT_EQ(module->m_bResizable, c.resizable);
        EXPECT_TRUE(wxFileExists(ProjectFile(c.file))) << "copied into the project";
        wxXmlNode parent(wxXML_ELEMENT_NODE, "Root");
        module->Write(&parent);
        EXPECT_EQ(parent.GetChildren()->GetName(), c.element);

        wxArrayString used;
        // Optimize reports the files a module uses: its own file at index 0 and a companion
        // picture at index 1. Both are read for all five kinds, so a module without a picture
        // still has to add an empty string in second place.
        module->Optimize(used);
        EXPECT_EQ(used[0], c.file);
        EXPECT_EQ(used[1], c.type == WIDGET_3D_MODEL ? "Window/MainWindow/fskin.jpg" : "");
    }
    // The model's second file is not what GetFlashFile returns, so the check in the loop misses it
    // and it is looked for separately.
    EXPECT_TRUE(wxFileExists(ProjectFile("Window/MainWindow/fskin.jpg")));
}

TEST_F(CFlashCommonCtrlTest, ModuleTableWithoutAProjectStillGivesTheKind)
{
    // The project must go before the first module is built, since the constructor is what has to
    // cope without one. Type, name, size and element then come from the table alone, and there are
    // no scenes to fill the compass entries from.
    m_project.reset();
    for (const ModuleCase& c : MODULES)
    {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CFlashCommonCtrl> module = c.make();
        EXPECT_EQ(module->GetType(), c.type);
        EXPECT_EQ(module->GetWidgetName(), c.name);
        EXPECT_EQ(module->GetNormalWidgetRect(), wxRect(wxPoint(0, 0), c.size));
        wxXmlNode parent(wxXML_ELEMENT_NODE, "Root");
        module->Write(&parent);
        EXPECT_EQ(parent.GetChildren()->GetName(), c.element);
        EXPECT_TRUE(module->m_compassData.empty());
    }
}

TEST_F(CFlashCommonCtrlTest, TheModelKeepsItsSizeWhateverItsFile)
{
    C3DModelingCtrl model;
    const wxRect placed(5, 6, 120, 90);
    // The size is set before the file changes. The second path is a movie listed at 198 x 50 in
    // the table, so a model that took over its file's size would no longer be 120 x 90.
    model.SetNormalWidgetRect(placed);
    for (const char* file : {"", "Window/MainWindow/speed.swf", "Window/MainWindow/f360.3ds"})
    {
        SCOPED_TRACE(file);
        model.SetFlashFile(file);
        EXPECT_EQ(model.GetFlashFile(), file);
        EXPECT_EQ(model.GetNormalWidgetRect(), placed);
    }
}

TEST_F(CFlashCommonCtrlTest, PlacedModulesAreNamedAfterTheirKind)
{
    CCompassCtrl prototype;
    // Create returns a new widget and numbers its name. The flare below also gets number 1
    // although a compass was created just before it, so the two kinds do not share a count.
    EXPECT_EQ(prototype.Create(wxPoint(3, 4))->GetWidgetName(), "Compass1");
    CEffectCtrl flare;
    std::unique_ptr<CWidget> placed = flare.Create(wxPoint(3, 4));
    EXPECT_EQ(placed->GetWidgetName(), "Lens Flare1");
    EXPECT_EQ(placed->GetType(), WIDGET_LENS_FLARE) << "a copy keeps its class";
    // The type number alone would not prove the class, because CFlashCommonCtrl can itself be
    // instantiated and carry a copied type. The cast shows that the placed object really is a
    // CEffectCtrl.
    EXPECT_NE(dynamic_cast<CEffectCtrl*>(placed.get()), nullptr);
}

TEST_F(CFlashCommonCtrlTest, CompassEntriesAreSharedByCopiesAndReplacedOnReading)
{
    AddScenes({"Hall", "Garden", "Roof"});
    CCompassCtrl compass;
    // One entry per scene, in scene order. A fresh entry takes the scene's name and image path and
    // starts out checked, with view type 1.
    ASSERT_EQ(compass.m_compassData.size(), 3u);
    EXPECT_EQ(compass.m_compassData[1]->m_strName, "Garden");
    EXPECT_EQ(compass.m_compassData[1]->m_strFullPath, "Scene/Garden.jpg");
    EXPECT_TRUE(compass.m_compassData[1]->m_bChecked);
    EXPECT_EQ(compass.m_compassData[1]->m_nViewType, 1);

    // Clone copies the pointers and not the records behind them, so the pan of 45 set through the
    // copy also changes the original. The value read back further down comes from this line of
    // edits, although only the original is written.
    std::unique_ptr<CWidget> copy = compass.Clone();
    auto& copied = static_cast<CCompassCtrl&>(*copy);
    EXPECT_EQ(copied.m_compassData[0].get(), compass.m_compassData[0].get());
    copied.m_compassData[0]->m_nPan = 45;
    // Equality compares the pointers. An edit made inside a shared entry therefore cannot be
    // noticed by comparing two modules; only a different set of entries can.
    EXPECT_TRUE(copied == compass) << "same records: equal whatever their values";

    compass.m_compassData[2]->m_bChecked = false;
    compass.m_arrSceneNames.Add("Hall");
    CCompassCtrl read; // filled with the three scenes by its constructor
    // The reader starts with three entries of its own. Appending the three from the element would
    // give six, so a size of 3 shows that the old ones are dropped first.
    RoundTrip(compass, read);
    ASSERT_EQ(read.m_compassData.size(), 3u) << "reading replaces, never appends";
    EXPECT_EQ(read.m_compassData[0]->m_nPan, 45);
    EXPECT_FALSE(read.m_compassData[2]->m_bChecked);
    EXPECT_EQ(read.m_arrSceneNames.size(), 1u);
    EXPECT_TRUE(read != compass) << "equal values, other records";
    // A second pass, written from a module that was itself read, shows that the entry count stays
    // stable over repeated saving and loading.
    CCompassCtrl again;
    RoundTrip(read, again);
    EXPECT_EQ(again.m_compassData.size(), 3u);
}

TEST_F(CFlashCommonCtrlTest, TheModulePageScratchCopyIsAssignedToTheLiveModule)
{
    AddScenes({"Hall"});
    CCompassCtrl live;
    // The scratch copy is a plain CFlashCommonCtrl made from the compass part by part, not a
    // CCompassCtrl. Clearing its vector leaves the live module's entries alone until Assign runs.
    CFlashCommonCtrl scratch(live);
    scratch.m_compassData.clear();
    scratch.m_bContentChanged = true;
    EXPECT_TRUE(scratch != live);
    // Assign has to accept a source of the base class for a target of the derived class. The live
    // module takes over the empty entry list and still reports the compass type.
    ASSERT_TRUE(CModifyWidgetProCmd::Assign(live, scratch));
    EXPECT_TRUE(live.m_compassData.empty());
    EXPECT_EQ(live.GetType(), WIDGET_COMPASS);
}

TEST_F(CFlashCommonCtrlTest, NodesOfTheCompassSoundSpeedControllerAndModel)
{
    AddScenes({"Hall", "Garden", "Roof"});
    CCompassCtrl compass;
    compass.m_compassData[0]->m_nPan = 30;
    compass.m_compassData[1]->m_bChecked = false;
    // The behavior is what the "action" child below stands for. The sound module gets the same
    // behavior later, yet its expected children contain no "action".
    compass.AddBehavior(std::make_unique<CNextSceneBehavior>());
    const wxXmlNode* node = ExportWidget(compass);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(ChildNames(node),
              (std::vector<wxString>{"className", "name", "alpha", "zOrder", "location",
                                     "bounds", "flashFile", "action", "CompassDataSet"}));
    EXPECT_EQ(ChildText(node, "flashFile"), "resources/compass.swf");
    std::vector<std::pair<wxString, wxString>> directions;
    // The walk starts at the second child, which loses nothing because the first is className.
    // Garden was unchecked and is left out, while Roof keeps its untouched pan of 0.
    for (const wxXmlNode* data = node->GetChildren()->GetNext(); data; data = data->GetNext())
        if (data->GetName() == "CompassDataSet")
            for (const wxXmlNode* item = data->GetChildren(); item; item = item->GetNext())
                directions.emplace_back(ChildText(item, "sceneName"), ChildText(item, "northPan"));
    EXPECT_EQ(directions, (std::vector<std::pair<wxString, wxString>>{{"Hall", "30"},
                                                                      {"Roof", "0"}}));

    CSoundCtrl sound;
    // The rename is asserted to succeed, so the fixed "SoundController" in the node comes from the
    // export and not from a refused name. The model below differs: its node carries the given name
    // "Car".
    ASSERT_TRUE(sound.SetWidgetName("MySound"));
    sound.AddBehavior(std::make_unique<CNextSceneBehavior>());
    node = ExportWidget(sound);
    // The sound node names its movie under "path", where the compass uses "flashFile", and adds
    // "inScene".
    EXPECT_EQ(ChildNames(node),
              (std::vector<wxString>{"className", "name", "alpha", "zOrder", "location",
                                     "bounds", "path", "inScene"}));
    EXPECT_EQ(ChildText(node, "name"), "SoundController");

    CSpeedControllerCtrl speed;
    node = ExportWidget(speed);
    EXPECT_EQ(ChildText(node, "name"), "SpeedController");
    EXPECT_EQ(ChildText(node, "path"), "resources/speed.swf");
    EXPECT_TRUE(wxFileExists(m_strOut + "resources/speed.swf"));

    C3DModelingCtrl model;
    ASSERT_TRUE(model.SetWidgetName("Car"));
    node = ExportWidget(model);
    EXPECT_EQ(ChildText(node, "className"), "QM3DModeling");
    EXPECT_EQ(ChildText(node, "name"), "Car");
    // The model brings two files: the 3D file and this picture. Both must arrive in the output's
    // resources folder, since the node refers to the picture by that path.
    EXPECT_EQ(ChildText(node, "wenliimage"), "resources/fskin.jpg");
    EXPECT_TRUE(wxFileExists(m_strOut + "resources/f360.3ds"));
    EXPECT_TRUE(wxFileExists(m_strOut + "resources/fskin.jpg"));
}

TEST_F(CFlashCommonCtrlTest, LensFlareAddsItsValuesToTheScene)
{
    struct Case
    {
        SceneType type;
        const char* pan;
        // The expected values follow the centre of the flare, not its corner. The rect (900, 200,
        // 200, 100) has its centre at (1000, 250), which in a 4000 x 2000 scene is 0.25 across and
        // 0.125 down. A spherical scene turns this into angles, 0.25 * 360 = 90 and 90 - 0.125 *
        // 180 = 67.5; a still image keeps the fractions.
        const char* tilt;
    } cases[] = {{SCENE_SPHERICAL, "90.000000", "67.500000"},
                 {SCENE_STILL_IMAGE, "0.250000", "0.125000"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pan);
        CEffectCtrl flare;
        flare.SetNormalWidgetRect(wxRect(900, 200, 200, 100));
        wxXmlNode scene(wxXML_ELEMENT_NODE, "Scene");
        // Allocated with new because AddChild hands it to the scene node, which deletes it. The
        // flare writes its values beside this container, as children of the scene, so the
        // container itself stays empty.
        auto* container = new wxXmlNode(wxXML_ELEMENT_NODE, "HotspotSet");
        scene.AddChild(container);
        CPublishProgressDialog progress("Publish", "working");
        const wxString folder = m_strOut + "scene/pano_hs/";
        ASSERT_TRUE(flare.Export(container, &progress, folder, "tour", "panoScene",
                                 wxSize(4000, 2000), c.type));
        EXPECT_EQ(container->GetChildren(), nullptr);
        EXPECT_EQ(ChildText(&scene, "FlareEffect"), "resources/Flare.swf");
        EXPECT_EQ(ChildText(&scene, "FlareEffect_p"), c.pan);
        EXPECT_EQ(ChildText(&scene, "FlareEffect_t"), c.tilt);
        EXPECT_TRUE(wxFileExists(m_strOut + "resources/Flare.swf"));
    }
    // Without an element above the container there is nowhere to write.
    CEffectCtrl flare;
    wxXmlNode lone(wxXML_ELEMENT_NODE, "HotspotSet");
    CPublishProgressDialog progress("Publish", "working");
    // Export still reports success here, so a flare that has nowhere to write does not stop the
    // publishing run.
    EXPECT_TRUE(flare.Export(&lone, &progress, m_strOut, "tour", "MainWindow", wxSize(800, 600),
                             SCENE_SPHERICAL));
    EXPECT_EQ(lone.GetChildren(), nullptr);
}

TEST_F(CFlashCommonCtrlTest, ModuleIsDrawnAsADottedFrameWithItsName)
{
    CSoundCtrl sound;
    sound.SetWidgetRect(wxRect(10, 10, 150, 40));
    const wxImage drawn = DrawnOn(sound, wxSize(200, 80), *wxWHITE_BRUSH, false);
    int black = 0, inside = 0;
    // Counts dark pixels on the top edge, x from 10 to 159 at y 10. A solid line would give all
    // 150, so the upper limit proves gaps and the lower one proves that a frame is there at all.
    for (int x = 10; x < 160; ++x)
        black += drawn.GetRed(x, 10) < 128 ? 1 : 0;
    // Starts and ends two pixels inside the rect, so that the dots of the frame are not counted as
    // part of the name.
    for (int y = 12; y < 48; ++y)
        for (int x = 12; x < 158; ++x)
            inside += drawn.GetRed(x, y) < 128 ? 1 : 0;
    EXPECT_GT(black, 30);
    EXPECT_LT(black, 150) << "dotted, not solid";
    EXPECT_GT(inside, 20) << "the name";
    EXPECT_EQ(drawn.GetRed(5, 5), 255);
}
