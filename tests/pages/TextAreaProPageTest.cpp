// The text area page in the main frame: geometry and size rules, alignment, the content
// dialog with the name it is given and the files it brings in, and the untranslated
// source and kept face in the saved project.
#include "pages/WidgetPageFixture.h"

#include "actions/CPropertyActionPanel.h"
#include "editor/QuillmereView.h"
#include "model/CGraphDrawModel.h"
#include "model/CMainWindowModel.h"
#include "model/CPopupWindowModel.h"
#include "model/CPopupWindowSetModel.h"
#include "pages/CBasePropertyPage.h"
#include "pages/CTAContentDlg.h"
#include "pages/CTextAreaProPage.h"
#include "pages/ContentDialogDriving.h"
#include "pages/SettingDialogDriving.h"
#include "support/ModalAnswerer.h"
#include "support/TestCatalogue.h"
#include "widgets/CTextAreaCtrl.h"
#include "wxWidgetsEx/wxColourPicker.h"
#include "wxWidgetsEx/wxCustomButton.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/cmdproc.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/xml/xml.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace
{
// Every test starts with one text area of 200 by 120 at (20, 30), selected so that the panel shows
// its page, and with the document marked unmodified. Tests either work the page's controls or
// write the widget's fields directly and select it again to reload the page, then compare the
// widget, the page and the command count.
class TextAreaProPageTest : public WidgetPageFixture
{
protected:
    void SetUp() override
    {
        WidgetPageFixture::SetUp();
        // A fatal assertion in the base set-up only leaves that function, so the failure has to be
        // asked for here; without it the lines below would go on with a half-built frame.
        if (HasFatalFailure())
            return;
        m_pArea = static_cast<CTextAreaCtrl*>(Place(new CTextAreaCtrl));
        m_pArea->SetWidgetName("TextArea1");
        m_pArea->SetWidgetRect(wxRect(20, 30, 200, 120));
        Select({m_pArea});
        // The cast yields null when the page is of another type, and the assertion below then ends
        // the test before a helper can use the pointer.
        m_pPage = dynamic_cast<CTextAreaProPage*>(
            m_pPanel->GetPropertyPage()->GetPage(PROP_TEXT_AREA));
        ASSERT_NE(m_pPage, nullptr);
        ASSERT_TRUE(m_pPage->IsShown());
        // Placing and naming the area is preparation, so the flag is cleared afterwards; a later
        // IsModified then speaks only of what the test itself did.
        m_pDoc->Modify(false);
    }

    // Setting a wxSpinCtrl's value from code sends no event, so the change event is built by hand
    // and carries the same value as the control.
    void Spin(int value)
    {
        wxSpinCtrl* spin = m_pPage->GetSizeSpin();
        spin->SetValue(value);
        wxSpinEvent changed(wxEVT_SPINCTRL, spin->GetId());
        changed.SetEventObject(spin);
        changed.SetPosition(value);
        spin->GetEventHandler()->ProcessEvent(changed);
    }
    // Runs the content dialog from the page's button with `drive` working it.
    void OpenContent(ModalAnswerer& answers, std::function<int(CTAContentDlg&)> drive)
    {
        // This only queues the answer. The dialog opens when PressListValues presses the button,
        // so the call has to come first.
        DriveShown<CTAContentDlg>(answers, drive);
    }
    void PressListValues(ModalAnswerer& answers)
    {
        // The press returns after the dialogs have been answered. An answer still pending means
        // that an expected dialog never came up.
        EXPECT_TRUE(::Press(m_pPage->GetListValuesButton()));
        EXPECT_EQ(answers.GetPending(), 0u);
    }
    // Writes a file into the "outside" folder and returns its full path. Without bytes it is a
    // real 12 by 8 PNG, otherwise exactly the bytes given; an empty string therefore means a
    // picture, not an empty file.
    wxString Outside(const wxString& name, const std::string& bytes = std::string())
    {
        const wxString path = PathOf("outside/" + name);
        // Neither way of writing creates folders. The flag makes missing parents too and accepts a
        // folder left by an earlier call.
        wxFileName::Mkdir(wxPathOnly(path), 0777, wxPATH_MKDIR_FULL);
        if (bytes.empty())
            EXPECT_TRUE(wxImage(12, 8).SaveFile(path, wxBITMAP_TYPE_PNG));
        else
        {
            wxFile file(path, wxFile::write);
            file.Write(bytes.data(), bytes.size());
        }
        return path;
    }

    CTextAreaCtrl* m_pArea = nullptr;
    CTextAreaProPage* m_pPage = nullptr;
};
} // namespace

TEST_F(TextAreaProPageTest, OversizedWidthIsResetAndSmallSizesRaisedToTen)
{
    wxTextCtrl* width = m_pPage->GetGeometryField(CWidgetProPage::FIELD_W);
    // ChangeValue sends no text event, so nothing is applied until the field is left.
    width->ChangeValue("5000");
    Leave(width);
    // A width that is too large is not cut to a limit but replaced: 5000 gives 100, although the
    // area was 200 wide.
    EXPECT_EQ(m_pArea->GetWidgetRect().width, 100);
    EXPECT_EQ(width->GetValue(), "100");
    EXPECT_EQ(Commands(), 1u);

    width->ChangeValue("5");
    Leave(width);
    EXPECT_EQ(m_pArea->GetWidgetRect().width, 10);
    EXPECT_EQ(width->GetValue(), "10") << "reloaded from the widget";

    // Already 10 wide: typing 5 changes nothing and the field keeps what was typed.
    width->ChangeValue("5");
    Leave(width);
    // Still the two commands from 200 to 100 and from 100 to 10. The last 5 is raised to 10 again,
    // which equals the stored width, so there is no command and no reload to rewrite the field.
    EXPECT_EQ(Commands(), 2u);
    EXPECT_EQ(width->GetValue(), "5");
}

TEST_F(TextAreaProPageTest, FontSizeSeventyIsSkippedInTheDirectionOfTheStep)
{
    struct Case
    {
        int loaded, typed, stored;
    };
    // Size 70 is never stored. Coming from 69 or 12 it is passed upwards to 71, coming from 71
    // downwards to 69; the direction follows from the loaded size, however large the jump. Other
    // sizes, such as 68 and 100, are kept as typed.
    const Case cases[] = {{69, 70, 71}, {71, 70, 69}, {12, 70, 71}, {69, 68, 68}, {90, 100, 100}};
    for (const Case& c : cases)
    {
        m_pArea->m_nPointSize = c.loaded;
        // Selecting again loads the size just written, so that the page judges the next step from
        // it and not from the previous case.
        Select({m_pArea});
        Spin(c.typed);
        EXPECT_EQ(m_pArea->m_nPointSize, c.stored) << c.loaded << " to " << c.typed;
    }
    wxSpinCtrl* spin = m_pPage->GetSizeSpin();
    EXPECT_GE(spin->GetSize().x, spin->GetBestSize().x) << "the entry and both buttons fit";
}

TEST_F(TextAreaProPageTest, AlignmentLoadsOneButtonAndAppliesItsValue)
{
    // Each stored value belongs to one button. The last row holds a value that belongs to none, 7,
    // and expects the left button.
    const struct
    {
        unsigned int stored;
        CTextAreaProPage::AlignButton pressed;
    } cases[] = {{0, CTextAreaProPage::ALIGN_LEFT},
                 {256, CTextAreaProPage::ALIGN_CENTRE},
                 {512, CTextAreaProPage::ALIGN_RIGHT},
                 {7, CTextAreaProPage::ALIGN_LEFT}};
    for (const auto& c : cases)
    {
        m_pArea->m_nAlign = c.stored;
        Select({m_pArea});
        // All buttons are checked, not just the expected one, so a second button left pressed from
        // the previous case would show.
        for (int b = 0; b < CTextAreaProPage::ALIGN_COUNT; ++b)
            EXPECT_EQ(m_pPage->GetAlignButton(static_cast<CTextAreaProPage::AlignButton>(b))
                          ->GetValue(),
                      b == c.pressed)
                << c.stored << " button " << b;
    }
    // Starting from centre makes the press on the left button a real change, from 256 to 0, which
    // gives the undo below something to take back.
    m_pArea->m_nAlign = 256;
    Select({m_pArea});
    MouseDown(m_pPage->GetAlignButton(CTextAreaProPage::ALIGN_LEFT));
    EXPECT_EQ(m_pArea->m_nAlign, 0u);
    ASSERT_TRUE(History().Undo());
    EXPECT_EQ(m_pArea->m_nAlign, 256u);
    EXPECT_TRUE(m_pPage->GetAlignButton(CTextAreaProPage::ALIGN_CENTRE)->GetValue());
}

TEST_F(TextAreaProPageTest, ContentDialogGetsTheQualifiedNameOnAPopupWindow)
{
    EXPECT_EQ(m_pPage->GetQualifiedName(), "TextArea1");

    CPopupWindowModel* window = m_pDoc->m_pPopupWindowSetModel->m_arrPopupWindows[0];
    // The view has to show the popup window's model before the widget is placed, otherwise the new
    // area would land on the main window and keep its bare name.
    m_pView->SetModel(window->m_pGraphDrawModel.get());
    auto* onPopup = static_cast<CTextAreaCtrl*>(Place(new CTextAreaCtrl));
    onPopup->SetWidgetName("TextArea1");
    Select({onPopup});
    EXPECT_EQ(m_pPage->GetQualifiedName(), window->GetName() + ".TextArea1");
}

TEST_F(TextAreaProPageTest, ContentFromOutsideIsCopiedOnceAndCancelChangesNothing)
{
    const wxString photo = Outside("photo.png");
    // Any bytes do here, since the test looks only at the stored path and at whether the file was
    // copied.
    const wxString movie = Outside("intro.swf", "FWS not checked");
    // The answers are queued in the order in which the dialogs open: first the content dialog,
    // then the file dialog that its open button raises. Only then does the button press start
    // them.
    const auto pick = [this](const wxString& file) {
        ModalAnswerer answers;
        OpenContent(answers, [](CTAContentDlg& dialog) {
            EXPECT_TRUE(::Press(dialog.GetOpenButton()));
            return ClickButton(dialog, wxID_OK);
        });
        ChooseFile(answers, file);
        PressListValues(answers);
    };

    pick(photo);
    ASSERT_EQ(m_pArea->m_arrData.size(), 1u);
    // The stored path is relative to the project, and ResolvePath turns it into the file on disk.
    EXPECT_EQ(m_pArea->m_arrData[0].m_strImgPath, "Window/MainWindow/photo.png");
    EXPECT_TRUE(wxFileExists(m_pDoc->ResolvePath("Window/MainWindow/photo.png")));
    EXPECT_EQ(Commands(), 1u);
    EXPECT_TRUE(m_pDoc->IsModified());

    {
        ModalAnswerer answers;
        OpenContent(answers, [](CTAContentDlg& dialog) { return ClickButton(dialog, wxID_OK); });
        PressListValues(answers);
    }
    EXPECT_EQ(Commands(), 1u) << "OK again changes nothing";
    // A second copy of the picture would have had to take another name, such as this one.
    EXPECT_FALSE(wxFileExists(m_pDoc->ResolvePath("Window/MainWindow/photo_1.png")));

    pick(movie);
    EXPECT_EQ(m_pArea->m_arrData[0].m_strImgPath, "Window/MainWindow/intro.swf");
    EXPECT_TRUE(wxFileExists(m_pDoc->ResolvePath("Window/MainWindow/intro.swf")));

    // Cleared so that the check after Cancel can tell whether the cancelled choice marked the
    // document.
    m_pDoc->Modify(false);
    {
        ModalAnswerer answers;
        OpenContent(answers, [](CTAContentDlg& dialog) {
            EXPECT_TRUE(::Press(dialog.GetOpenButton()));
            return ClickButton(dialog, wxID_CANCEL);
        });
        ChooseFile(answers, photo);
        PressListValues(answers);
    }
    EXPECT_EQ(m_pArea->m_arrData[0].m_strImgPath, "Window/MainWindow/intro.swf");
    EXPECT_EQ(Commands(), 2u);
    EXPECT_FALSE(m_pDoc->IsModified());

    // The cancelled dialog left no command behind, so one undo takes back the movie and returns to
    // the photo.
    ASSERT_TRUE(History().Undo());
    EXPECT_EQ(m_pArea->m_arrData[0].m_strImgPath, "Window/MainWindow/photo.png");
}

TEST_F(TextAreaProPageTest, SourceIsSavedAsItsKeyAndAnUnknownFaceSurvivesAnApply)
{
    TestInterfaceLanguage french("fr", {{"Scene", "La scene"}, {"None", "Aucun"}});
    m_pArea->m_strFaceName = "No Such Face";
    Select({m_pArea});
    EXPECT_EQ(m_pPage->GetFaceChoice()->GetStringSelection(), "No Such Face");
    EXPECT_EQ(m_pPage->GetSourceField()->GetValue(), "Aucun");
    {
        ModalAnswerer answers;
        OpenContent(answers, [](CTAContentDlg& dialog) {
            // SetSelection sends no event either, so the choice event is sent by hand to let the
            // dialog take up the new source.
            dialog.GetSourceChoice()->SetSelection(CTAContentDlg::SOURCE_SCENE);
            wxCommandEvent chosen(wxEVT_CHOICE, dialog.GetSourceChoice()->GetId());
            chosen.SetEventObject(dialog.GetSourceChoice());
            chosen.SetInt(CTAContentDlg::SOURCE_SCENE);
            dialog.GetSourceChoice()->GetEventHandler()->ProcessEvent(chosen);
            return ClickButton(dialog, wxID_OK);
        });
        PressListValues(answers);
    }
    EXPECT_EQ(m_pArea->m_strDataSource, CTextAreaCtrl::SOURCE_SCENE);
    EXPECT_EQ(m_pPage->GetSourceField()->GetValue(), "La scene");

    // A colour change applies the other fields of the page as well. A face choice that had fallen
    // back to an installed font would overwrite the stored name here.
    m_pPage->GetBackgroundPicker()->SetColour(wxColour(1, 2, 3));
    EXPECT_EQ(m_pArea->m_clrBackground, wxColour(1, 2, 3));
    EXPECT_EQ(m_pArea->m_strFaceName, "No Such Face");

    ASSERT_TRUE(m_pDoc->WriteQMFile(PathOf("Tour.qm")));
    wxXmlDocument saved;
    ASSERT_TRUE(saved.Load(PathOf("Tour.qm")));
    std::vector<wxString> sources;
    // The lambda calls itself by name, which is why it is held in a std::function. The loop
    // follows the siblings and the recursion the children; a null node ends both.
    std::function<void(const wxXmlNode*)> collect = [&](const wxXmlNode* node) {
        for (; node; node = node->GetNext())
        {
            if (node->GetName() == "TextAreaDataSource")
                sources.push_back(node->GetNodeContent());
            collect(node->GetChildren());
        }
    };
    collect(saved.GetRoot());
    // The project may hold other text areas, so the key is looked for among all the sources, and
    // the translated word must appear in none of them.
    EXPECT_NE(std::find(sources.begin(), sources.end(), CTextAreaCtrl::SOURCE_SCENE),
              sources.end());
    EXPECT_EQ(std::find(sources.begin(), sources.end(), "La scene"), sources.end());
}
