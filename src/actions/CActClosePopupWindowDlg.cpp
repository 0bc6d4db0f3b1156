/*
 * Edits which popup window an action closes, together with its trigger, effect, direction and
 * duration. SetBehavior only stores the action's values in members; InitDialog then moves them
 * into the controls, and GetBehavior reads the controls directly. The window names and the
 * behavior must therefore be set before InitDialog runs. The effect list depends on the mode, and
 * the picker and duration depend on the effect, so changes are applied in that order.
 */
#include "actions/CActClosePopupWindowDlg.h"

#include "actions/ActionChoices.h"
#include "actions/CClosePopupWindowBehavior.h"
#include "actions/EditedSelection.h"
#include "model/CWidget.h"
#include "model/CWidgetArray.h"
#include "wxWidgetsEx/wxTicTacToeMIDletCtrl.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(CActClosePopupWindowDlg, wxDialog);

CActClosePopupWindowDlg::CActClosePopupWindowDlg(wxWindow* parent, wxWindowID id,
                                                 const wxString& caption, const wxPoint& pos,
                                                 const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

void CActClosePopupWindowDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* grid = new wxFlexGridSizer(2, 0, 0);
    top->Add(grid, 0, wxALL, 5);
    const int cell = wxALIGN_CENTER_VERTICAL | wxALL;
    auto label = [this](const wxString& text) { return new wxStaticText(this, wxID_STATIC, text); };
    const wxSize wide(136, -1);

    grid->Add(label(_("Name:")), 0, cell, 5);
    m_pWindows = new wxChoice(this, wxID_ANY, wxDefaultPosition, wide);
    grid->Add(m_pWindows, 0, cell, 5);

    const PopupEffectControls effects =
        AddPopupEffectRows(this, grid, wide, true);
    m_pMode = effects.m_pMode;
    m_pEffect = effects.m_pEffect;
    m_pFlyFrom = effects.m_pFlyFrom;
    m_pDuration = effects.m_pDuration;
    m_pMode->Bind(wxEVT_CHOICE, &CActClosePopupWindowDlg::OnDisplayModeChoice, this);
    m_pEffect->Bind(wxEVT_CHOICE, &CActClosePopupWindowDlg::OnTranEffectChoice, this);

    // The bound handler does not skip the event, so the toolkit's own OK handling does not run and
    // OnOK has to validate.
    AddOkCancel(top)->Bind(wxEVT_BUTTON, &CActClosePopupWindowDlg::OnOK, this);
}

wxString CActClosePopupWindowDlg::ProposedWindow() const
{
    // Only the first selected widget counts. An empty result, for no selection or an unlisted
    // parent, makes InitDialog take the first window.
    const CWidgetArray* selection = EditedSelection();
    if (!selection || selection->empty())
        return wxString();
    const wxString& parent = selection->front()->m_strParentName;
    return m_arrPopupWindowNames.Index(parent, true) != wxNOT_FOUND ? parent : wxString();
}

void CActClosePopupWindowDlg::InitDialog()
{
    // Filled only while empty, so running InitDialog again does not list the windows twice.
    if (m_pWindows->IsEmpty())
        m_pWindows->Append(m_arrPopupWindowNames);
    const wxString window = m_strWindow.empty() ? ProposedWindow() : m_strWindow;
    // A window that left the project falls back to the first one.
    if (window.empty() || !m_pWindows->SetStringSelection(window))
        m_pWindows->SetSelection(m_pWindows->IsEmpty() ? wxNOT_FOUND : 0);

    if (m_strMode.empty() || !SelectLabel(m_pMode, m_strMode))
        m_pMode->SetSelection(0);
    // The full list comes back before the search, since a stored "Fly" could not be found in a
    // list cut to three.
    FitEffectsToMode(m_pEffect, false);
    if (m_strEffect.empty() || !SelectLabel(m_pEffect, m_strEffect))
        m_pEffect->SetSelection(0);
    // Now the list is cut for the selected mode: a stored "Fly" under "Mouse Over" ends up as
    // "None".
    FitEffectsToMode(m_pEffect, m_pMode->GetSelection() == 1);

    ApplyEffectRules(m_pEffect, m_pFlyFrom, m_pDuration);
    // Follows ApplyEffectRules, which decides whether the picker is enabled; the stored direction
    // counts only for a moving effect.
    m_pFlyFrom->m_nSelected = m_pFlyFrom->IsEnabled() ? m_nFlyFrom : TTT_TOP_LEFT;
    m_pFlyFrom->Refresh();
    m_pDuration->ChangeValue(wxString::Format("%d", m_nDuration));
}

void CActClosePopupWindowDlg::OnDisplayModeChoice(wxCommandEvent&)
{
    // Fitting comes first because it can reset the effect to "None", which the rules must then
    // see.
    FitEffectsToMode(m_pEffect, m_pMode->GetSelection() == 1);
    ApplyEffectRules(m_pEffect, m_pFlyFrom, m_pDuration);
}

void CActClosePopupWindowDlg::OnTranEffectChoice(wxCommandEvent&)
{
    ApplyEffectRules(m_pEffect, m_pFlyFrom, m_pDuration);
}

void CActClosePopupWindowDlg::OnOK(wxCommandEvent&)
{
    if (!m_pDuration->GetValidator()->Validate(this))
        return;
    Finish(wxID_OK);
}

void CActClosePopupWindowDlg::SetBehavior(CBehavior* behavior)
{
    // The cast is unchecked: the caller must pass a close-popup behavior.
    const auto* popup = static_cast<const CClosePopupWindowBehavior*>(behavior);
    m_strWindow = popup->GetName();
    m_strMode = popup->Mode;
    m_strEffect = popup->Effect;
    m_nDuration = popup->Duration;
    m_nFlyFrom = popup->FlyFrom;
}

void CActClosePopupWindowDlg::GetBehavior(CBehavior& behavior)
{
    auto& popup = static_cast<CClosePopupWindowBehavior&>(behavior);
    popup.Name = m_pWindows->GetStringSelection();
    // The English label is stored, whatever language the dialog shows.
    popup.Mode = SelectedLabel(m_pMode, DisplayModeLabels());
    popup.Effect = SelectedLabel(m_pEffect, PopupEffectLabels());
    // Holds the resting cell when the effect does not move, because disabling the picker resets
    // it.
    popup.FlyFrom = m_pFlyFrom->m_nSelected;
    popup.Duration = DecimalOrMinusOne(m_pDuration->GetValue());
}
