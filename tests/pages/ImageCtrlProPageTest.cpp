// The static image page in the main frame: loading, applying through one command on the
// main window's history, the name, geometry and file checks, and its own controls.
#include "pages/WidgetPageFixture.h"

#include "actions/CPropertyActionPanel.h"
#include "model/CGraphDrawModel.h"
#include "model/CLoadingWindowModel.h"
#include "model/CMainWindowModel.h"
#include "model/Singleton.h"
#include "pages/CBasePropertyPage.h"
#include "pages/CImageCtrlProPage.h"
#include "prefs/Config.h"
#include "prefs/FileUtilities.h"
#include "support/CraftedPictures.h"
#include "support/ModalAnswerer.h"
#include "widgets/CStaticImageCtrl.h"
#include "wxWidgetsEx/ControlTest.h"
#include "wxWidgetsEx/wxCustomButton.h"
#include "wxWidgetsEx/wxFilePicker.h"
#include "wxWidgetsEx/wxTicTacToeMIDletCtrl.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/cmdproc.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/slider.h>
#include <wx/textctrl.h>
#include <wx/xml/xml.h>

#include <memory>

namespace
{
// Puts one static image with a known name and rectangle into the main window, selects it and works
// the image page with the events a user would cause. After a step the widget, the page's fields
// and the number of commands are compared, because a change must make one command and a refused or
// equal value none. SetUp selects the image before it expects the page to be shown, and clears the
// modified flag last so that a test sees its own changes. Pictures are written outside the project
// and chosen through the picker, which shows whether they are copied in, renamed or refused. A
// derived fixture runs the same page on a project whose main window does not pin its widgets.
class ImageCtrlProPageTest : public WidgetPageFixture
{
protected:
    void SetUp() override
    {
        WidgetPageFixture::SetUp();
        if (HasFatalFailure())
            return;
        m_pImage = static_cast<CStaticImageCtrl*>(Place(new CStaticImageCtrl));
        m_pImage->SetWidgetName("Picture");
        m_pImage->SetWidgetRect(wxRect(40, 50, 100, 60));
        Select({m_pImage});
        m_pPage = dynamic_cast<CImageCtrlProPage*>(
            m_pPanel->GetPropertyPage()->GetPage(PROP_STATIC_IMAGE));
        ASSERT_NE(m_pPage, nullptr);
        ASSERT_TRUE(m_pPage->IsShown());
        m_pDoc->Modify(false);
    }

    wxTextCtrl* Field(CWidgetProPage::GeometryField field) const
    {
        return m_pPage->GetGeometryField(field);
    }
    // Declaring Browse here hides the base class's functions of that name, so they have to be
    // called with the class name in front.
    void Browse(const wxString& path) { WidgetPageFixture::Browse(m_pPage->GetFilePicker(), path); }
    // For a choice that brings up further dialogs: the caller queues the file dialog's answer and
    // the ones after it.
    void Browse(ModalAnswerer& answers)
    {
        WidgetPageFixture::Browse(m_pPage->GetFilePicker(), answers);
    }
    // Size and colour are parameters because the page gives the widget the picture's size, and
    // because two files of the same name must be able to differ in content.
    wxString WritePicture(const wxString& name, int w, int h, const wxColour& colour)
    {
        wxImage image(w, h);
        image.SetRGB(wxRect(0, 0, w, h), colour.Red(), colour.Green(), colour.Blue());
        const wxString path = PathOf(name);
        wxFileName::Mkdir(wxPathOnly(path), 0777, wxPATH_MKDIR_FULL);
        EXPECT_TRUE(image.SaveFile(path, wxBITMAP_TYPE_PNG));
        return path;
    }
    wxString InProject(const wxString& relative) const
    {
        return m_pDoc->ResolvePath(relative);
    }

    CStaticImageCtrl* m_pImage = nullptr;
    CImageCtrlProPage* m_pPage = nullptr;
};
} // namespace

// Selects two images and expects the values of the first. They are set directly on the widget, so
// the selection is what brings them onto the page.
TEST_F(ImageCtrlProPageTest, LoadsTheFirstSelectedImage)
{
    m_pImage->m_nAlpha = 70;
    m_pImage->m_nSizeMode = 1;
    m_pImage->m_bCenter = true;
    m_pImage->m_nAnchor = 4;
    m_pImage->SetImage("Window/MainWindow/none.png", false, false);
    Select({m_pImage, Place(new CStaticImageCtrl)});
    EXPECT_EQ(m_pPage->GetNameField()->GetValue(), "Picture");
    EXPECT_EQ(Field(CWidgetProPage::FIELD_X)->GetValue(), "40");
    EXPECT_EQ(Field(CWidgetProPage::FIELD_Y)->GetValue(), "50");
    EXPECT_EQ(Field(CWidgetProPage::FIELD_W)->GetValue(), "100");
    EXPECT_EQ(Field(CWidgetProPage::FIELD_H)->GetValue(), "60");
    EXPECT_EQ(m_pPage->GetOpacityField()->GetValue(), "70");
    EXPECT_EQ(m_pPage->GetSizeModeChoice()->GetSelection(), 1);
    // The box shows the stored value even while best fit keeps it disabled.
    EXPECT_TRUE(m_pPage->GetCenterBox()->GetValue());
    EXPECT_FALSE(m_pPage->GetCenterBox()->IsEnabled()) << "best fit";
    EXPECT_EQ(m_pPage->GetFilePicker()->GetPath(), "Window/MainWindow/none.png");
    EXPECT_TRUE(m_pPage->GetAnchorPicker()->IsShown()) << "the tour pins its widgets";
    EXPECT_EQ(m_pPage->GetAnchorPicker()->m_nSelected, 4);
    EXPECT_FALSE(m_pPage->GetPerspectiveBox()->IsShown());
}

// Makes two changes, opacity and anchor, and walks the history back and forth, checking widget and
// page together.
TEST_F(ImageCtrlProPageTest, OneCommandPerChangeAndUndoRedoRestoreWidgetAndPage)
{
    Type(m_pPage->GetOpacityField(), "55");
    EXPECT_EQ(m_pImage->m_nAlpha, 55);
    EXPECT_EQ(Commands(), 1u);
    EXPECT_TRUE(m_pDoc->IsModified());
    EXPECT_EQ(m_pDoc->GetCommandProcessor(), &History()) << "the edited window's history";

    m_pDoc->Modify(false);
    // Typing 55 over 55 and then validating the page must both find no difference, so neither adds
    // a command nor marks the document.
    Type(m_pPage->GetOpacityField(), "55");
    EXPECT_TRUE(m_pPage->Validate());
    EXPECT_EQ(Commands(), 1u) << "nothing differed";
    EXPECT_FALSE(m_pDoc->IsModified());

    // Setting the member sends nothing, so the picker's change event is sent by hand for the page
    // to read the new anchor.
    m_pPage->GetAnchorPicker()->m_nSelected = 3;
    wxCommandEvent picked(wxEVT_TICTACTOE_CHANGED, m_pPage->GetAnchorPicker()->GetId());
    m_pPage->GetAnchorPicker()->GetEventHandler()->ProcessEvent(picked);
    EXPECT_EQ(m_pImage->m_nAnchor, 3);
    EXPECT_EQ(Commands(), 2u);

    // The changes come back in reverse order: first the anchor from 3 to 0, then the opacity from
    // 55 to 100. The redo brings back the opacity alone.
    ASSERT_TRUE(History().Undo());
    EXPECT_EQ(m_pImage->m_nAnchor, 0);
    EXPECT_EQ(m_pPage->GetAnchorPicker()->m_nSelected, 0);
    ASSERT_TRUE(History().Undo());
    EXPECT_EQ(m_pImage->m_nAlpha, 100);
    EXPECT_EQ(m_pPage->GetOpacityField()->GetValue(), "100");
    ASSERT_TRUE(History().Redo());
    EXPECT_EQ(m_pImage->m_nAlpha, 55);
    EXPECT_EQ(m_pPage->GetOpacityField()->GetValue(), "55");
    EXPECT_EQ(m_pImage->GetWidgetName(), "Picture") << "what the page did not change stays";
}

TEST_F(ImageCtrlProPageTest, GeometryFieldsApplyWhenLeft)
{
    struct Case
    {
        CWidgetProPage::GeometryField field;
        const char* text;
        wxRect expected;
    };
    // A text that is no whole number goes back to the widget's own and applies nothing.
    const wxRect start(40, 50, 100, 60);
    // Sizes below 10 are raised to 10, so 5 and 0 both end there, while a position may be negative
    // and -25 is kept. 99999999999 is more than a 32-bit int can hold and is treated like a text
    // that is no number.
    const Case cases[] = {
        {CWidgetProPage::FIELD_W, "5", wxRect(40, 50, 10, 60)},
        {CWidgetProPage::FIELD_H, "0", wxRect(40, 50, 100, 10)},
        {CWidgetProPage::FIELD_Y, "-25", wxRect(40, -25, 100, 60)},
        {CWidgetProPage::FIELD_X, "", start},
        {CWidgetProPage::FIELD_X, "-", start},
        {CWidgetProPage::FIELD_W, "12-3", start},
        {CWidgetProPage::FIELD_W, "3.5", start},
        {CWidgetProPage::FIELD_X, "99999999999", start},
        {CWidgetProPage::FIELD_W, "", start},
    };
    size_t commands = Commands();
    for (const Case& c : cases)
    {
        // The rectangle is put back directly and not by a command, so the cases do not build on
        // one another and the count moves only with what is typed.
        m_pImage->SetWidgetRect(start);
        Select({m_pImage});
        const wxString before = Field(c.field)->GetValue();
        Type(Field(c.field), c.text);
        EXPECT_EQ(m_pImage->GetNormalWidgetRect(), c.expected) << '"' << c.text << '"';
        // A rejected text must give the field its old content back; an accepted one must add
        // exactly one command, which the running count follows.
        if (c.expected == start)
            EXPECT_EQ(Field(c.field)->GetValue(), before) << '"' << c.text << '"';
        else
            ++commands;
        EXPECT_EQ(Commands(), commands) << c.text;
    }

    m_pImage->SetWidgetRect(wxRect(40, 50, 100, 60));
    Select({m_pImage});
    // The comparison is between numbers and not texts: "040" reads as 40, which the widget already
    // has.
    Type(Field(CWidgetProPage::FIELD_X), "040");
    Leave(Field(CWidgetProPage::FIELD_Y));
    EXPECT_EQ(Commands(), commands) << "the same four values apply nothing";

    // The fields show the canvas's zoomed rectangle; an apply keeps the zoom.
    m_pImage->SetZoomFactor(2.0f);
    Select({m_pImage});
    // A width of 100 at zoom 2 shows as 200. Applying the opacity must not write that 200 into the
    // unzoomed rectangle.
    EXPECT_EQ(Field(CWidgetProPage::FIELD_W)->GetValue(), "200");
    Type(m_pPage->GetOpacityField(), "80");
    EXPECT_EQ(m_pImage->m_nAlpha, 80);
    EXPECT_EQ(m_pImage->GetNormalWidgetRect(), wxRect(40, 50, 100, 60));
    EXPECT_EQ(m_pImage->GetZoomFactor(), 2.0f);
}

// A name is checked against the widgets the edited window must not clash with. A refusal shows one
// message, puts the old name back and makes no command.
TEST_F(ImageCtrlProPageTest, NamesAreCheckedAcrossTheProject)
{
    // This image sits in the loading window's list alone, and the table expects its name to be
    // accepted for an image in the main window.
    auto* loadingOnly = new CStaticImageCtrl;
    loadingOnly->SetWidgetName("Splash");
    m_pDoc->m_pLoadingWindowModel->m_pGraphDrawModel->m_arrWidgets.push_back(loadingOnly);

    struct Case
    {
        const char* name;
        const char* message; // null: accepted
        const char* result;
    };
    // "Splash" comes twice: the first time it renames the image, the second time it equals the
    // present name and must bring neither a message nor a command.
    const Case cases[] = {
        {"topier", "Name \"topier\" already exists. Please specify a different name.", "Picture"},
        {"stillimage0", "Name \"stillimage0\" already exists. Please specify a different name.",
         "Picture"},
        {"", "You must type a name.", "Picture"},
        {"Splash", nullptr, "Splash"},
        {"Splash", nullptr, "Splash"},
    };
    size_t commands = Commands();
    for (const Case& c : cases)
    {
        ModalAnswerer answers;
        // An answer is queued only where a message is expected, so the check for pending answers
        // shows that the box really came up.
        if (c.message)
            answers.Answer(wxID_OK);
        Type(m_pPage->GetNameField(), c.name);
        EXPECT_EQ(answers.GetPending(), 0u) << c.name;
        if (c.message)
        {
            ASSERT_EQ(answers.GetShown().size(), 1u) << c.name;
            EXPECT_EQ(answers.GetShown()[0].m_strMessage, c.message);
            EXPECT_EQ(answers.GetShown()[0].m_strTitle, "Lumidrax Quillmere");
            EXPECT_EQ(m_pPage->GetNameField()->GetValue(), c.result) << "back to the name";
        }
        EXPECT_EQ(m_pImage->GetWidgetName(), c.result) << c.name;
    }
    EXPECT_EQ(Commands(), commands + 1) << "only the first rename made a command";

    // A pasted separator fails the field's own check: nothing is applied.
    ModalAnswerer answers;
    answers.Answer(wxID_OK);
    Type(m_pPage->GetNameField(), "a/b");
    EXPECT_EQ(answers.GetShown().size(), 1u);
    EXPECT_EQ(m_pImage->GetWidgetName(), "Splash");
}

// Follows chosen files into the project folder: a new one, another with the same name, a known one
// again, one that is no picture, and at last an emptied picker.
TEST_F(ImageCtrlProPageTest, ChosenPicturesAreAdoptedIntoTheProject)
{
    const wxString outside = WritePicture("outside/pic.png", 20, 30, *wxRED);
    Browse(outside);
    EXPECT_EQ(m_pImage->GetImage(), "Window/MainWindow/pic.png");
    EXPECT_TRUE(FileUtilities::FilesEqual(outside, InProject("Window/MainWindow/pic.png")));
    // The widget keeps its position of 40, 50 and takes the picture's 20 by 30 in place of 100 by
    // 60.
    EXPECT_EQ(m_pImage->GetNormalWidgetRect(), wxRect(40, 50, 20, 30)) << "the picture's size";
    EXPECT_EQ(m_pPage->GetFilePicker()->GetPath(), "Window/MainWindow/pic.png");
    EXPECT_EQ(Singleton<Config>::Get()->m_strUserPath[USER_PATH_IMAGE], wxPathOnly(outside));
    EXPECT_EQ(m_pPage->GetFilePicker()->m_strInitialDir, wxPathOnly(outside))
        << "the next dialog opens where this picture came from";
    EXPECT_EQ(Commands(), 1u);

    // Another picture of the same name: the one in the project stays, the copy takes a
    // free name.
    const wxString other = WritePicture("elsewhere/pic.png", 8, 8, *wxBLUE);
    Browse(other);
    EXPECT_EQ(m_pImage->GetImage(), "Window/MainWindow/pic_1.png");
    EXPECT_TRUE(FileUtilities::FilesEqual(outside, InProject("Window/MainWindow/pic.png")));
    EXPECT_TRUE(FileUtilities::FilesEqual(other, InProject("Window/MainWindow/pic_1.png")));
    EXPECT_EQ(m_pImage->GetNormalWidgetRect().GetSize(), wxSize(8, 8));

    // The same picture again needs no new copy.
    Browse(outside);
    EXPECT_EQ(m_pImage->GetImage(), "Window/MainWindow/pic.png");
    // The file in the project already has this content, so it is used again and the numbering does
    // not go on to pic_2.png.
    EXPECT_FALSE(wxFileExists(InProject("Window/MainWindow/pic_2.png")));
    const size_t commands = Commands();

    // A ".png" that is no picture: the message, and nothing changes.
    const wxString fake = WriteFile("outside/fake.png", "not a picture");
    // A marker value: if the refused file changed the remembered folder, the check below would no
    // longer find it.
    Singleton<Config>::Get()->m_strUserPath[USER_PATH_IMAGE] = "/remembered";
    ModalAnswerer answers;
    // The dialog may take over the path only after events have run, so it is polled for up to 200
    // rounds of 5 ms, about one second, before OK is returned.
    answers.Answer([fake](wxDialog* dialog) {
        auto* files = dynamic_cast<wxFileDialog*>(dialog);
        files->SetPath(fake);
        for (int i = 0; i < 200 && files->GetPath() != fake; ++i)
        {
            wxYield();
            wxMilliSleep(5);
        }
        return wxID_OK;
    });
    answers.Answer(wxID_OK);
    Browse(answers);
    // Two boxes were shown, the file dialog and then the message, so the message has index 1.
    ASSERT_EQ(answers.GetShown().size(), 2u);
    EXPECT_EQ(answers.GetShown()[1].m_strMessage, "Failed to open the image file " + fake);
    EXPECT_EQ(m_pImage->GetImage(), "Window/MainWindow/pic.png");
    EXPECT_EQ(m_pPage->GetFilePicker()->GetPath(), "Window/MainWindow/pic.png")
        << "the picker shows the widget's file again";
    EXPECT_FALSE(wxFileExists(InProject("Window/MainWindow/fake.png")));
    EXPECT_EQ(Singleton<Config>::Get()->m_strUserPath[USER_PATH_IMAGE], "/remembered");
    EXPECT_EQ(Commands(), commands);
    EXPECT_TRUE(m_pPage->Validate());
    EXPECT_EQ(Commands(), commands) << "the refused file is not applied later either";

    // Emptying the picker removes the picture and forgets the folder.
    m_pPage->GetFilePicker()->GetTextCtrl()->ChangeValue(wxEmptyString);
    // ChangeValue is silent, so it is this call that hands the empty path to the page.
    m_pPage->GetFilePicker()->UpdatePickerFromTextCtrl();
    EXPECT_EQ(m_pImage->GetImage(), "");
    EXPECT_EQ(Singleton<Config>::Get()->m_strUserPath[USER_PATH_IMAGE], "");
}

// A picture that can be read in part is still taken. Unlike a file that is no picture, it is
// copied and gives the widget its size of 96 by 48, and the message is just a warning.
TEST_F(ImageCtrlProPageTest, ADamagedPictureIsAdoptedWithAWarning)
{
    const wxString cut = PathOf("outside/cut.jpg");
    WriteBytes(cut, ReadFile(wxString(QM_TEST_DATA_DIR) + "/pictures/cut-short.jpg"));
    ModalAnswerer answers;
    ChooseFile(answers, cut);
    answers.Answer(wxID_OK);
    Browse(answers);
    ASSERT_EQ(answers.GetShown().size(), 2u);
    EXPECT_EQ(answers.GetShown()[1].m_strMessage,
              "These pictures are damaged; what is missing shows as grey:\n" + cut);
    EXPECT_EQ(m_pImage->GetImage(), "Window/MainWindow/cut.jpg");
    EXPECT_EQ(m_pImage->GetNormalWidgetRect().GetSize(), wxSize(96, 48));
}

// The size check comes before any decoding, whatever the picture's name ends in.
TEST_F(ImageCtrlProPageTest, APictureTooLargeIsRefusedWhateverItsName)
{
    const wxString before = m_pImage->GetImage();
    // Each case breaks one limit. 40000 and 30001 exceed 30000 pixels on a side, while 25000 by
    // 20000 keeps both sides within it but makes 500 megapixels, more than the 400 allowed.
    const struct
    {
        const char* name;
        wxSize claimed;
    } cases[] = {
        {"wide.jpe", wxSize(40000, 100)},
        {"many.jfif", wxSize(25000, 20000)},
        {"tall.jpg", wxSize(100, 30001)},
    };
    for (const auto& c : cases)
    {
        const wxString path = PathOf(wxString("outside/") + c.name);
        WriteBytes(path, CraftedPictures::JpegClaiming(c.claimed.x, c.claimed.y));
        ModalAnswerer answers;
        ChooseFile(answers, path);
        answers.Answer(wxID_OK);
        Browse(answers);
        ASSERT_EQ(answers.GetShown().size(), 2u) << c.name;
        EXPECT_EQ(answers.GetShown()[1].m_strMessage,
                  "These pictures are larger than 30000 pixels a side or 400 megapixels, and "
                  "were not taken:\n" + path);
        // The refusal has to come before the copy, so no file of that name may appear in the
        // project.
        EXPECT_FALSE(wxFileExists(InProject(wxString("Window/MainWindow/") + c.name))) << c.name;
        EXPECT_EQ(m_pImage->GetImage(), before) << c.name;
    }
}

// Size mode 1 disables the centre box without clearing its value, and selecting another image must
// replace both its state and its value.
TEST_F(ImageCtrlProPageTest, BestFitDisablesCenterAndAnotherImageEnablesIt)
{
    m_pImage->m_bCenter = true;
    Select({m_pImage});
    wxChoice* choice = m_pPage->GetSizeModeChoice();
    // SetSelection on a wxChoice raises no event, so the one a user's choice would raise is sent
    // below.
    choice->SetSelection(1);
    wxCommandEvent chosen(wxEVT_CHOICE, choice->GetId());
    chosen.SetEventObject(choice);
    chosen.SetInt(1);
    choice->GetEventHandler()->ProcessEvent(chosen);
    EXPECT_EQ(m_pImage->m_nSizeMode, 1);
    EXPECT_FALSE(m_pPage->GetCenterBox()->IsEnabled());
    EXPECT_TRUE(m_pImage->m_bCenter) << "a disabled box keeps its value";

    // A new image has other values than the first, so a box left disabled or ticked here would be
    // a remnant of the last selection.
    auto* other = static_cast<CStaticImageCtrl*>(Place(new CStaticImageCtrl));
    Select({other});
    EXPECT_TRUE(m_pPage->GetCenterBox()->IsEnabled());
    EXPECT_FALSE(m_pPage->GetCenterBox()->GetValue());

    wxCheckBox* center = m_pPage->GetCenterBox();
    center->SetValue(true);
    wxCommandEvent ticked(wxEVT_CHECKBOX, center->GetId());
    ticked.SetEventObject(center);
    ticked.SetInt(1);
    center->GetEventHandler()->ProcessEvent(ticked);
    EXPECT_TRUE(other->m_bCenter);
}

// The perspective box is tied to scene editing and the anchor picker to the main window, so in the
// other four states both are hidden.
TEST_F(ImageCtrlProPageTest, PerspectiveBoxOnlyWhileEditingAScene)
{
    m_pImage->m_bCanPersp = true;
    for (int status : {EDIT_LOADING_WINDOW, EDIT_MAIN_WINDOW, EDIT_POPUP_WINDOW, EDIT_SCENE,
                       EDIT_MAP, EDIT_ONLINE_MAP})
    {
        // The status is set directly, without opening an editor, so the selection that follows is
        // what makes the page decide again which controls to show.
        m_pDoc->m_nEditStatus = status;
        Select({m_pImage});
        EXPECT_EQ(m_pPage->GetPerspectiveBox()->IsShown(), status == EDIT_SCENE) << status;
        EXPECT_EQ(m_pPage->GetAnchorPicker()->IsShown(), status == EDIT_MAIN_WINDOW) << status;
    }
    m_pDoc->m_nEditStatus = EDIT_MAIN_WINDOW;
    Select({m_pImage});
    // Changing the opacity applies the page while the perspective box is hidden, which must not
    // reset the flag.
    Type(m_pPage->GetOpacityField(), "30");
    EXPECT_EQ(m_pImage->m_nAlpha, 30);
    EXPECT_TRUE(m_pImage->m_bCanPersp) << "the hidden box applies the loaded value";
}

// Dragging changes the field alone; the release applies the final value, so a whole drag is one
// command and not one for each step.
TEST_F(ImageCtrlProPageTest, OpacitySliderAppliesOnRelease)
{
    wxSliderButton* slider = m_pPage->GetOpacitySlider();
    // The press brings up the slider, so it is asked for only afterwards.
    ControlTest::Mouse(slider, wxEVT_LEFT_DOWN, wxPoint(5, 5), 0, true);
    ASSERT_NE(slider->GetSlider(), nullptr);
    // Moves the mouse one pixel at a time until the field reads 40, so the test needs no knowledge
    // of the slider's height. The range ends the sweep, and the assertion after it reports a value
    // that was not reached.
    for (int y = -400; y < 400 && m_pPage->GetOpacityField()->GetValue() != "40"; ++y)
        ControlTest::Mouse(slider->GetSlider(), wxEVT_MOTION, wxPoint(5, y), 0, true);
    ASSERT_EQ(m_pPage->GetOpacityField()->GetValue(), "40");
    EXPECT_EQ(Commands(), 0u) << "nothing applies while dragging";
    ControlTest::Mouse(slider->GetSlider(), wxEVT_LEFT_UP, wxPoint(5, 0));
    EXPECT_EQ(m_pImage->m_nAlpha, 40);
    EXPECT_EQ(Commands(), 1u);
}

namespace
{
// A project whose main window does not pin its widgets, with a static image whose
// corners were moved and whose stored anchor is the bottom-right one.
class PerspImageProjectTest : public ImageCtrlProPageTest
{
protected:
    // The project is all that changes; the inherited SetUp still places and selects an image of
    // its own beside the one stored in the project.
    wxString ProjectName() const override { return "PerspImage"; }
};
} // namespace

TEST_F(PerspImageProjectTest, ApplyKeepsCornersAndStoredAnchor)
{
    auto* image = static_cast<CStaticImageCtrl*>(Named("Persp"));
    ASSERT_NE(image, nullptr);
    const wxPoint corners[] = {{310, 190}, {430, 205}, {415, 285}, {295, 270}};
    // GetPtPersp counts the corners from 1, hence k + 1. Corners and anchor are asserted first, so
    // that a changed project is not mistaken for a mistake in applying.
    for (int k = 0; k < 4; ++k)
        ASSERT_EQ(image->GetPtPersp(k + 1), corners[k]);
    ASSERT_EQ(image->m_nAnchor, 4);

    Select({image});
    EXPECT_FALSE(m_pPage->GetAnchorPicker()->IsShown());
    EXPECT_EQ(m_pPage->GetAnchorPicker()->m_nSelected, 0) << "out of use while not pinned";
    // The hidden picker stands at 0 while the widget stores 4. Applying another field must not
    // carry that 0 into the widget.
    Type(m_pPage->GetOpacityField(), "45");
    EXPECT_EQ(image->m_nAlpha, 45);
    EXPECT_EQ(image->m_nAnchor, 4);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(image->GetPtPersp(k + 1), corners[k]) << k;

    // Writes the widget into a node in memory to check what would be saved. The first child of the
    // parent is the widget's own node, and the values are among its children.
    wxXmlNode parent(wxXML_ELEMENT_NODE, "Component");
    image->Write(&parent);
    wxString anchor, points;
    for (wxXmlNode* child = parent.GetChildren()->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetName() == "Anchor")
            anchor = child->GetNodeContent();
        if (child->GetName() == "points")
            points = child->GetNodeContent();
    }
    EXPECT_EQ(anchor, "4");
    // The corners are joined in order, a comma between x and y and an underscore between points,
    // so (310, 190) and (430, 205) begin the text as "310,190_430,205".
    EXPECT_EQ(points, "310,190_430,205_415,285_295,270");
}
