/*
 * Lays out three radio rows, each with a settings button, and turns clicks on them into edits of a
 * tooltip that belongs to the page. A radio click moves the enabled state to its own button and
 * applies at once. A button click goes to one of two static edit functions, which work on a copy
 * and write the caller's tooltip only after the dialog is accepted; the page's apply callback then
 * runs. Create has to come first, since it makes the controls and binds the handlers.
 */
#include "pages/CHintGroup.h"

#include "dialogs/xpm/open0.xpm"
#include "dialogs/xpm/open1.xpm"
#include "dialogs/xpm/open2.xpm"
#include "model/QuillmereDoc.h"
#include "model/Singleton.h"
#include "model/Tooltip.h"
#include "pages/CTooltipFlashSetDlg.h"
#include "pages/CTooltipImageSetDlg.h"
#include "pages/CTooltipSetDlg.h"
#include "pages/CWidgetProPage.h"
#include "panels/ProjectListSupport.h"
#include "prefs/Config.h"
#include "wxWidgetsEx/wxCustomButton.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <memory>

// The tooltip is held by reference, so whatever the page loads into it later is what the next
// dialog opens with. It has to outlive the group.
CHintGroup::CHintGroup(wxWindow* page, Tooltip& hint, std::function<bool()> apply)
    : m_pPage(page), m_hint(hint), m_apply(std::move(apply))
{
}

void CHintGroup::Create(wxSizer* parent, bool fileButtonsEnabled)
{
    auto* column = new wxBoxSizer(wxHORIZONTAL);
    parent->Add(column, 0, wxALL, 3);
    // Three cells to a row, nine in all: label or spacer, radio, button. The spacer holds the
    // first column in the image and Flash rows; without it their radios would slide into the label
    // column.
    auto* grid = new wxFlexGridSizer(3, 3, 0, 0);
    grid->AddGrowableCol(1);
    column->Add(grid, 0);
    const wxString labels[HINT_COUNT] = {_("Text Hint:"), _("Image Hint"), _("Flash Hint")};
    const int center = wxALIGN_CENTER_VERTICAL | wxALL;
    for (int kind = 0; kind < HINT_COUNT; ++kind)
    {
        if (kind == HINT_TEXT)
            grid->Add(new wxStaticText(m_pPage, wxID_STATIC, _("Hint:")), 0, center, 5);
        else
            grid->AddSpacer(0);
        // wxRB_GROUP on the first radio alone starts one group that the next two join, so choosing
        // one clears the others.
        m_arrRadios[kind] = new wxRadioButton(m_pPage, wxID_ANY, labels[kind], wxDefaultPosition,
                                              wxDefaultSize, kind == HINT_TEXT ? wxRB_GROUP : 0);
        grid->Add(m_arrRadios[kind], 1, wxEXPAND | center, 5);
        m_arrButtons[kind] = ProjectListSupport::MakeButton(m_pPage, wxID_ANY, wxString(),
                                                            open0_xpm, open1_xpm, open2_xpm);
        grid->Add(m_arrButtons[kind], 0, center, 5);
        m_arrRadios[kind]->Bind(wxEVT_RADIOBUTTON, &CHintGroup::OnHintRadioButton, this);
    }
    m_arrRadios[HINT_TEXT]->SetValue(true);
    m_arrButtons[HINT_TEXT]->Bind(wxEVT_CUSBUT, &CHintGroup::OnOpenTextHint, this);
    m_arrButtons[HINT_IMAGE]->Bind(wxEVT_CUSBUT, &CHintGroup::OnOpenFileHint, this);
    m_arrButtons[HINT_FLASH]->Bind(wxEVT_CUSBUT, &CHintGroup::OnOpenFileHint, this);
    // When the flag is true nothing is disabled here, and all three buttons work until the first
    // radio click narrows them to one.
    if (!fileButtonsEnabled)
        EnableHintBtn(HINT_TEXT);
}

void CHintGroup::EnableHintBtn(int kind)
{
    // The slots are null until Create fills them, hence the check.
    for (int each = 0; each < HINT_COUNT; ++each)
        if (m_arrButtons[each])
            m_arrButtons[each]->Enable(each == kind);
}

void CHintGroup::OnHintRadioButton(wxCommandEvent& event)
{
    for (int kind = 0; kind < HINT_COUNT; ++kind)
        if (m_arrRadios[kind] == event.GetEventObject())
            EnableHintBtn(kind);
    // A click applies whatever else is pending on the page.
    m_apply();
}

void CHintGroup::OnOpenTextHint(wxCommandEvent&)
{
    if (EditTextHint(m_pPage, m_hint))
        m_apply();
}

void CHintGroup::OnOpenFileHint(wxCommandEvent& event)
{
    if (EditFileHint(m_pPage, m_hint, event.GetEventObject() == m_arrButtons[HINT_FLASH]))
        m_apply();
}

bool CHintGroup::EditTextHint(wxWindow* parent, Tooltip& hint)
{
    // A text hint has no picture; a cancelled dialog leaves the hint as it was.
    Tooltip text = hint;
    text.m_strImage.clear();
    CTooltipSetDlg dialog(parent, text);
    dialog.CentreOnScreen();
    if (dialog.ShowModal() != wxID_OK)
        return false;
    hint = dialog.m_Tooltip;
    Singleton<Config>::Get()->SetGlobalTooltip(hint);
    return true;
}

bool CHintGroup::EditFileHint(wxWindow* parent, Tooltip& hint, bool flash)
{
    // The document supplies the directory a chosen file is copied into, so without one no dialog
    // opens.
    const QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc)
        return false;
    Tooltip file = hint;
    if (file.m_strImage.empty())
        file.m_strImage = wxFileSelector(
            "Open", wxString(), wxString(), wxString(),
            flash ? wxString("Flash (*.swf)|*.swf| Flash (*.swf)|*.swf")
                  : wxString("Image (*.gif,*.jpg,*.png)|*.gif;*.jpg;*.png|\t\t\t   "
                             "Image (*.gif,*.jpg,*.png)|*.gif;*.jpg;*.png"),
            0, nullptr);
    // Still empty means the file selector was cancelled.
    if (file.m_strImage.empty())
        return false;
    std::unique_ptr<CTooltipDlgBase> dialog;
    if (flash)
        dialog = std::make_unique<CTooltipFlashSetDlg>(parent, file);
    else
        dialog = std::make_unique<CTooltipImageSetDlg>(parent, file);
    dialog->CentreOnScreen();
    if (dialog->ShowModal() != wxID_OK)
        return false;
    Tooltip chosen = dialog->m_Tooltip;
    // Only an absolute path is copied in; a relative one such as images/a.png is kept as it
    // stands. The caller's hint is written after the copy, so a failed copy leaves it untouched.
    if (!chosen.m_strImage.empty() && wxFileName(chosen.m_strImage).IsAbsolute())
    {
        // A file that could not be copied in is not kept.
        wxString stored;
        if (!CWidgetProPage::AdoptFile(doc->m_strMainWindowDir, chosen.m_strImage, stored,
                                       !flash))
            return false;
        chosen.m_strImage = stored;
    }
    hint = chosen;
    Singleton<Config>::Get()->SetGlobalTooltip(hint);
    return true;
}
