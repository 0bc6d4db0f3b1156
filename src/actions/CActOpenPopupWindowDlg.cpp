/*
 * Edits one action that opens a popup window or, when m_bOpen is false, shows and hides it, and
 * can create that window on the way. SetBehavior only fills members; InitDialog puts them on the
 * controls, so it has to come second. ShowTarget swaps the size, position and colour fields
 * between an existing window's values and those typed for a new one. OnOK validates, adds the
 * prepared window to the project if one is wanted, and closes; GetBehavior then reads the controls
 * and the strings that OnOK transferred.
 */
#include "actions/CActOpenPopupWindowDlg.h"

#include "actions/ActionChoices.h"
#include "actions/COpenPopupWindowBehavior.h"
#include "actions/CShowHidePopupWindowBehavior.h"
#include "app/QuillmereFrm.h"
#include "dialogs/wxGPMessageBoxDlg.h"
#include "model/CPopupWindowModel.h"
#include "model/CPopupWindowSetModel.h"
#include "model/CWidget.h"
#include "model/QuillmereDoc.h"
#include "panels/CNewPopupWindowDlg.h"
#include "panels/CPopupWindowListPage.h"
#include "panels/CResourceListPanel.h"
#include "prefs/SettingDlgSupport.h"
#include "wxWidgetsEx/FieldWidth.h"
#include "wxWidgetsEx/wxColourPicker.h"
#include "wxWidgetsEx/wxColourValidator.h"
#include "wxWidgetsEx/wxTicTacToeMIDletCtrl.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

wxIMPLEMENT_DYNAMIC_CLASS(CActOpenPopupWindowDlg, wxDialog);

namespace
{
int Message(const wxString& text)
{
    return wxGPMessageBox(text, _("Lumidrax Quillmere"), wxOK | wxICON_INFORMATION);
}

} // namespace

CActOpenPopupWindowDlg::CActOpenPopupWindowDlg()
{
    Init();
}

// m_bOpen is set in the initializer list because Create already needs it to choose the caption.
CActOpenPopupWindowDlg::CActOpenPopupWindowDlg(wxWindow* parent, bool open, wxWindowID id,
                                               const wxPoint& pos, const wxSize& size, long style)
    : m_bOpen(open)
{
    Init();
    Create(parent, id, pos, size, style);
}

// Defined here, where CPopupWindowModel is a complete type, as its unique_ptr needs for deletion.
// A prepared window that was not handed to the project is deleted with the dialog.
CActOpenPopupWindowDlg::~CActOpenPopupWindowDlg() = default;

void CActOpenPopupWindowDlg::Init()
{
    m_nDuration = 2;
    m_nFlyFrom = TTT_TOP_LEFT;
    m_nLocationKind = 0;
    m_nLocationCell = TTT_CENTRE;
    m_bHideOnLeave = false;
    // The model for a possible new window exists from the start, so its name can be proposed in
    // the name field. It stays outside the project until NewPopupWindow adds it.
    m_pPrepared = std::make_unique<CPopupWindowModel>();
    if (const QuillmereDoc* doc = QuillmereDoc::GetCurrent())
    {
        // Initialize is repeated for as long as the project already uses the model's name, so the
        // proposed name is free at this moment. The user can still change it, hence the second
        // check in NewWindowFault.
        while (doc->GlobalHaveSpecifyName(m_pPrepared->GetName(), nullptr))
            m_pPrepared->Initialize();
    }
    m_strNewName = m_pPrepared->GetName();
    m_clrNew = wxColour(255, 255, 255, 255);
}

bool CActOpenPopupWindowDlg::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                    const wxSize& size, long style)
{
    const wxString caption = m_bOpen ? _("Open Popupwindow") : _("Show/Hide Popupwindow");
    return CreateDialog(parent, id, caption, pos, size, style);
}

void CActOpenPopupWindowDlg::CreateControls()
{
    m_bCreateNew = false;
    // Kept as text because the fields' validators exchange strings; NewPopupWindow turns them into
    // numbers.
    m_strWidth = "400";
    m_strHeight = "300";
    m_strX = "0";
    m_strY = "0";

    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    const int cell = wxALIGN_CENTER_VERTICAL | wxALL;
    auto label = [this](const wxString& text) { return new wxStaticText(this, wxID_STATIC, text); };

    auto* target = new wxFlexGridSizer(2, 0, 0);
    top->Add(target, 0, wxALL, 5);
    // Starts the first radio group, new against existing window. The validator ties the button to
    // m_bCreateNew, so that flag follows the screen only when data is transferred, not on the
    // click itself.
    m_pNewRadio = new wxRadioButton(this, wxID_ANY, "New PopupWindow", wxDefaultPosition,
                                    wxDefaultSize, wxRB_GROUP, wxGenericValidator(&m_bCreateNew));
    m_pNewRadio->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) {
        EnableCtrl(true);
        ShowTarget();
    });
    target->Add(m_pNewRadio, 0, cell, 5);
    m_pName = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                             wxGenericValidator(&m_strNewName));
    target->Add(m_pName, 0, cell, 5);
    // Takes the dialog's own title as its label, so the caption must be set before the controls
    // are built.
    m_pExistingRadio = new wxRadioButton(this, wxID_ANY, GetTitle());
    m_pExistingRadio->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) {
        EnableCtrl(false);
        ShowTarget();
    });
    target->Add(m_pExistingRadio, 0, cell, 5);
    m_pWindows = new wxChoice(this, wxID_ANY);
    // Picking another window changes only what the fields display; no model is written.
    m_pWindows->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { ShowTarget(); });
    target->Add(m_pWindows, 0, cell, 5);

    auto* look = new wxFlexGridSizer(4, 0, 0);
    top->Add(look, 0, wxALL, 5);
    look->Add(label(_("Background Color:")), 0, cell, 5);
    m_pColour = new wxColourPicker(this, wxID_ANY, true, *wxWHITE, wxColourValidator(&m_clrNew),
                                   wxSize(25, 25));
    look->Add(m_pColour, 0, cell, 5);
    look->AddSpacer(0);
    look->AddSpacer(0);
    look->Add(label(_("Size:        Width:")), 0, cell, 5);
    m_pWidth = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                              SettingDlgSupport::RefusingNumber(_("Width:"),
                                                                wxNumberFieldValidator::WHOLE,
                                                                &m_strWidth));
    look->Add(m_pWidth, 0, cell, 5);
    look->Add(label(_("Height:")), 0, cell, 5);
    m_pHeight = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                               0,
                               SettingDlgSupport::RefusingNumber(
                                   _("Height:"), wxNumberFieldValidator::WHOLE, &m_strHeight));
    look->Add(m_pHeight, 0, cell, 5);

    auto* show = new wxFlexGridSizer(2, 0, 0);
    top->Add(show, 0, wxALL, 5);
    const PopupEffectControls effects =
        AddPopupEffectRows(this, show, wxDefaultSize, false);
    m_pMode = effects.m_pMode;
    m_pEffect = effects.m_pEffect;
    m_pFlyFrom = effects.m_pFlyFrom;
    m_pDuration = effects.m_pDuration;
    m_pMode->Bind(wxEVT_CHOICE, &CActOpenPopupWindowDlg::OnModeChanged, this);
    m_pEffect->Bind(wxEVT_CHOICE, &CActOpenPopupWindowDlg::OnEffectChanged, this);

    show->Add(label(_("Location:")), 0, cell, 5);
    auto* coordinates = new wxBoxSizer(wxHORIZONTAL);
    show->Add(coordinates, 0, cell, 0);
    // A second wxRB_GROUP separates the three location buttons from the new/existing pair; without
    // it, choosing a location would clear the choice of window.
    m_pCoordinates = new wxRadioButton(this, wxID_ANY, _("Specified Coordinates:"),
                                       wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_pCoordinates->SetValue(true);
    coordinates->Add(m_pCoordinates, 0, cell, 5);
    coordinates->Add(label(_("X:")), 0, cell, 5);
    m_pX = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(40, -1), 0,
                          SettingDlgSupport::RefusingNumber(_("X:"), wxNumberFieldValidator::WHOLE,
                                                            &m_strX));
    FieldWidth::ShowWhole(m_pX, {FieldWidth::kWidestWhole});
    coordinates->Add(m_pX, 0, cell, 5);
    coordinates->Add(label(_("Y:")), 0, cell, 5);
    m_pY = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(40, -1), 0,
                          SettingDlgSupport::RefusingNumber(_("Y:"), wxNumberFieldValidator::WHOLE,
                                                            &m_strY));
    FieldWidth::ShowWhole(m_pY, {FieldWidth::kWidestWhole});
    coordinates->Add(m_pY, 0, cell, 5);

    show->AddSpacer(0);
    auto* azimuth = new wxBoxSizer(wxHORIZONTAL);
    show->Add(azimuth, 0, cell, 0);
    m_pAzimuth = new wxRadioButton(this, wxID_ANY, _("Target Azimuth"));
    azimuth->Add(m_pAzimuth, 0, cell, 5);
    m_pLocation = new wxTicTacToeMIDletCtrl(this, true);
    m_pLocation->m_nSelected = TTT_CENTRE;
    m_pLocation->Enable(false);
    azimuth->Add(m_pLocation, 0, cell, 5);

    show->AddSpacer(0);
    m_pAround = new wxRadioButton(this, wxID_ANY, _("Around Component"));
    show->Add(m_pAround, 0, cell, 5);
    for (wxRadioButton* radio : {m_pCoordinates, m_pAzimuth, m_pAround})
        radio->Bind(wxEVT_RADIOBUTTON, &CActOpenPopupWindowDlg::OnLocationChanged, this);

    m_pHide = new wxCheckBox(this, wxID_ANY, _("Hide Popup Window Immediately on Mouse Leave"));
    // ApplyRules enables the box when it applies.
    m_pHide->Enable(false);
    top->Add(m_pHide, 0, wxALL, 5);

    AddOkCancel(top)->Bind(wxEVT_BUTTON, &CActOpenPopupWindowDlg::OnOK, this);
}

// Relies on mouse-over being item 1 of the mode list; reordering that list would break the rules
// built on this.
bool CActOpenPopupWindowDlg::IsMouseOver() const
{
    return m_pMode->GetSelection() == 1;
}

// These fields describe a window, not the action. They are open for a new window and only display
// the values of an existing one.
void CActOpenPopupWindowDlg::EnableCtrl(bool enable)
{
    for (wxWindow* control : std::initializer_list<wxWindow*>{m_pColour, m_pWidth, m_pHeight,
                                                              m_pX, m_pY})
        control->Enable(enable);
}

// Brings the dependent controls in line with the present effect, mode and location. It reads
// nothing but controls and m_bOpen, so it can run after any change, and InitDialog uses it too.
void CActOpenPopupWindowDlg::ApplyRules()
{
    ApplyEffectRules(m_pEffect, m_pFlyFrom, m_pDuration);
    EnablePicker(m_pLocation, m_pAzimuth->GetValue(), TTT_CENTRE);
    // An open action never gets the hide option; a show/hide action gets it with mode item 1 only.
    // Otherwise the box is also cleared, so that GetBehavior stores false and not a leftover tick.
    const bool hideable = !m_bOpen && IsMouseOver();
    m_pHide->Enable(hideable);
    if (!hideable)
        m_pHide->SetValue(false);
}

void CActOpenPopupWindowDlg::OnModeChanged(wxCommandEvent&)
{
    // The effect list is fitted before ApplyRules, which works from the effect left selected.
    FitEffectsToMode(m_pEffect, IsMouseOver());
    // Leaving mouse-over mode goes back to coordinates whichever location was chosen, and
    // ApplyRules then disables the cell picker.
    if (!IsMouseOver())
        m_pCoordinates->SetValue(true);
    ApplyRules();
}

void CActOpenPopupWindowDlg::OnEffectChanged(wxCommandEvent&)
{
    ApplyRules();
}

void CActOpenPopupWindowDlg::OnLocationChanged(wxCommandEvent&)
{
    ApplyRules();
}

void CActOpenPopupWindowDlg::InitDialog()
{
    // Filled only once, so that running InitDialog again does not list the windows twice.
    if (m_pWindows->IsEmpty())
        m_pWindows->Append(m_arrPopupWindowNames);
    // With no window in the project, a new one is the only possible target.
    m_bCreateNew = m_arrPopupWindowNames.empty();
    (m_bCreateNew ? m_pNewRadio : m_pExistingRadio)->SetValue(true);

    // A window that left the project falls back to the first one.
    if (m_strWindow.empty() || !m_pWindows->SetStringSelection(m_strWindow))
        m_pWindows->SetSelection(m_pWindows->IsEmpty() ? wxNOT_FOUND : 0);
    // The whole effect list is needed while the stored effect is looked up. Trimming it by mode
    // has to wait until the mode and the effect are both selected, further down.
    FitEffectsToMode(m_pEffect, false);
    if (m_strMode.empty() || !SelectLabel(m_pMode, m_strMode))
        m_pMode->SetSelection(0);
    if (m_strEffect.empty() || !SelectLabel(m_pEffect, m_strEffect))
        m_pEffect->SetSelection(0);

    // Indexed by the stored location kind: 0 coordinates, 1 azimuth, 2 around the component. Any
    // other number leaves the buttons as they are.
    wxRadioButton* const location[] = {m_pCoordinates, m_pAzimuth, m_pAround};
    if (m_nLocationKind >= 0 && m_nLocationKind <= 2)
        location[m_nLocationKind]->SetValue(true);
    FitEffectsToMode(m_pEffect, IsMouseOver());
    // A stored kind 2 without mouse-over falls back to coordinates; kinds 0 and 1 stay.
    if (!IsMouseOver() && m_pAround->GetValue())
        m_pCoordinates->SetValue(true);

    // Must come before the stored cells are shown, because whether each picker is enabled decides
    // between the stored cell and the resting one. A saved direction is therefore not displayed
    // for an effect that has none.
    ApplyRules();
    m_pFlyFrom->m_nSelected = m_pFlyFrom->IsEnabled() ? m_nFlyFrom : TTT_TOP_LEFT;
    m_pLocation->m_nSelected = m_pLocation->IsEnabled() ? m_nLocationCell : TTT_CENTRE;
    m_pHide->SetValue(m_pHide->IsEnabled() && m_bHideOnLeave);
    m_pFlyFrom->Refresh();
    m_pLocation->Refresh();
    m_pDuration->ChangeValue(wxString::Format("%d", m_nDuration));

    EnableCtrl(m_bCreateNew);
    // Puts the new window's strings into the fields first, so that ShowTarget finds them there to
    // set aside when an existing window is the target.
    TransferDataToWindow();
    // ShowTarget saves the fields only while nothing is set aside, so a leftover from an earlier
    // run would block saving the fresh values.
    m_stashedNew.reset();
    ShowTarget();
}

// Returns null while a new window is the target or no document is open. The result belongs to the
// document's window set and must not be deleted.
const CPopupWindowModel* CActOpenPopupWindowDlg::TargetWindow() const
{
    const QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc || !m_pExistingRadio->GetValue())
        return nullptr;
    return doc->m_pPopupWindowSetModel->FindPopupWindow(m_pWindows->GetStringSelection());
}

void CActOpenPopupWindowDlg::FillWindowFields(const wxString& width, const wxString& height,
                                              const wxString& x, const wxString& y,
                                              const wxColour& colour)
{
    m_pWidth->ChangeValue(width);
    m_pHeight->ChangeValue(height);
    m_pX->ChangeValue(x);
    m_pY->ChangeValue(y);
    m_pColour->ChangeColour(colour);
}

void CActOpenPopupWindowDlg::ShowTarget()
{
    if (const CPopupWindowModel* window = TargetWindow())
    {
        // Saved on the first switch to an existing window and not again while moving between
        // existing ones. With 400 x 300 typed, choosing a 200 x 100 window and then another still
        // keeps 400 x 300 aside, and going back to the new window restores it.
        if (!m_stashedNew)
            m_stashedNew = NewWindowFields{m_pWidth->GetValue(), m_pHeight->GetValue(),
                                           m_pX->GetValue(), m_pY->GetValue(),
                                           m_pColour->GetColour()};
        auto number = [](int value) { return wxString::Format("%d", value); };
        FillWindowFields(number(window->m_nWinWidth), number(window->m_nWinHeight),
                         number(window->m_nX), number(window->m_nY), window->m_clrBg);
    }
    else if (m_stashedNew)
    {
        FillWindowFields(m_stashedNew->m_strWidth, m_stashedNew->m_strHeight,
                         m_stashedNew->m_strX, m_stashedNew->m_strY, m_stashedNew->m_clrBg);
        // Emptied after restoring, so the next switch saves whatever has been typed by then.
        m_stashedNew.reset();
    }
}

void CActOpenPopupWindowDlg::SetBehavior(CBehavior* behavior)
{
    const auto* popup = static_cast<const CPopupWindowBehavior*>(behavior);
    m_strWindow = popup->GetName();
    m_strMode = popup->Mode;
    m_strEffect = popup->Effect;
    m_nDuration = popup->Duration;
    m_nFlyFrom = popup->FlyFrom;
    if (m_bOpen)
    {
        // The cast goes by m_bOpen alone, so the flag has to match the kind of action passed in;
        // GetBehavior depends on the same match.
        const auto* open = static_cast<const COpenPopupWindowBehavior*>(behavior);
        m_nLocationKind = open->IsPosition;
        m_nLocationCell = open->Position;
    }
    else
    {
        const auto* toggle = static_cast<const CShowHidePopupWindowBehavior*>(behavior);
        m_nLocationKind = toggle->IsPosition;
        m_nLocationCell = toggle->Position;
        m_bHideOnLeave = toggle->HideMouseLeave;
    }
}

void CActOpenPopupWindowDlg::GetBehavior(CBehavior& behavior)
{
    auto& popup = static_cast<CPopupWindowBehavior&>(behavior);
    // m_bCreateNew and m_strNewName are as fresh as the last transfer from the controls, which
    // OnOK performs before closing.
    popup.SetWindowName(m_bCreateNew ? m_strNewName : m_pWindows->GetStringSelection());
    popup.Mode = SelectedLabel(m_pMode, DisplayModeLabels());
    popup.Effect = SelectedLabel(m_pEffect, PopupEffectLabels());
    popup.Duration = DecimalOrMinusOne(m_pDuration->GetValue());
    popup.FlyFrom = m_pFlyFrom->m_nSelected;
    // Gives the same codes that InitDialog uses as an index into the location buttons.
    const int kind = m_pAzimuth->GetValue() ? 1 : m_pAround->GetValue() ? 2 : 0;
    if (m_bOpen)
    {
        auto& open = static_cast<COpenPopupWindowBehavior&>(behavior);
        open.IsPosition = kind;
        open.Position = m_pLocation->m_nSelected;
    }
    else
    {
        auto& toggle = static_cast<CShowHidePopupWindowBehavior&>(behavior);
        toggle.IsPosition = kind;
        toggle.Position = m_pLocation->m_nSelected;
        toggle.HideMouseLeave = m_pHide->GetValue();
    }
}

// Returns the message for the first problem found, or an empty string if there is none. It judges
// the member strings, not the fields, so the data must have been transferred first.
wxString CActOpenPopupWindowDlg::NewWindowFault() const
{
    if (!CWidget::IsValidName(m_strNewName))
        return _("A name must not contain a path separator or \"..\".");
    const QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (doc && doc->GlobalHaveSpecifyName(m_strNewName, nullptr))
        return wxString::Format(_("The name \"%s\" is already used in the project."),
                                m_strNewName);
    return CNewPopupWindowDlg::SizeFault(m_strWidth, m_strHeight);
}

void CActOpenPopupWindowDlg::OnOK(wxCommandEvent&)
{
    if (!TransferDataFromWindow() || m_strNewName.empty())
    {
        Message(_("You must type a name."));
        return;
    }
    // The duration belongs to the action, so it is checked for new and existing windows alike.
    if (!m_pDuration->GetValidator()->Validate(this))
        return;
    if (m_bCreateNew)
    {
        // The new window's numbers are judged only when there is one to make.
        for (wxWindow* field : {m_pWidth, m_pHeight, m_pX, m_pY})
            if (!field->GetValidator()->Validate(this))
                return;
        TransferDataFromWindow();
        // The project is touched only after this check, so a refused name or size leaves it
        // unchanged and the dialog open for correction.
        const wxString fault = NewWindowFault();
        if (!fault.empty())
        {
            Message(fault);
            return;
        }
        NewPopupWindow();
    }
    else
        m_pPrepared.reset();
    // Reached only when every check has passed and a new window, if wanted, has been made, so the
    // name GetBehavior stores refers to it.
    Finish(wxID_OK);
}

// Fills the prepared model from the checked strings and hands it to the project. It needs
// m_pPrepared to be set and works once per dialog, since the pointer is given away here.
void CActOpenPopupWindowDlg::NewPopupWindow()
{
    CPopupWindowModel& window = *m_pPrepared;
    window.m_strName = m_strNewName;
    window.m_clrBg = m_clrNew;
    window.m_nX = wxAtoi(m_strX);
    window.m_nY = wxAtoi(m_strY);
    window.m_nWinWidth = CNewPopupWindowDlg::FieldValue(m_strWidth);
    window.m_nWinHeight = CNewPopupWindowDlg::FieldValue(m_strHeight);

    // The new window starts with a fully transparent 32-bit snapshot of its own size.
    wxBitmap background(window.m_nWinWidth, window.m_nWinHeight, 32);
    background.UseAlpha();
    {
        // The inner block ends the drawing before the bitmap is stored in the model: the graphics
        // context is destroyed first, then the DC, which lets go of the bitmap.
        wxMemoryDC dc(background);
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
        if (gc)
        {
            // Source mode replaces the pixels together with their alpha. With normal blending, a
            // transparent brush would leave the bitmap's initial contents as they are.
            gc->SetCompositionMode(wxCOMPOSITION_SOURCE);
            gc->SetBrush(wxBrush(wxTransparentColour));
            gc->DrawRectangle(0, 0, window.m_nWinWidth, window.m_nWinHeight);
        }
    }
    window.m_bmpSnapshot = background;

    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc)
        return;
    // From here on the dialog no longer owns the window; the document's set and the list page
    // receive the same pointer. On the return just above, the model stays with the dialog and is
    // deleted with it.
    CPopupWindowModel* added = m_pPrepared.release();
    doc->m_pPopupWindowSetModel->AddPopupWindow(added, false);
    // The cast gives null when the top window is not the main frame. The window is then in the
    // project all the same, and just the list page is not updated.
    auto* frame = dynamic_cast<QuillmereFrm*>(wxTheApp->GetTopWindow());
    if (frame && frame->m_pResourceListPanel)
        frame->m_pResourceListPanel->GetPopupWindowListPage()->AddPopupWindow(added);
    doc->Modify(true);
}
