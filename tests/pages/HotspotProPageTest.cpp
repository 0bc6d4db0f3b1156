// The hotspot page in the main frame while a scene, a map or the online map is edited:
// one command per change, the state pictures with their numbered neighbours, several
// hotspots at once, longitude and latitude free of the locale, and the hint group.
#include "pages/WidgetPageFixture.h"

#include "PanoGLView/CGoogleMapCtrl.h"
#include "PanoGLView/MapPageFake.h"
#include "actions/CPropertyActionPanel.h"
#include "actions/CSwitchToSceneBehavior.h"
#include "dialogs/wxGPMessageBoxDlg.h"
#include "app/QuillmereFrm.h"
#include "editor/CBaseView.h"
#include "editor/QuillmereView.h"
#include "model/CGoogleMapModel.h"
#include "model/CGraphDrawModel.h"
#include "model/CMainWindowModel.h"
#include "model/CMap.h"
#include "model/CMapSetModel.h"
#include "model/CScene.h"
#include "model/CSceneSetModel.h"
#include "model/QuillmereDoc.h"
#include "model/Singleton.h"
#include "pages/CBasePropertyPage.h"
#include "pages/CHotspotProPage.h"
#include "pages/CTooltipImageSetDlg.h"
#include "pages/CTooltipSetDlg.h"
#include "pages/SettingDialogDriving.h"
#include "pages/wxFontSetDialog.h"
#include "prefs/Config.h"
#include "prefs/FileUtilities.h"
#include "support/ModalAnswerer.h"
#include "widgets/CGoogleMapViewerCtrl.h"
#include "widgets/CHotspotCtrl.h"
#include "widgets/CRadarCtrl.h"
#include "wxWidgetsEx/wxColourPicker.h"
#include "wxWidgetsEx/wxCustomButton.h"
#include "wxWidgetsEx/wxFilePicker.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/cmdproc.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <clocale>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Drives the hotspot page through its real controls and compares the widget, the page's fields and
// the command history after the steps. A test enters one of three edit states, places hotspots on
// the layer then under edit, selects them so that the page loads them, and sends the events a
// click, a choice or a focus change would cause. The number of commands tells a change that can be
// undone from one that is applied directly or not at all. Dialogs are modal, so their answers are
// queued in a ModalAnswerer before the control that opens them is used.
const wxString kMainDir = "Window/MainWindow/";

// The canvas and the page are borrowed from the frame that the base fixture builds. The script is
// shared with the fake map page, so a test can still read the recorded calls after the canvas has
// taken over the fake.
class HotspotProPageTest : public WidgetPageFixture
{
protected:
    void SetUp() override
    {
        WidgetPageFixture::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // lines below would run with a frame or panel that may not exist.
        if (HasFatalFailure())
            return;
        m_pCanvas = m_pFrame->GetMainWindowCanvas();
        ASSERT_NE(m_pCanvas, nullptr);
        // The cast gives null for a page of another type as well as for a missing one, so the
        // assertion below also catches a wrong page index.
        m_pPage = dynamic_cast<CHotspotProPage*>(m_pPanel->GetPropertyPage()->GetPage(PROP_HOTSPOT));
        ASSERT_NE(m_pPage, nullptr);
    }

    // Selects the first scene and then enters scene editing, so the project must hold at least one
    // scene. A failed assertion leaves only this helper, and the calling test goes on.
    void EditScene()
    {
        CScene* scene = m_pDoc->m_pSceneSetModel->GetScenes().front();
        m_pDoc->m_pSceneSetModel->SetSelectScene(scene, false);
        ASSERT_EQ(m_pCanvas->EnterSceneEditStatus(), 1);
    }
    // Works as for a scene but on the map set; front() needs a project with at least one map.
    void EditMap()
    {
        CMap* map = m_pDoc->m_pMapSetModel->GetMaps().front();
        m_pDoc->m_pMapSetModel->SetSelectMap(map, false);
        ASSERT_EQ(m_pCanvas->EnterMapEditStatus(), 1);
    }
    // Online-map editing over a new online map viewer; the map page is `m_pScript`.
    void EditOnlineMap()
    {
        auto* viewer = new CGoogleMapViewerCtrl;
        viewer->SetWidgetRect(wxRect(100, 50, 400, 300));
        // The viewer is put into the main window's model directly, without a command, and becomes
        // the sole selection before the canvas is asked to edit the online map.
        CGraphDrawModel& main = *m_pDoc->m_pMainWindowModel->m_pGraphDrawModel;
        main.m_arrWidgets.push_back(viewer);
        main.m_arrSelected = {viewer};
        ASSERT_EQ(m_pCanvas->EnterGoogleMapEditStatus(), 1);
        ASSERT_NE(m_pCanvas->GetGoogleMapCtrl(), nullptr);
        // The fake has to be in place before the page is reported as loaded, so that scripts run
        // from then on are recorded in m_pScript.
        m_pCanvas->GetGoogleMapCtrl()->SetScriptRunner(std::make_unique<MapPageFake>(m_pScript));
        m_pCanvas->GetGoogleMapCtrl()->OnPageLoaded();
        ASSERT_EQ(m_pDoc->m_nEditStatus, EDIT_ONLINE_MAP);
    }
    // A hotspot on the edited layer, selected alone and shown by the page.
    CHotspotCtrl* Add(const wxString& name, const wxRect& rect)
    {
        auto* hotspot = new CHotspotCtrl;
        hotspot->SetWidgetName(name);
        hotspot->SetWidgetRect(rect);
        Place(hotspot);
        Select({hotspot});
        // A plain expectation, because the fatal kind needs a function that returns void and this
        // one returns the hotspot.
        EXPECT_TRUE(m_pPage->IsShown());
        // Cleared last, so that a later IsModified check sees the test's own change and not the
        // placing of the hotspot.
        m_pDoc->Modify(false);
        return hotspot;
    }
    // The processor is asked for on each call and not kept, so a document that has switched to
    // another history is followed.
    wxCommandProcessor& Undo() const { return *m_pDoc->GetCommandProcessor(); }
    // Counts the commands the history holds. wxCommandProcessor keeps undone commands for a redo,
    // so an undo does not lower this number.
    size_t Steps() const { return Undo().GetCommands().GetCount(); }

    // SetValue on a wxRadioButton raises no event, so the one a user's click would raise is built
    // and sent by hand; without it the page would not hear of the change.
    static void Click(wxRadioButton* radio)
    {
        radio->SetValue(true);
        wxCommandEvent picked(wxEVT_RADIOBUTTON, radio->GetId());
        picked.SetEventObject(radio);
        picked.SetInt(1);
        radio->GetEventHandler()->ProcessEvent(picked);
    }
    // As with the radio button, SetValue is silent. The event's integer carries the new state,
    // which is what IsChecked reads in a handler.
    static void Tick(wxCheckBox* box, bool value)
    {
        box->SetValue(value);
        wxCommandEvent clicked(wxEVT_CHECKBOX, box->GetId());
        clicked.SetEventObject(box);
        clicked.SetInt(value);
        box->GetEventHandler()->ProcessEvent(clicked);
    }
    // ChangeValue raises no text event, so the path reaches the picker in one step, at the update
    // call, and not while the text is being set.
    void Pick(CHotspotProPage::StateImage state, const wxString& path)
    {
        wxFilePicker* picker = m_pPage->GetImagePicker(state);
        picker->GetTextCtrl()->ChangeValue(path);
        picker->UpdatePickerFromTextCtrl();
    }
    // An answer still pending after the press means that an expected dialog did not open, which
    // would otherwise go unnoticed.
    static void PressAnswered(wxCustomButton* button, ModalAnswerer& answers)
    {
        EXPECT_TRUE(::Press(button));
        EXPECT_EQ(answers.GetPending(), 0u);
    }
    // Queues an answer that checks the dialog's type and then lets drive work it; what drive
    // returns becomes the dialog's result. The function is copied into the answer because it runs
    // later, when this call has already returned. A dialog of another type is cancelled, so the
    // test fails and does not wait on it.
    template <class Dialog>
    static void Drive(ModalAnswerer& answers, std::function<int(Dialog&)> drive)
    {
        answers.Answer([drive](wxDialog* shown) {
            auto* dialog = dynamic_cast<Dialog*>(shown);
            EXPECT_NE(dialog, nullptr);
            if (!dialog)
                return static_cast<int>(wxID_CANCEL);
            // The default handling of the init event moves the dialog's data into its controls, so
            // it has to come before drive types anything, or the typed text could be overwritten.
            shown->InitDialog();
            return drive(*dialog);
        });
    }
    // Writes a small one-coloured PNG and returns its path. SaveFile does not create folders, so
    // they are made first; the full mkdir also accepts a folder that is already there.
    wxString WritePicture(const wxString& name)
    {
        wxImage image(20, 10);
        image.SetRGB(wxRect(0, 0, 20, 10), 30, 90, 200);
        const wxString path = PathOf(name);
        wxFileName::Mkdir(wxPathOnly(path), 0777, wxPATH_MKDIR_FULL);
        EXPECT_TRUE(image.SaveFile(path, wxBITMAP_TYPE_PNG));
        return path;
    }
    wxTextCtrl* Field(CWidgetProPage::GeometryField field) const
    {
        return m_pPage->GetGeometryField(field);
    }

    // Null until SetUp has run; neither pointer is deleted here.
    CBaseView* m_pCanvas = nullptr;
    CHotspotProPage* m_pPage = nullptr;
    std::shared_ptr<MapPageScript> m_pScript = std::make_shared<MapPageScript>();
};
} // namespace

// Makes four changes, to width, caption, colour and hide flag, and then takes them back one by
// one. The controls are checked along with the widget, because an undo has to reload the page too.
TEST_F(HotspotProPageTest, EachChangeIsOneUndoableCommandAndUndoRestoresThePage)
{
    EditScene();
    CHotspotCtrl* hotspot = Add("Door", wxRect(40, 50, 60, 30));
    EXPECT_EQ(Field(CWidgetProPage::FIELD_X)->GetValue(), "40");

    // Leaving a field makes the page compare its values with the widget's. A count of zero also
    // shows that Add put nothing into the history.
    Leave(Field(CWidgetProPage::FIELD_X));
    Leave(m_pPage->GetCaptionField());
    EXPECT_EQ(Steps(), 0u) << "nothing differed";
    EXPECT_FALSE(m_pDoc->IsModified());

    // A width of 5 is below the smallest the page applies, so the widget gets 10 while its
    // position and height stay.
    Type(Field(CWidgetProPage::FIELD_W), "5");
    EXPECT_EQ(hotspot->GetWidgetRect(), wxRect(40, 50, 10, 30));
    EXPECT_EQ(Steps(), 1u);
    EXPECT_TRUE(m_pDoc->IsModified());
    // ChangeValue is silent, so it is leaving the field that applies the caption.
    m_pPage->GetCaptionField()->ChangeValue("Enter");
    Leave(m_pPage->GetCaptionField());
    EXPECT_EQ(hotspot->m_strText, "Enter");
    m_pPage->GetColourPicker()->SetColour(wxColour(200, 10, 10));
    EXPECT_EQ(hotspot->m_clrHotspot, wxColour(200, 10, 10));
    Tick(m_pPage->GetHideBox(), true);
    EXPECT_TRUE(hotspot->m_bHideInitially);
    EXPECT_EQ(Steps(), 4u);

    ASSERT_TRUE(Undo().Undo());
    EXPECT_FALSE(hotspot->m_bHideInitially);
    EXPECT_FALSE(m_pPage->GetHideBox()->GetValue());
    // These two undos take back the colour and then the caption, which leaves the caption field
    // empty as it was at loading.
    ASSERT_TRUE(Undo().Undo());
    ASSERT_TRUE(Undo().Undo());
    EXPECT_EQ(m_pPage->GetCaptionField()->GetValue(), "");
    // The fourth undo reaches the first change: the width returns from 10 to 60 in the widget and
    // in its field.
    ASSERT_TRUE(Undo().Undo());
    EXPECT_EQ(hotspot->GetWidgetRect(), wxRect(40, 50, 60, 30));
    EXPECT_EQ(Field(CWidgetProPage::FIELD_W)->GetValue(), "60");
}

// An alignment of 4 is shown as "Bottom", and "Bottom" is stored as 3. Loading alone therefore
// makes page and widget differ, and the next apply writes the difference back.
TEST_F(HotspotProPageTest, LoadShowsBottomForNoAlignmentAndTheLinkedScene)
{
    EditScene();
    CHotspotCtrl* hotspot = Add("Door", wxRect(40, 50, 60, 30));
    hotspot->m_nTextAlign = 4;
    hotspot->m_tooltip.m_strHint = "Old hint";
    auto link = std::make_unique<CSwitchToSceneBehavior>();
    link->DestSceneName = "Lobby";
    hotspot->AddBehavior(std::move(link));
    // The values above were set behind the page's back, so the hotspot is selected again to load
    // them.
    Select({hotspot});
    EXPECT_EQ(m_pPage->GetAlignChoice()->GetStringSelection(), "Bottom");
    EXPECT_EQ(m_pPage->GetLinkedSceneField()->GetValue(), "Lobby");

    // Either difference alone is worth a step; together they make one.
    Leave(m_pPage->GetCaptionField());
    EXPECT_EQ(Steps(), 1u);
    // Alignment goes from 4 to 3 and the hint from "Old hint" to the linked scene's name within
    // one command, though no control was touched.
    EXPECT_EQ(hotspot->m_nTextAlign, 3);
    EXPECT_EQ(hotspot->m_tooltip.m_strHint, "Lobby");

    // A hotspot without a link shows the word "None" and not an empty field.
    CHotspotCtrl* plain = Add("Plain", wxRect(200, 50, 30, 30));
    EXPECT_EQ(m_pPage->GetLinkedSceneField()->GetValue(), "None");
    (void)plain;
}

// Enters the three edit states one after another on the same document. Scenes have a remembered
// folder of their own, while maps and the online map share one.
TEST_F(HotspotProPageTest, EditStatusDecidesBoxesSizeFieldsAndRememberedFolder)
{
    Config& config = *Singleton<Config>::Get();
    // Two different folders, so that the picker's starting folder tells which of the two settings
    // the page has read.
    config.m_strUserPath[USER_PATH_SCENE_HOTSPOT] = "/scene/folder";
    config.m_strUserPath[USER_PATH_MAP_HOTSPOT] = "/map/folder";
    struct Case
    {
        // Kept as a function so that the state is entered inside the loop and not while the table
        // is built.
        std::function<void()> enter;
        bool hideAndZoom, street, sizeEditable;
        const char* folder;
    } const cases[] = {
        {[this] { EditScene(); }, true, false, true, "/scene/folder"},
        {[this] { EditMap(); }, false, false, true, "/map/folder"},
        {[this] { EditOnlineMap(); }, false, true, false, "/map/folder"},
    };
    for (const Case& c : cases)
    {
        c.enter();
        // A new hotspot for each state, since the layer under edit has changed with it.
        Add("Spot", wxRect(10, 10, 30, 30));
        SCOPED_TRACE(c.folder);
        EXPECT_EQ(m_pPage->GetHideBox()->IsShown(), c.hideAndZoom);
        EXPECT_EQ(m_pPage->GetZoomBox()->IsShown(), c.hideAndZoom);
        EXPECT_EQ(m_pPage->GetStreetViewBox()->IsShown(), c.street);
        EXPECT_EQ(Field(CWidgetProPage::FIELD_W)->IsEnabled(), c.sizeEditable);
        EXPECT_EQ(Field(CWidgetProPage::FIELD_H)->IsEnabled(), c.sizeEditable);
        EXPECT_EQ(m_pPage->GetImagePicker(CHotspotProPage::IMAGE_OVER)->m_strInitialDir,
                  c.folder);
    }
}

// A click on a radio button stores the mode in the widget and also switches which pickers can be
// used. Two clicks make two commands.
TEST_F(HotspotProPageTest, RadiosSwitchBetweenColourAndPictures)
{
    EditScene();
    CHotspotCtrl* hotspot = Add("Door", wxRect(40, 50, 60, 30));
    // Set and loaded explicitly, so that the test does not rest on the mode a new hotspot starts
    // with.
    hotspot->m_bColorMode = true;
    Select({hotspot});
    EXPECT_TRUE(m_pPage->GetColourRadio()->GetValue());
    EXPECT_TRUE(m_pPage->GetColourPicker()->IsEnabled());
    EXPECT_FALSE(m_pPage->GetImagePicker(CHotspotProPage::IMAGE_NORMAL)->IsEnabled());
    Click(m_pPage->GetImageRadio());
    EXPECT_FALSE(hotspot->m_bColorMode);
    EXPECT_TRUE(m_pPage->GetImagePicker(CHotspotProPage::IMAGE_DOWN)->IsEnabled());
    EXPECT_FALSE(m_pPage->GetColourPicker()->IsEnabled());
    Click(m_pPage->GetColourRadio());
    EXPECT_TRUE(hotspot->m_bColorMode);
    EXPECT_TRUE(m_pPage->GetColourPicker()->IsEnabled());
    EXPECT_EQ(Steps(), 2u);

    auto* pictured = new CHotspotCtrl;
    // Set before the hotspot is placed and selected: loading alone must enable the picture
    // pickers, without a click.
    pictured->m_bColorMode = false;
    Place(pictured);
    Select({pictured});
    EXPECT_TRUE(m_pPage->GetImageRadio()->GetValue());
    EXPECT_TRUE(m_pPage->GetImagePicker(CHotspotProPage::IMAGE_OVER)->IsEnabled());
}

TEST_F(HotspotProPageTest, PicturesNumberedOnFillTheLaterStates)
{
    // Case c goes from 9 to 10 and 11, so the whole number is counted up and not just a digit. In
    // case d the chosen name has no number, so the arrow1.png beside it is not taken. Case e
    // chooses the last state, which has none after it to fill.
    struct Case
    {
        const char* folder;
        std::vector<const char*> files; // the first is the one chosen
        CHotspotProPage::StateImage chosenAs;
        const char* normal; // expected names in the project, "" for none
        const char* over;
        const char* down;
    } const cases[] = {
        {"a", {"arrow1.png", "arrow2.png", "arrow3.png"}, CHotspotProPage::IMAGE_NORMAL,
         "arrow1.png", "arrow2.png", "arrow3.png"},
        {"b", {"arrow1.png", "arrow2.png"}, CHotspotProPage::IMAGE_NORMAL, "arrow1.png",
         "arrow2.png", ""},
        {"c", {"arrow9.png", "arrow10.png", "arrow11.png"}, CHotspotProPage::IMAGE_NORMAL,
         "arrow9.png", "arrow10.png", "arrow11.png"},
        {"d", {"arrow.png", "arrow1.png"}, CHotspotProPage::IMAGE_NORMAL, "arrow.png", "", ""},
        {"e", {"arrow1.png", "arrow2.png"}, CHotspotProPage::IMAGE_DOWN, "", "", "arrow1.png"},
        {"f", {"arrow1.png", "arrow2.png", "arrow3.png"}, CHotspotProPage::IMAGE_OVER, "",
         "arrow1.png", "arrow2.png"},
    };
    EditScene();
    // Turns a table entry into the path expected in the widget: "arrow2.png" becomes
    // "Window/MainWindow/arrow2.png", and "" becomes an empty path.
    auto stored = [](const char* name) { return *name ? kMainDir + name : wxString(); };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.folder);
        // A fresh project folder each time: names already there would be renamed.
        wxFileName::Rmdir(m_pDoc->ResolvePath(kMainDir), wxPATH_RMDIR_RECURSIVE);
        CHotspotCtrl* hotspot = Add(wxString("Spot") + c.folder, wxRect(10, 10, 30, 30));
        // Picture mode comes first, because the picture pickers are disabled in colour mode.
        Click(m_pPage->GetImageRadio());
        wxString chosen;
        for (const char* file : c.files)
        {
            // The whole set is written before the first file is picked, so that the neighbours
            // exist when the page looks for them.
            const wxString path = WritePicture(wxString(c.folder) + "/" + file);
            if (chosen.empty())
                chosen = path;
        }
        Pick(c.chosenAs, chosen);
        EXPECT_EQ(hotspot->GetMouseNormalImage(), stored(c.normal));
        EXPECT_EQ(hotspot->GetMouseOverImage(), stored(c.over));
        EXPECT_EQ(hotspot->GetMouseDownImage(), stored(c.down));
        for (const char* name : {c.normal, c.over, c.down})
            if (*name)
                EXPECT_TRUE(FileUtilities::FilesEqual(PathOf(wxString(c.folder) + "/" + name),
                                                      m_pDoc->ResolvePath(kMainDir + name)));
        // What is remembered is the folder the picture came from, not the project folder it was
        // copied to.
        EXPECT_EQ(Singleton<Config>::Get()->m_strUserPath[USER_PATH_SCENE_HOTSPOT],
                  wxPathOnly(chosen));
    }

    // A picture that does not load is refused with its message; the picker keeps the
    // stored path.
    const wxString fake = WriteFile("g/fake1.png", "not a picture");
    ModalAnswerer answers;
    answers.Answer(wxID_OK);
    // The cases above have left commands in the history, so the refusal is measured against the
    // count at this point.
    const size_t before = Steps();
    Pick(CHotspotProPage::IMAGE_NORMAL, fake);
    ASSERT_EQ(answers.GetShown().size(), 1u);
    EXPECT_EQ(answers.GetShown()[0].m_strMessage, "Failed to open the image file " + fake);
    // The last hotspot comes from case f, whose normal state is empty, so the stored path the
    // picker returns to is empty.
    EXPECT_EQ(m_pPage->GetImagePicker(CHotspotProPage::IMAGE_NORMAL)->GetPath(), "");
    EXPECT_EQ(Steps(), before);
}

// With two hotspots selected, size and hide flag go to both widgets directly and without a
// command, while name and position are disabled.
TEST_F(HotspotProPageTest, SeveralHotspotsTakeTheSizeAndFlagsWithoutUndo)
{
    EditScene();
    CHotspotCtrl* first = Add("One", wxRect(10, 20, 40, 30));
    CHotspotCtrl* second = Add("Two", wxRect(200, 100, 50, 70));
    Select({first, second});
    m_pDoc->Modify(false);
    EXPECT_FALSE(m_pPage->GetNameField()->IsEnabled());
    EXPECT_FALSE(Field(CWidgetProPage::FIELD_X)->IsEnabled());

    // The size is applied as a pair taken from the page, which shows the first hotspot: 60 as
    // typed and 30 as its height. The second therefore goes from 50 by 70 to 60 by 30, and both
    // keep their positions.
    Type(Field(CWidgetProPage::FIELD_W), "60");
    EXPECT_EQ(first->GetWidgetRect(), wxRect(10, 20, 60, 30));
    EXPECT_EQ(second->GetWidgetRect(), wxRect(200, 100, 60, 30));
    EXPECT_EQ(Steps(), 0u);
    // No command records this change, so the document's modified flag is what keeps it from being
    // lost on closing.
    EXPECT_TRUE(m_pDoc->IsModified()) << "closing must ask";

    // Colour, caption and picture are changed together with the hide flag, and of these the flag
    // alone may reach the widgets.
    m_pPage->GetColourPicker()->SetColour(wxColour(1, 2, 3));
    m_pPage->GetCaptionField()->ChangeValue("Both");
    Leave(m_pPage->GetCaptionField());
    Tick(m_pPage->GetHideBox(), true);
    Pick(CHotspotProPage::IMAGE_NORMAL, WritePicture("several/arrow1.png"));
    for (const CHotspotCtrl* hotspot : {first, second})
    {
        EXPECT_TRUE(hotspot->m_bHideInitially);
        EXPECT_NE(hotspot->m_clrHotspot, wxColour(1, 2, 3));
        EXPECT_EQ(hotspot->m_strText, "");
        EXPECT_EQ(hotspot->GetMouseNormalImage(), "");
    }
    EXPECT_EQ(Steps(), 0u);
}

// On the online map the X field holds the longitude and the Y field the latitude, both with six
// decimals, in place of the pixel position.
TEST_F(HotspotProPageTest, OnlineMapPlaceIsReadAndShownWithoutTheLocale)
{
    EditOnlineMap();
    auto* hotspot = new CHotspotCtrl;
    hotspot->m_bOnlineMap = true;
    hotspot->m_dLng = 121.4737;
    hotspot->m_dLat = 31.2304;
    hotspot->m_nMarkerId = 7;
    hotspot->SetWidgetRect(wxRect(3, 4, 32, 32));
    Place(hotspot);
    // Cleared after placing, so that the calls counted below come from the selection.
    m_pScript->m_statements.clear();
    Select({hotspot});
    EXPECT_EQ(Field(CWidgetProPage::FIELD_X)->GetValue(), "121.473700");
    EXPECT_EQ(Field(CWidgetProPage::FIELD_Y)->GetValue(), "31.230400");
    // The first load sets this flag, and selecting the hotspot again then sends nothing more to
    // the map page.
    EXPECT_TRUE(hotspot->m_bMapPageSent);
    const size_t sentOnLoad = m_pScript->CallsOf("setLatLngImagesById").size();
    EXPECT_EQ(sentOnLoad, 1u);
    Select({hotspot});
    EXPECT_EQ(m_pScript->CallsOf("setLatLngImagesById").size(), sentOnLoad)
        << "sent on the first load only";

    // Leaving the field unchanged still shows the hotspot on the map.
    Leave(Field(CWidgetProPage::FIELD_X));
    EXPECT_EQ(m_pScript->CallsOf("setLatLngImagesById").size(), sentOnLoad + 1);
    EXPECT_EQ(Steps(), 0u);

    const char* const saved = std::setlocale(LC_NUMERIC, nullptr);
    // The name is copied because a later setlocale call may overwrite the storage the pointer
    // leads to.
    const std::string before = saved ? saved : "C";
    // German writes a decimal comma, so a conversion bound to the locale would stop at the point
    // and read 121 from "121.5". A system without this locale skips the rest of the test.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "no German locale";
    Type(Field(CWidgetProPage::FIELD_X), "121.5");
    // Read before the old locale is put back, to see whether the page changed it. It is restored
    // ahead of the checks so that a failure cannot carry it into other tests.
    const std::string after = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, before.c_str());
    EXPECT_EQ(after, "de_DE.UTF-8") << "the page leaves the locale alone";
    // Comparing exactly is sound here: 121.5 has an exact binary form, and 31.2304 loses nothing
    // in six decimals.
    EXPECT_EQ(hotspot->m_dLng, 121.5);
    EXPECT_EQ(hotspot->m_dLat, 31.2304);
    // The typed longitude goes into the map place, and the pixel rectangle stays at 3, 4.
    EXPECT_EQ(hotspot->GetNormalWidgetRect().GetTopLeft(), wxPoint(3, 4));
    EXPECT_EQ(Steps(), 1u);
    EXPECT_EQ(Field(CWidgetProPage::FIELD_X)->GetValue(), "121.500000");
    const std::vector<wxString> sent = m_pScript->CallsOf("setLatLngImagesById");
    // One call from the first load, one from leaving the unchanged field and at least one for the
    // new longitude.
    ASSERT_GE(sent.size(), sentOnLoad + 2);
    EXPECT_NE(sent.back().Find("121.5"), wxNOT_FOUND);
}

// The chosen kind belongs to the page's group and not to the hotspot, so it makes no command and
// is still there after another hotspot is loaded.
TEST_F(HotspotProPageTest, HintGroupEnablesOneButtonPerKindAndKeepsItAcrossHotspots)
{
    EditScene();
    Add("One", wxRect(10, 20, 40, 30));
    const CHintGroup& hints = m_pPage->GetHintGroup();
    struct Case
    {
        CHintGroup::Kind clicked;
        bool text, image, flash;
    } const cases[] = {
        {CHintGroup::HINT_IMAGE, false, true, false},
        {CHintGroup::HINT_FLASH, false, false, true},
        {CHintGroup::HINT_TEXT, true, false, false},
    };
    EXPECT_TRUE(hints.GetButton(CHintGroup::HINT_TEXT)->IsEnabled());
    EXPECT_FALSE(hints.GetButton(CHintGroup::HINT_IMAGE)->IsEnabled());
    // The cases start away from text and end on it, so each click is a real change of kind.
    for (const Case& c : cases)
    {
        Click(hints.GetRadio(c.clicked));
        EXPECT_EQ(hints.GetButton(CHintGroup::HINT_TEXT)->IsEnabled(), c.text) << c.clicked;
        EXPECT_EQ(hints.GetButton(CHintGroup::HINT_IMAGE)->IsEnabled(), c.image) << c.clicked;
        EXPECT_EQ(hints.GetButton(CHintGroup::HINT_FLASH)->IsEnabled(), c.flash) << c.clicked;
    }
    EXPECT_EQ(Steps(), 0u) << "the kind itself is not stored";
    Click(hints.GetRadio(CHintGroup::HINT_FLASH));
    Add("Two", wxRect(100, 20, 40, 30));
    EXPECT_TRUE(hints.GetRadio(CHintGroup::HINT_FLASH)->GetValue());
    EXPECT_TRUE(hints.GetButton(CHintGroup::HINT_FLASH)->IsEnabled());
}

// Follows a hint through text and image dialogs, cancelled, accepted and refused. The answerers
// sit in blocks of their own, so their queues and lists of shown dialogs start empty.
TEST_F(HotspotProPageTest, HintDialogsApplyOnOkOnlyAndSeedNewRadars)
{
    EditScene();
    CHotspotCtrl* hotspot = Add("Door", wxRect(40, 50, 60, 30));
    // The hint begins with a picture, so that cancelling can be seen to keep it and accepting a
    // text to remove it.
    hotspot->m_tooltip.m_strImage = kMainDir + "old.png";
    Select({hotspot});
    const CHintGroup& hints = m_pPage->GetHintGroup();
    {
        ModalAnswerer answers;
        Drive<CTooltipSetDlg>(answers, [](CTooltipSetDlg& dialog) {
            UserTypes(dialog.m_pTooltipText, "Never");
            return ClickButton(dialog, wxID_CANCEL);
        });
        PressAnswered(hints.GetButton(CHintGroup::HINT_TEXT), answers);
    }
    // Leaving a field makes the page apply whatever differs, which would bring to light a text
    // left behind by the cancelled dialog.
    Leave(m_pPage->GetCaptionField());
    EXPECT_EQ(Steps(), 0u) << "cancel changed nothing";
    EXPECT_EQ(hotspot->m_tooltip.m_strImage, kMainDir + "old.png");
    {
        ModalAnswerer answers;
        Drive<CTooltipSetDlg>(answers, [](CTooltipSetDlg& dialog) {
            UserTypes(dialog.m_pTooltipText, "Go in");
            UserTypes(dialog.m_pIntervalText, "2.5");
            return ClickButton(dialog, wxID_OK);
        });
        PressAnswered(hints.GetButton(CHintGroup::HINT_TEXT), answers);
    }
    EXPECT_EQ(hotspot->m_tooltip.m_strHint, "Go in");
    // Accepting the text dialog also clears the picture, and both changes are one command.
    EXPECT_EQ(hotspot->m_tooltip.m_strImage, "");
    EXPECT_EQ(Steps(), 1u);
    // A radar created afterwards takes the interval of 2.5 from the last accepted dialog, but
    // neither the hint text nor a picture.
    CRadarCtrl prototype;
    std::unique_ptr<CWidget> radar = prototype.Create(wxPoint(5, 5));
    const Tooltip& seeded = static_cast<CRadarCtrl&>(*radar).m_tooltip;
    EXPECT_EQ(seeded.Time1, 2.5);
    EXPECT_EQ(seeded.m_strHint, "");
    EXPECT_EQ(seeded.m_strImage, "");

    // An image hint from outside is copied in; a file that is no picture is refused.
    Click(hints.GetRadio(CHintGroup::HINT_IMAGE));
    const wxString picture = WritePicture("out/pic.png");
    {
        ModalAnswerer answers;
        // The hint has no picture yet, so the button opens the file dialog first and the image
        // dialog second; the answers are queued in that order.
        ChooseFile(answers, picture);
        Drive<CTooltipImageSetDlg>(answers, [](CTooltipImageSetDlg& dialog) {
            return ClickButton(dialog, wxID_OK);
        });
        PressAnswered(hints.GetButton(CHintGroup::HINT_IMAGE), answers);
    }
    EXPECT_EQ(hotspot->m_tooltip.m_strImage, kMainDir + "pic.png");
    EXPECT_TRUE(FileUtilities::FilesEqual(picture, m_pDoc->ResolvePath(kMainDir + "pic.png")));
    const size_t steps = Steps();

    // Over the picture the hint has, a non-picture chosen in the dialog leaves it in place.
    const wxString fake = WriteFile("out/fake.png", "not a picture");
    {
        ModalAnswerer answers;
        // With a picture in place the image dialog opens first and its own button brings up the
        // file dialog, so the order of answers is turned round. The dialog itself accepts the
        // file's path; the refusal comes after OK, as the third box shown.
        Drive<CTooltipImageSetDlg>(answers, [fake](CTooltipImageSetDlg& dialog) {
            EXPECT_TRUE(::Press(dialog.m_pOpenBtn));
            EXPECT_EQ(dialog.m_Tooltip.m_strImage, fake);
            return ClickButton(dialog, wxID_OK);
        });
        ChooseFile(answers, fake);
        answers.Answer(wxID_OK);
        PressAnswered(hints.GetButton(CHintGroup::HINT_IMAGE), answers);
        ASSERT_EQ(answers.GetShown().size(), 3u);
        EXPECT_EQ(answers.GetShown()[2].m_strMessage, "Failed to open the image file " + fake);
    }
    EXPECT_EQ(hotspot->m_tooltip.m_strImage, kMainDir + "pic.png");
    EXPECT_TRUE(FileUtilities::FilesEqual(picture, m_pDoc->ResolvePath(kMainDir + "pic.png")));
    EXPECT_EQ(Steps(), steps);

    // Emptied directly and loaded again, so the button starts with the file dialog once more and
    // the refusal has to leave the hint empty.
    hotspot->m_tooltip.m_strImage.clear();
    Select({hotspot});
    {
        ModalAnswerer answers;
        ChooseFile(answers, fake);
        Drive<CTooltipImageSetDlg>(answers, [](CTooltipImageSetDlg& dialog) {
            return ClickButton(dialog, wxID_OK);
        });
        answers.Answer(wxID_OK);
        PressAnswered(hints.GetButton(CHintGroup::HINT_IMAGE), answers);
        ASSERT_EQ(answers.GetShown().size(), 3u);
        EXPECT_EQ(answers.GetShown()[2].m_strMessage, "Failed to open the image file " + fake);
    }
    EXPECT_EQ(hotspot->m_tooltip.m_strImage, "");
    EXPECT_EQ(Steps(), steps);
}

// Checks that the font dialog writes to the hotspot on OK and not on cancel, and that an accepted
// size is one command that can be undone.
TEST_F(HotspotProPageTest, FontDialogCancelChangesNothingAndOkHidesItsAlignment)
{
    EditScene();
    CHotspotCtrl* hotspot = Add("Door", wxRect(40, 50, 60, 30));
    {
        ModalAnswerer answers;
        Drive<wxFontSetDialog>(answers, [](wxFontSetDialog& dialog) {
            // The dialog is given no alignment, while the check after cancelling shows that the
            // hotspot itself still has one.
            EXPECT_EQ(dialog.m_Tooltip.m_nAlign, FONT_ALIGN_NONE);
            dialog.m_pSizeText->SetValue("40");
            return ClickButton(dialog, wxID_CANCEL);
        });
        PressAnswered(m_pPage->GetFontButton(), answers);
    }
    EXPECT_EQ(Steps(), 0u);
    EXPECT_NE(hotspot->m_tooltipSel.m_nAlign, FONT_ALIGN_NONE);
    ModalAnswerer answers;
    Drive<wxFontSetDialog>(answers, [](wxFontSetDialog& dialog) {
        dialog.m_pSizeText->SetValue("22");
        return ClickButton(dialog, wxID_OK);
    });
    PressAnswered(m_pPage->GetFontButton(), answers);
    EXPECT_EQ(hotspot->m_tooltipSel.m_nPointSize, 22);
    EXPECT_EQ(Steps(), 1u);
    ASSERT_TRUE(Undo().Undo());
    EXPECT_NE(hotspot->m_tooltipSel.m_nPointSize, 22);
}

// An empty name and one already in use are both refused. "gate" collides with "Gate", so the
// comparison ignores case.
TEST_F(HotspotProPageTest, RefusedNamesAreToldInTheProgramsOwnMessageBox)
{
    // The program's own box stands in for the toolkit's while the online map is edited.
    EditOnlineMap();
    CHotspotCtrl* hotspot = Add("Door", wxRect(40, 50, 60, 30));
    Add("Gate", wxRect(140, 50, 60, 30));
    // Add has left Gate selected, so Door is selected again before its name is edited.
    Select({hotspot});
    for (const char* typed : {"", "gate"})
    {
        ModalAnswerer answers;
        answers.Answer([](wxDialog* dialog) {
            EXPECT_NE(dynamic_cast<wxGPMessageBoxDlg*>(dialog), nullptr);
            return static_cast<int>(wxID_OK);
        });
        Type(m_pPage->GetNameField(), typed);
        ASSERT_EQ(answers.GetShown().size(), 1u) << typed;
        // After the message the field returns to the widget's name, so the refused text cannot be
        // applied by a later change.
        EXPECT_EQ(m_pPage->GetNameField()->GetValue(), "Door");
    }
    EXPECT_EQ(hotspot->GetWidgetName(), "Door");
    EXPECT_EQ(Steps(), 0u);
}
