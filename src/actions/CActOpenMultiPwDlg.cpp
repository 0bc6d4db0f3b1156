/*
 * Loads, edits and stores the popup window actions of one object, with a single set of setting
 * controls shared by the rows. The window names and m_nCloseMode have to be set first; then
 * SetArrBehaviors fills m_working, and InitDialog builds the rows from both. Selecting a row sends
 * its action through SetBehavior and UpdateData1 to the controls; changing the mode, the effect or
 * a location radio sends the settings back through UpdateData and GetBehavior. Check marks leave
 * m_working alone and are read only on OK, when the object's list is rebuilt.
 */
#include "actions/CActOpenMultiPwDlg.h"

#include "actions/ActionChoices.h"
#include "actions/CClosePopupWindowBehavior.h"
#include "actions/COpenPopupWindowBehavior.h"
#include "wxWidgetsEx/wxCheckedListCtrl.h"
#include "wxWidgetsEx/wxTextFieldValidator.h"
#include "wxWidgetsEx/wxTicTacToeMIDletCtrl.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(CActOpenMultiPwDlg, wxDialog);

CActOpenMultiPwDlg::CActOpenMultiPwDlg(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                       const wxSize& size, long style)
{
    Init();
    Create(parent, id, pos, size, style);
}

void CActOpenMultiPwDlg::Init()
{
    m_nDuration = 2;
    m_nFlyFrom = TTT_TOP_LEFT;
    m_nIsPosition = 0;
    m_nPosition = TTT_CENTRE;
    // -1 means no row has been selected yet; UpdateData then writes nothing unless "Apply All" is
    // on.
    m_nSelectedRow = -1;
    m_bApplyAll = false;
    m_working.clear();
}

bool CActOpenMultiPwDlg::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                const wxSize& size, long style)
{
    return CreateDialog(parent, id, _("Open Popupwindow"), pos, size, style);
}

void CActOpenMultiPwDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 0, wxALL, 5);
    const int cell = wxALIGN_CENTER_VERTICAL | wxALL;

    auto* column = new wxBoxSizer(wxVERTICAL);
    row->Add(column, 0, wxEXPAND | wxALL, 5);
    m_pList = new wxCheckedListCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                    wxLC_REPORT | wxLC_SINGLE_SEL);
    m_pList->AppendColumn(_("Name"), wxLIST_FORMAT_LEFT, 200);
    m_pList->SetMinSize(wxSize(200, 220));
    m_pList->Bind(wxEVT_LIST_ITEM_CHECKED, &CActOpenMultiPwDlg::OnChecked, this);
    m_pList->Bind(wxEVT_LIST_ITEM_UNCHECKED, &CActOpenMultiPwDlg::OnUnChecked, this);
    m_pList->Bind(wxEVT_LIST_ITEM_SELECTED, &CActOpenMultiPwDlg::OnSelected, this);
    column->Add(m_pList, 1, wxEXPAND | wxALL, 5);
    m_pSelectAll = new wxCheckBox(this, wxID_ANY, _("Select All"), wxDefaultPosition,
                                  wxDefaultSize, 0, wxDefaultValidator, "check");
    m_pSelectAll->Bind(wxEVT_CHECKBOX, &CActOpenMultiPwDlg::OnSelectAll, this);
    column->Add(m_pSelectAll, 0, wxALL, 5);

    auto* grid = new wxFlexGridSizer(2, 0, 0);
    row->Add(grid, 0, wxALL, 5);
    auto label = [this](const wxString& text) { return new wxStaticText(this, wxID_STATIC, text); };

    const PopupEffectControls effects = AddPopupEffectRows(this, grid, wxDefaultSize, false);
    m_pMode = effects.m_pMode;
    m_pEffect = effects.m_pEffect;
    m_pFlyFrom = effects.m_pFlyFrom;
    m_pDuration = effects.m_pDuration;
    m_pMode->Bind(wxEVT_CHOICE, &CActOpenMultiPwDlg::OnDisplayModeChoice, this);
    m_pEffect->Bind(wxEVT_CHOICE, &CActOpenMultiPwDlg::OnTranEffectChoice, this);

    m_pLocationLabel = label(_("Location:"));
    grid->Add(m_pLocationLabel, 0, cell, 5);
    auto* location = new wxBoxSizer(wxVERTICAL);
    grid->Add(location, 0, cell, 0);
    m_pXY = new wxRadioButton(this, wxID_ANY, _("XY Coordinates"), wxDefaultPosition,
                              wxDefaultSize, wxRB_GROUP);
    m_pXY->SetValue(true);
    m_pXY->Bind(wxEVT_RADIOBUTTON, &CActOpenMultiPwDlg::OnXYRadioButton, this);
    location->Add(m_pXY, 0, wxALL, 5);
    auto* targetRow = new wxBoxSizer(wxHORIZONTAL);
    location->Add(targetRow, 0, 0, 0);
    m_pTarget = new wxRadioButton(this, wxID_ANY, _("Target Azimuth"));
    m_pTarget->Bind(wxEVT_RADIOBUTTON, &CActOpenMultiPwDlg::OnTargetRadioButton, this);
    targetRow->Add(m_pTarget, 0, cell, 5);
    m_pLocation = new wxTicTacToeMIDletCtrl(this, true);
    m_pLocation->m_nSelected = TTT_CENTRE;
    // The cell picker belongs to "Target Azimuth"; it starts disabled because the XY radio is
    // preselected.
    m_pLocation->Enable(false);
    targetRow->Add(m_pLocation, 0, cell, 0);
    m_pAround = new wxRadioButton(this, wxID_ANY, _("Around Component"));
    // Offered only for the mouse-over mode; UpdateData1 and OnDisplayModeChoice enable it when
    // mode item 1 is selected.
    m_pAround->Enable(false);
    m_pAround->Bind(wxEVT_RADIOBUTTON, &CActOpenMultiPwDlg::OnAroundRadioButton, this);
    location->Add(m_pAround, 0, wxALL, 5);
    m_pApplyAll = new wxCheckBox(this, wxID_ANY, _("Apply All"));
    m_pApplyAll->Bind(wxEVT_CHECKBOX, &CActOpenMultiPwDlg::OnApplyAll, this);
    location->Add(m_pApplyAll, 0, wxALL, 20);

    AddOkCancel(top)->Bind(wxEVT_BUTTON, &CActOpenMultiPwDlg::OnOK, this);
}

// Compares with the translated texts, so an action's category and name have to be in the current
// language to match. Open actions do not match in close mode, nor close actions in open mode,
// which keeps them out of the edits.
bool CActOpenMultiPwDlg::IsOfKind(const CBehavior& behavior) const
{
    const wxString name = m_nCloseMode ? _("Close Popupwindow") : _("Open Popupwindow");
    return behavior.Category == _("Window") && behavior.ActionName == name;
}

// A window can have several matching actions, for instance a click and a hover one. A selected row
// then edits just the first of them, while "Apply All" reaches the others too.
CBehavior* CActOpenMultiPwDlg::FindBehaviors(const wxString& windowName) const
{
    for (const auto& behavior : m_working)
    {
        if (behavior && IsOfKind(*behavior) && behavior->GetName() == windowName)
            return behavior.get();
    }
    return nullptr;
}

void CActOpenMultiPwDlg::SetArrBehaviors(CBehaviorArray* list)
{
    m_pObjectList = list;
    // Cloning only into an empty set keeps a second call from doubling the actions or overwriting
    // edits already made.
    if (m_working.empty())
    {
        for (const auto& behavior : *list)
            m_working.push_back(behavior->Clone());
    }
    for (const wxString& name : m_arrPopupWindowNames)
    {
        if (FindBehaviors(name))
            continue;
        std::unique_ptr<CPopupWindowBehavior> popup;
        if (m_nCloseMode)
            popup = std::make_unique<CClosePopupWindowBehavior>();
        else
        {
            auto open = std::make_unique<COpenPopupWindowBehavior>();
            open->IsPosition = 0;
            // Reads the picker, so the controls must have been created before SetArrBehaviors is
            // called.
            open->Position = m_pLocation->m_nSelected;
            popup = std::move(open);
        }
        popup->SetWindowName(name);
        popup->Mode = DisplayModeLabels()[0];
        popup->Effect = PopupEffectLabels()[0];
        popup->Duration = 2;
        popup->FlyFrom = m_pFlyFrom->m_nSelected;
        m_working.push_back(std::move(popup));
    }
}

void CActOpenMultiPwDlg::InitDialog()
{
    m_pList->DeleteAllItems();
    for (size_t i = 0; i < m_arrPopupWindowNames.size(); ++i)
    {
        const long row = m_pList->InsertItem(static_cast<long>(i), m_arrPopupWindowNames[i]);
        m_pList->SetItemData(row, static_cast<long>(i));
        // A row is checked when its window has a working action. After SetArrBehaviors that is
        // true of every named window, which is why "Select All" can simply be set below.
        m_pList->Check(row, FindBehaviors(m_arrPopupWindowNames[i]) != nullptr);
    }
    m_pSelectAll->SetValue(true);
    // Each matching action is loaded in turn, so the last one is what the controls show at first.
    // No row counts as selected by this.
    for (const auto& behavior : m_working)
    {
        if (IsOfKind(*behavior))
            SetBehavior(behavior.get());
    }
    UpdateData1();
}

void CActOpenMultiPwDlg::SetBehavior(CBehavior* behavior)
{
    const auto* popup = static_cast<const CPopupWindowBehavior*>(behavior);
    m_strWindow = popup->GetName();
    m_strMode = popup->Mode;
    m_strEffect = popup->Effect;
    m_nDuration = popup->Duration;
    m_nFlyFrom = popup->FlyFrom;
    // Only open actions carry a location; in close mode the location members keep their values.
    if (!m_nCloseMode)
    {
        if (const auto* open = dynamic_cast<const COpenPopupWindowBehavior*>(behavior))
        {
            m_nIsPosition = open->IsPosition;
            m_nPosition = open->Position;
        }
    }
    UpdateData1();
}

// Copies the loaded members to the controls in a fixed order: mode, effect, the controls that
// depend on the effect, location, and last the trimming of the effect list by mode. A mode or
// effect text that is empty or not in its list falls back to item 0.
void CActOpenMultiPwDlg::UpdateData1()
{
    if (m_strMode.empty() || !SelectLabel(m_pMode, m_strMode))
        m_pMode->SetSelection(0);
    const bool mouseOver = m_pMode->GetSelection() == 1;
    m_pAround->Enable(mouseOver);

    // The full list first, so a stored moving effect is found before the mode trims it.
    FitEffectsToMode(m_pEffect, false);
    if (m_strEffect.empty() || !SelectLabel(m_pEffect, m_strEffect))
        m_pEffect->SetSelection(0);
    // Effect item 0 disables both fields, items 1 and 2 enable just the duration, and from item 3
    // on the direction is enabled too.
    m_pFlyFrom->Enable(m_pEffect->GetSelection() > 2);
    m_pDuration->Enable(m_pEffect->GetSelection() > 0);
    // A disabled picker shows its resting cell instead of the stored one, so a direction the
    // effect does not use is not displayed.
    m_pFlyFrom->m_nSelected = m_pFlyFrom->IsEnabled() ? m_nFlyFrom : TTT_TOP_LEFT;
    m_pFlyFrom->Refresh();
    m_pDuration->ChangeValue(wxString::Format("%d", m_nDuration));

    if (m_nIsPosition == 1)
        m_pTarget->SetValue(true);
    else if (m_nIsPosition == 2)
        m_pAround->SetValue(true);
    else
        m_pXY->SetValue(true);
    m_pLocation->Enable(m_nIsPosition == 1);
    // The stored cell appears only for location kind 1; with kind 0 or 2 the picker rests on the
    // centre.
    m_pLocation->m_nSelected = m_pLocation->IsEnabled() ? m_nPosition : TTT_CENTRE;
    m_pLocation->Refresh();

    FitEffectsToMode(m_pEffect, mouseOver);
    // Catches a stored kind 2 on an action that is not in mouse-over mode: "Around Component" was
    // set a few steps above, is disabled in this mode, and gives way to XY.
    if (!mouseOver && m_pAround->GetValue())
        m_pXY->SetValue(true);

    const bool closeMode = m_nCloseMode != 0;
    SetTitle(closeMode ? _("Close Multi Popupwindows") : _("Open Multi Popupwindows"));
    for (wxWindow* control : std::initializer_list<wxWindow*>{m_pLocationLabel, m_pXY, m_pTarget,
                                                              m_pAround, m_pLocation})
        control->Show(!closeMode);
    TransferDataToWindow();
}

void CActOpenMultiPwDlg::GetBehavior(CBehavior& behavior)
{
    auto& popup = static_cast<CPopupWindowBehavior&>(behavior);
    popup.SetWindowName(popup.Name);
    const wxString mode = SelectedLabel(m_pMode, DisplayModeLabels());
    const wxString effect = SelectedLabel(m_pEffect, PopupEffectLabels());
    // In open mode an empty label leaves the action's stored text as it was; in close mode it is
    // written as it is.
    if (m_nCloseMode || !mode.empty())
        popup.Mode = mode;
    if (m_nCloseMode || !effect.empty())
        popup.Effect = effect;
    popup.FlyFrom = m_pFlyFrom->m_nSelected;
    popup.Duration = DecimalOrMinusOne(m_pDuration->GetValue());
    if (m_nCloseMode)
        return;
    if (auto* open = dynamic_cast<COpenPopupWindowBehavior*>(&behavior))
    {
        // The same codes UpdateData1 reads: 1 for the target cell, 2 for around the component, 0
        // for XY coordinates.
        open->IsPosition = m_pTarget->GetValue() ? 1 : m_pAround->GetValue() ? 2 : 0;
        open->Position = m_pLocation->m_nSelected;
    }
}

void CActOpenMultiPwDlg::GetAllBehaviors()
{
    for (const auto& behavior : m_working)
    {
        if (IsOfKind(*behavior))
            GetBehavior(*behavior);
    }
}

void CActOpenMultiPwDlg::UpdateData()
{
    if (m_bApplyAll)
    {
        GetAllBehaviors();
        return;
    }
    // The row doubles as an index into the window names, so -1 or a row past the end must stop
    // here.
    if (m_nSelectedRow < 0 || m_nSelectedRow >= static_cast<long>(m_arrPopupWindowNames.size()))
        return;
    if (CBehavior* behavior = FindBehaviors(m_arrPopupWindowNames[m_nSelectedRow]))
        GetBehavior(*behavior);
}

void CActOpenMultiPwDlg::OnSelected(wxListEvent& event)
{
    // Remembered before the lookup, because later control changes go to this row through
    // UpdateData.
    m_nSelectedRow = event.GetIndex();
    if (m_nSelectedRow < 0 || m_nSelectedRow >= static_cast<long>(m_arrPopupWindowNames.size()))
        return;
    if (CBehavior* behavior = FindBehaviors(m_arrPopupWindowNames[m_nSelectedRow]))
        SetBehavior(behavior);
}

void CActOpenMultiPwDlg::OnChecked(wxListEvent&)
{
    bool all = true;
    for (long row = 0; row < m_pList->GetItemCount(); ++row)
        all = all && m_pList->IsChecked(row);
    // Setting the box from code sends no checkbox event, so OnSelectAll does not run and the rows
    // keep their marks. One unchecked row is enough to clear it.
    m_pSelectAll->SetValue(all);
}

void CActOpenMultiPwDlg::OnUnChecked(wxListEvent&)
{
    m_pSelectAll->SetValue(false);
}

void CActOpenMultiPwDlg::OnSelectAll(wxCommandEvent&)
{
    const bool checked = m_pSelectAll->GetValue();
    for (long row = 0; row < m_pList->GetItemCount(); ++row)
        m_pList->Check(row, checked);
}

void CActOpenMultiPwDlg::OnDisplayModeChoice(wxCommandEvent&)
{
    const bool mouseOver = m_pMode->GetSelection() == 1;
    // The list is fitted first, because the direction picker below depends on the effect that is
    // selected afterwards.
    FitEffectsToMode(m_pEffect, mouseOver);
    if (!mouseOver)
        m_pXY->SetValue(true);
    m_pAround->Enable(mouseOver);
    EnablePicker(m_pFlyFrom, m_pEffect->GetSelection() > 2, TTT_TOP_LEFT);
    UpdateData();
}

void CActOpenMultiPwDlg::OnTranEffectChoice(wxCommandEvent&)
{
    ApplyEffectRules(m_pEffect, m_pFlyFrom, m_pDuration);
    UpdateData();
}

void CActOpenMultiPwDlg::OnXYRadioButton(wxCommandEvent&)
{
    EnablePicker(m_pLocation, false, TTT_CENTRE);
    UpdateData();
}

void CActOpenMultiPwDlg::OnTargetRadioButton(wxCommandEvent&)
{
    EnablePicker(m_pLocation, m_pTarget->GetValue(), TTT_CENTRE);
    UpdateData();
}

void CActOpenMultiPwDlg::OnAroundRadioButton(wxCommandEvent&)
{
    m_nIsPosition = 2;
    EnablePicker(m_pLocation, false, TTT_CENTRE);
    UpdateData();
}

void CActOpenMultiPwDlg::OnApplyAll(wxCommandEvent&)
{
    m_bApplyAll = m_pApplyAll->GetValue();
    // Ticking the box spreads the shown settings over all matching actions at once; from then on
    // UpdateData does the same after each change.
    GetAllBehaviors();
}

void CActOpenMultiPwDlg::OnOK(wxCommandEvent&)
{
    // A refused duration keeps the dialog open before any action or the object's list has been
    // touched.
    if (!m_pDuration->GetValidator()->Validate(this))
        return;
    // The settings on screen count, even when no handler has written them yet.
    UpdateData();
    if (m_pObjectList)
    {
        const wxString kindName = m_nCloseMode ? _("Close Popupwindow") : _("Open Popupwindow");
        CBehaviorArray& list = *m_pObjectList;
        list.clear();
        for (auto& behavior : m_working)
        {
            // Actions of other names go back first, in their old order. Moving them out leaves
            // null entries in m_working, which is why the loop further down tests each pointer.
            // With open A, another action and open B in the set and B unchecked, the new list is
            // the other action followed by open A.
            if (behavior->ActionName != kindName)
                list.push_back(std::move(behavior));
        }
        // Every action a checked window has stays, a click and a hover one alike.
        for (long row = 0; row < m_pList->GetItemCount(); ++row)
        {
            if (!m_pList->IsChecked(row))
                continue;
            const wxString window = m_pList->GetItemText(row);
            for (auto& behavior : m_working)
            {
                if (behavior && IsOfKind(*behavior) && behavior->GetName() == window)
                    list.push_back(std::move(behavior));
            }
        }
    }
    // What is left now are null entries and the actions of unchecked windows; clearing deletes the
    // latter, so unchecking a row removes its actions from the object.
    m_working.clear();
    Finish(wxID_OK);
}
