// The text page in the main frame: geometry rules, one command per change, the font
// dialog, the underline style kept as its key and the remembered look of new texts.
#include "pages/WidgetPageFixture.h"

#include "actions/CPropertyActionPanel.h"
#include "editor/QuillmereView.h"
#include "model/CMainWindowModel.h"
#include "model/Singleton.h"
#include "pages/CBasePropertyPage.h"
#include "pages/CTextProPage.h"
#include "pages/SettingDialogDriving.h"
#include "pages/wxFontSetDialog.h"
#include "prefs/wxConfigRemember.h"
#include "support/ModalAnswerer.h"
#include "support/TestCatalogue.h"
#include "widgets/CTextCtrl.h"
#include "wxWidgetsEx/wxColourPicker.h"
#include "wxWidgetsEx/wxCustomButton.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/cmdproc.h>
#include <wx/combobox.h>
#include <wx/textctrl.h>
#include <wx/xml/xml.h>

#include <memory>
#include <vector>

namespace
{
// The contents of every element of that name, in document order.
std::vector<wxString> Contents(const wxXmlNode* node, const wxString& name)
{
    std::vector<wxString> found;
    for (; node; node = node->GetNext())
    {
        if (node->GetName() == name)
            found.push_back(node->GetNodeContent());
        // A node is added before anything beneath it, and its children before its next sibling,
        // which gives the document order. A leaf passes null here and gets an empty vector back.
        for (const wxString& inner : Contents(node->GetChildren(), name))
            found.push_back(inner);
    }
    return found;
}

// Every test starts with one selected text of 100 by 30 at (40, 50), its page shown, the document
// unmodified and the remembered look reset. The helpers set a control and send the event a user's
// action would send; the tests then compare the widget, the page, the command count and undo.
class TextProPageTest : public WidgetPageFixture
{
protected:
    void SetUp() override
    {
        WidgetPageFixture::SetUp();
        if (HasFatalFailure())
            return;
        m_pText = static_cast<CTextCtrl*>(Place(new CTextCtrl));
        m_pText->SetWidgetName("Caption");
        m_pText->SetWidgetRect(wxRect(40, 50, 100, 30));
        Select({m_pText});
        m_pPage = dynamic_cast<CTextProPage*>(m_pPanel->GetPropertyPage()->GetPage(PROP_TEXT));
        ASSERT_NE(m_pPage, nullptr);
        ASSERT_TRUE(m_pPage->IsShown());
        m_pDoc->Modify(false);
        // The remembered text lives in a singleton and so outlasts a single test. Without this
        // reset, a look applied by one test could turn up in the next one's new texts.
        Singleton<wxConfigRemember>::Get()->m_txtRemember = CTextCtrl();
    }

    // The click event is sent even when the box already has that value. Tests use this to make the
    // page apply itself without changing the wrap.
    void TickWrap(bool on)
    {
        m_pPage->GetWrapBox()->SetValue(on);
        wxCommandEvent click(wxEVT_CHECKBOX, m_pPage->GetWrapBox()->GetId());
        click.SetEventObject(m_pPage->GetWrapBox());
        click.SetInt(on);
        m_pPage->GetWrapBox()->GetEventHandler()->ProcessEvent(click);
    }
    // The label is put in as text, so it may also be one that the list does not offer.
    void ChooseStyle(const wxString& label)
    {
        wxComboBox* box = m_pPage->GetUnderlineBox();
        box->SetValue(label);
        wxCommandEvent chosen(wxEVT_COMBOBOX, box->GetId());
        chosen.SetEventObject(box);
        box->GetEventHandler()->ProcessEvent(chosen);
    }
    // The answer for the font dialog has to be queued before this call, which checks that it was
    // used up.
    void PressFont(ModalAnswerer& answers)
    {
        EXPECT_TRUE(::Press(m_pPage->GetFontButton()));
        EXPECT_EQ(answers.GetPending(), 0u);
    }

    CTextCtrl* m_pText = nullptr;
    CTextProPage* m_pPage = nullptr;
};
} // namespace

TEST_F(TextProPageTest, GeometryFieldsTakeTheirLeadingNumberAndSizesAtLeastTen)
{
    struct Case
    {
        CWidgetProPage::GeometryField field;
        const char* typed;
        // The whole expected rectangle is given, so a field that disturbs one of the other three
        // values is caught as well.
        int x, y, w, h;
    };
    // Widths with a whole number below ten, even -3, become 10, while positions have no lower
    // limit and -20 stays. The text "1.5" counts as 1 for X but as no number for the width, which
    // stays at 100.
    const Case cases[] = {
        {CWidgetProPage::FIELD_W, "5", 40, 50, 10, 30},
        {CWidgetProPage::FIELD_W, "9", 40, 50, 10, 30},
        {CWidgetProPage::FIELD_W, "0", 40, 50, 10, 30},
        {CWidgetProPage::FIELD_W, "-3", 40, 50, 10, 30},
        {CWidgetProPage::FIELD_W, "10", 40, 50, 10, 30},
        {CWidgetProPage::FIELD_X, "1.5", 1, 50, 100, 30},
        {CWidgetProPage::FIELD_X, "-20", -20, 50, 100, 30},
        // No number: the field goes back and the text keeps its rectangle.
        {CWidgetProPage::FIELD_W, "", 40, 50, 100, 30},
        {CWidgetProPage::FIELD_H, "", 40, 50, 100, 30},
        {CWidgetProPage::FIELD_W, "1.5", 40, 50, 100, 30},
        {CWidgetProPage::FIELD_X, "", 40, 50, 100, 30},
        {CWidgetProPage::FIELD_Y, "e5", 40, 50, 100, 30},
    };
    for (const Case& c : cases)
    {
        // The rectangle is put back before each case, so the cases do not depend on their order.
        m_pText->SetWidgetRect(wxRect(40, 50, 100, 30));
        Select({m_pText});
        Type(m_pPage->GetGeometryField(c.field), c.typed);
        EXPECT_EQ(m_pText->GetWidgetRect(), wxRect(c.x, c.y, c.w, c.h))
            << "field " << c.field << " typed \"" << c.typed << "\"";
    }
}

TEST_F(TextProPageTest, EachChangeIsOneUndoableCommandAndUnchangedAppliesNothing)
{
    m_pText->m_strOpacity = "80";
    Select({m_pText});
    EXPECT_EQ(m_pPage->GetOpacityField()->GetValue(), "80");

    // A typed opacity waits for the next apply and is stored as typed; one that is no
    // number goes back when it is left.
    Type(m_pPage->GetOpacityField(), "250x");
    EXPECT_EQ(m_pPage->GetOpacityField()->GetValue(), "80");
    // A number is not held to a range here: 250 is kept as typed and shows up in the widget
    // further down.
    Type(m_pPage->GetOpacityField(), "250");
    EXPECT_EQ(Commands(), 0u);
    EXPECT_FALSE(m_pDoc->IsModified());
    // Ticking the box applies the whole page, so the waiting opacity travels in the same command
    // as the wrap. That is why the count is one although two values change.
    TickWrap(false);
    EXPECT_EQ(Commands(), 1u);
    EXPECT_TRUE(m_pDoc->IsModified());
    EXPECT_FALSE(m_pText->m_bWrap);
    EXPECT_EQ(m_pText->m_strOpacity, "250");

    m_pPage->GetTextField()->ChangeValue("Welcome aboard");
    Leave(m_pPage->GetTextField());
    EXPECT_EQ(Commands(), 2u);
    EXPECT_EQ(m_pText->m_strText, "Welcome aboard");

    m_pPage->GetColourPicker(1)->SetColour(wxColour(10, 20, 30));
    EXPECT_EQ(Commands(), 3u);
    EXPECT_EQ(m_pText->m_clrVisited, wxColour(10, 20, 30));

    // The text is the same and the box is already off. Both events reach the page, but an apply
    // that finds no difference makes no command.
    Leave(m_pPage->GetTextField());
    TickWrap(false);
    EXPECT_EQ(Commands(), 3u) << "nothing differed";

    // The commands come back in reverse order: the colour, then the text, then the wrap together
    // with the opacity. The expected values come from a fresh CTextCtrl, so they follow its
    // defaults.
    ASSERT_TRUE(History().Undo());
    EXPECT_EQ(m_pText->m_clrVisited, CTextCtrl().m_clrVisited);
    ASSERT_TRUE(History().Undo());
    EXPECT_EQ(m_pText->m_strText, CTextCtrl().m_strText);
    EXPECT_EQ(m_pPage->GetTextField()->GetValue(), CTextCtrl().m_strText) << "page reloaded";
    ASSERT_TRUE(History().Undo());
    EXPECT_TRUE(m_pText->m_bWrap);
    EXPECT_TRUE(m_pPage->GetWrapBox()->GetValue());
    EXPECT_EQ(m_pPage->GetOpacityField()->GetValue(), "80");
}

TEST_F(TextProPageTest, FontDialogOkAppliesItsRecordAndCancelKeepsEverything)
{
    {
        ModalAnswerer answers;
        answers.Answer([](wxDialog* shown) {
            // A cast to a reference throws when another kind of dialog appears, so a wrong dialog
            // cannot pass unnoticed.
            auto& dialog = dynamic_cast<wxFontSetDialog&>(*shown);
            // The init event is sent before the edits, so that nothing it loads can replace the
            // typed size.
            shown->InitDialog();
            dialog.m_pSizeText->SetValue("22");
            MouseDown(dialog.m_pBoldBtn);
            return ClickButton(dialog, wxID_OK);
        });
        PressFont(answers);
    }
    // Size and bold arrive together as one command, and the page's own text field then previews
    // the new font.
    EXPECT_EQ(Commands(), 1u);
    EXPECT_EQ(m_pText->m_tipFont.m_nPointSize, 22);
    EXPECT_TRUE(m_pText->m_tipFont.m_bBold);
    EXPECT_EQ(m_pPage->GetTextField()->GetFont().GetPointSize(), 22);
    EXPECT_EQ(m_pPage->GetTextField()->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);

    m_pDoc->Modify(false);
    // A copy of the record, not a reference, so that a change made in spite of Cancel would show
    // in the comparison.
    const Tooltip before = m_pText->m_tipFont;
    {
        ModalAnswerer answers;
        answers.Answer([](wxDialog* shown) {
            auto& dialog = dynamic_cast<wxFontSetDialog&>(*shown);
            shown->InitDialog();
            dialog.m_pSizeText->SetValue("40");
            return ClickButton(dialog, wxID_CANCEL);
        });
        PressFont(answers);
    }
    EXPECT_EQ(Commands(), 1u);
    EXPECT_FALSE(m_pDoc->IsModified());
    EXPECT_TRUE(m_pText->m_tipFont == before);
}

TEST_F(TextProPageTest, UnderlineStyleIsStoredAsItsKeyAndShownTranslated)
{
    TestInterfaceLanguage french("fr", {{"Always Underline", "Toujours souligner"},
                                        {"Hover Underline", "Souligner au survol"}});
    // The page was loaded during set-up, before the language was switched. Selecting again makes
    // it show the translated label.
    Select({m_pText});
    EXPECT_EQ(m_pPage->GetUnderlineBox()->GetValue(), "Toujours souligner");
    EXPECT_TRUE(m_pPage->GetTextField()->GetFont().GetUnderlined());

    ChooseStyle("Souligner au survol");
    EXPECT_EQ(m_pText->m_strUnderlineStyle, CTextCtrl::UNDERLINE_HOVER);
    // The preview is underlined for the "always" style only, so choosing the hover style removes
    // the line.
    EXPECT_FALSE(m_pPage->GetTextField()->GetFont().GetUnderlined());
    ASSERT_TRUE(m_pDoc->WriteQMFile(PathOf("Tour.qm")));
    wxXmlDocument saved;
    ASSERT_TRUE(saved.Load(PathOf("Tour.qm")));
    // The sample's own text keeps its "always" key beside the new one.
    EXPECT_EQ(Contents(saved.GetRoot(), "UnderlineStyle"),
              (std::vector<wxString>{CTextCtrl::UNDERLINE_ALWAYS, CTextCtrl::UNDERLINE_HOVER}));

    // A style of another language, or typed in other case, stays as stored.
    m_pText->m_strUnderlineStyle = "Immer unterstreichen";
    Select({m_pText});
    EXPECT_EQ(m_pPage->GetUnderlineBox()->GetValue(), "Immer unterstreichen");
    // This applies the page while the box shows a style the catalogue does not know. The text has
    // to come through unchanged and not fall back to one of the known keys.
    TickWrap(false);
    EXPECT_EQ(m_pText->m_strUnderlineStyle, "Immer unterstreichen");
    // It differs from the known label only in its first letter. Labels are matched with regard to
    // case, so this one is stored as text and the preview is not underlined.
    ChooseStyle("toujours souligner");
    EXPECT_EQ(m_pText->m_strUnderlineStyle, "toujours souligner");
    EXPECT_FALSE(m_pPage->GetTextField()->GetFont().GetUnderlined());
}

TEST_F(TextProPageTest, NextTextPlacedTakesTheLastAppliedLookAndUndoKeepsIt)
{
    m_pPage->GetColourPicker(0)->SetColour(wxColour(200, 0, 0));
    Type(m_pPage->GetOpacityField(), "60");
    TickWrap(false);
    // The link colour made the first command; the opacity waited and joined the wrap in the
    // second.
    ASSERT_EQ(Commands(), 2u);
    // Both commands are undone, so the first text has its old look again. The look found on the
    // new text below can then only come from what was remembered.
    ASSERT_TRUE(History().Undo());
    ASSERT_TRUE(History().Undo());
    EXPECT_TRUE(m_pText->m_bWrap);

    m_pView->CreateWidget(wxPoint(300, 200), WIDGET_TEXT);
    const auto& text = dynamic_cast<const CTextCtrl&>(*Layer().m_arrWidgets.back());
    // Makes sure that a text was really added; otherwise the last widget would be the old one and
    // the checks would say nothing about new texts.
    ASSERT_NE(&text, m_pText);
    EXPECT_EQ(text.m_clrLink, wxColour(200, 0, 0));
    EXPECT_EQ(text.m_strOpacity, "60");
    EXPECT_FALSE(text.m_bWrap);
}
