/*
 * Builds the property page for button widgets and carries edits from its controls to the selected
 * buttons. LoadProperties copies a button into working members, which handlers and validators
 * change and ShowWorkingState displays. A change is applied by Validate, called with the group of
 * settings it touched, which first pulls the bound controls into the members. If exactly one
 * button is selected, the base class's Validate takes over and FillScratch, Differs and WillApply
 * deal with a scratch button; otherwise ApplyToSeveral writes just that group straight into the
 * selected buttons.
 */
#include "pages/CButtonProPage.h"

#include "actions/EditedSelection.h"
#include "dialogs/xpm/open0.xpm"
#include "dialogs/xpm/open1.xpm"
#include "dialogs/xpm/open2.xpm"
#include "model/CWidgetArray.h"
#include "model/QuillmereDoc.h"
#include "model/Singleton.h"
#include "model/Subject.h"
#include "pages/CHintGroup.h"
#include "pages/CTabBtnSetDlg.h"
#include "pages/CToggleBtnSetDlg.h"
#include "pages/wxFontSetDialog.h"
#include "pages/xpm/Button32.xpm"
#include "pages/xpm/Fontset.xpm"
#include "pages/xpm/buttontype0.xpm"
#include "pages/xpm/buttontype1.xpm"
#include "panels/ProjectListSupport.h"
#include "prefs/Config.h"
#include "prefs/wxConfigRemember.h"
#include "widgets/CButtonCtrl.h"
#include "wxWidgetsEx/wxColourPicker.h"
#include "wxWidgetsEx/wxColourPickerEvent.h"
#include "wxWidgetsEx/wxCustomButton.h"
#include "wxWidgetsEx/wxFileDirValidator.h"
#include "wxWidgetsEx/wxFilePicker.h"
#include "wxWidgetsEx/wxNumberFieldValidator.h"
#include "wxWidgetsEx/wxTextFieldValidator.h"
#include "wxWidgetsEx/wxTicTacToeMIDletCtrl.h"

#include <wx/choice.h>
#include <wx/filename.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(CButtonProPage, wxPanel);

namespace
{
// The largest selection Validate accepts: 10000 widgets still pass, 10001 make it return false
// before anything is applied.
const int kMaxSelection = 10000;

// A picture path that is still absolute was not copied into the project: the button
// keeps what it has.
wxString Adopted(const wxString& working, const wxString& current)
{
    // An empty path is not absolute, so clearing a picture does reach the button. With the button
    // holding "on.png", a working path of "" gives "", while "/tmp/new.png" gives "on.png" again.
    return wxFileName(working).IsAbsolute() ? current : working;
}

// Copies a picture chosen outside the project in; on success the path names the copy.
void AdoptInPlace(wxString& path)
{
    // Without a current document, or when the copy fails, the path stays absolute, and Adopted
    // later turns that into the button's own picture. A path that is not absolute is left alone,
    // so calling this again after a path has become relative copies nothing.
    const QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    wxString stored;
    if (doc && !path.empty() && wxFileName(path).IsAbsolute() &&
        CWidgetProPage::AdoptFile(doc->m_strMainWindowDir, path, stored))
        path = stored;
}

// Widgets of other types are dropped, so the result can be shorter than the selection, and it is
// empty when there is no selection. The type check is what makes the static cast valid. The
// pointers refer to the live widgets and are not owned by the vector.
std::vector<CButtonCtrl*> SelectedButtons()
{
    std::vector<CButtonCtrl*> buttons;
    if (const CWidgetArray* selection = EditedSelection())
        for (CWidget* widget : *selection)
            if (widget->GetType() == WIDGET_BUTTON)
                buttons.push_back(static_cast<CButtonCtrl*>(widget));
    return buttons;
}
} // namespace

CButtonProPage::CButtonProPage() : CWidgetProPage(WIDGET_BUTTON)
{
    m_nMinSize = 1;
}

CButtonProPage::CButtonProPage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                               const wxSize& size, long style)
    : CWidgetProPage(WIDGET_BUTTON)
{
    m_nMinSize = 1;
    Create(parent, id, pos, size, style);
}

void CButtonProPage::CreateControls()
{
    auto* top = CreateCommonBlock(wxBitmap(Button32_xpm));
    const int center = wxALIGN_CENTER_VERTICAL | wxALL;
    auto addLine = [this, top] {
        top->Add(new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxSize(4, -1),
                                  wxLI_VERTICAL),
                 0, wxEXPAND | wxTOP | wxBOTTOM, 5);
    };
    addLine();

    // The look: a colour or three state pictures.
    auto* look = new wxFlexGridSizer(2, 2, 2, 2);
    look->AddGrowableCol(1);
    top->Add(look, 0, wxALL, 3);
    // The validator ties this radio to m_bColourMode: TransferDataFromWindow stores true there
    // when it is checked. wxRB_GROUP opens a radio group that the image radio joins, so checking
    // one clears the other, and false means the pictures are in use.
    m_pColourRadio = new wxRadioButton(this, wxID_ANY, _("Color:"), wxDefaultPosition,
                                       wxDefaultSize, wxRB_GROUP,
                                       wxGenericValidator(&m_bColourMode));
    look->Add(m_pColourRadio, 0, center, 2);
    m_pColourPicker = new wxColourPicker(this, wxID_ANY, false, wxColour(213, 223, 233),
                                         wxDefaultValidator, wxSize(25, 25));
    look->Add(m_pColourPicker, 0, center, 2);
    m_pImageRadio = new wxRadioButton(this, wxID_ANY, _("Image:"));
    look->Add(m_pImageRadio, 0, wxALL, 2);
    AddStatePickers(look, m_arrPickers, m_arrImages);
    for (wxFilePicker* picker : m_arrPickers)
        picker->Bind(wxEVT_FILEPICKER_CHANGED, &CButtonProPage::OnStateFileChanged, this);
    addLine();

    // Type, caption and opacity.
    auto* settings = new wxFlexGridSizer(2, 2, 2);
    top->Add(settings, 0, wxALL, 3);
    settings->Add(new wxStaticText(this, wxID_ANY, _("Type:")), 0, center, 2);
    auto* typeRow = new wxBoxSizer(wxHORIZONTAL);
    settings->Add(typeRow, 0, wxALIGN_CENTER_VERTICAL);
    const wxString types[] = {_("Standard"), _("Tab Button"), _("Toggle Button"),
                              _("DayToNight")};
    // The order of the entries matters, because the selected index is itself the value stored in
    // m_nButtonType. The validator copies it across on each TransferDataFromWindow.
    m_pTypeBox = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 4, types, 0,
                              wxGenericValidator(&m_nButtonType));
    m_pTypeBox->SetSelection(0);
    typeRow->Add(m_pTypeBox, 0, center, 2);
    m_pTypeButton = ProjectListSupport::MakeButton(this, wxID_ANY, wxString(), buttontype0_xpm,
                                                   buttontype0_xpm, buttontype1_xpm);
    typeRow->Add(m_pTypeButton, 0, center, 2);
    m_pTabGroupField = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                      wxSize(70, -1), 0,
                                      wxTextFieldValidator(wxFILTER_NONE, &m_strTabType));
    typeRow->Add(m_pTabGroupField, 0, center, 2);

    settings->Add(new wxStaticText(this, wxID_ANY, _("Text:")), 0, center, 2);
    auto* captionRow = new wxBoxSizer(wxHORIZONTAL);
    settings->Add(captionRow, 0, wxALIGN_CENTER_VERTICAL);
    // Unlike the tab group field, this one has no validator, so TransferDataFromWindow does not
    // read it. OnKillFocusConext copies its text into m_strCaption by hand.
    m_pCaptionField = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                     wxSize(180, -1));
    captionRow->Add(m_pCaptionField, 0, center, 2);
    m_pFontButton = ProjectListSupport::MakeButton(this, wxID_ANY, wxString(), Fontset_xpm,
                                                   Fontset_xpm, Fontset_xpm);
    captionRow->Add(m_pFontButton, 0, center, 2);

    auto* opacityRow = new wxBoxSizer(wxHORIZONTAL);
    settings->Add(opacityRow, 0, wxALIGN_CENTER_VERTICAL);
    AddOpacityRow(opacityRow);
    // The typed opacity waits for the next apply; only the slider applies it at once.
    GetOpacityField()->SetValidator(wxNumberFieldValidator());
    DetachOpacityFocus();
    addLine();

    // The hint.
    auto* hints = new wxFlexGridSizer(3, 2, 2);
    hints->AddGrowableCol(1);
    top->Add(hints, 0, wxALL, 3);
    const wxString hintLabels[HINT_COUNT] = {_("Text Hint:"), _("Image Hint"), _("Flash Hint")};
    // Each pass fills one row of the three-column grid. The empty label in the later rows keeps
    // the radios and buttons in their columns. Only the first radio has wxRB_GROUP, which starts a
    // group apart from the colour and image radios; without it, choosing a hint would clear the
    // choice of look.
    for (int kind = 0; kind < HINT_COUNT; ++kind)
    {
        hints->Add(new wxStaticText(this, wxID_ANY, kind == 0 ? _("Hint:") : wxString()), 0,
                   center, 2);
        m_arrHintRadios[kind] = new wxRadioButton(this, wxID_ANY, hintLabels[kind],
                                                  wxDefaultPosition, wxDefaultSize,
                                                  kind == 0 ? wxRB_GROUP : 0);
        hints->Add(m_arrHintRadios[kind], 0, center, 2);
        m_arrHintButtons[kind] = ProjectListSupport::MakeButton(this, wxID_ANY, wxString(),
                                                                open0_xpm, open1_xpm, open2_xpm);
        hints->Add(m_arrHintButtons[kind], 0, center, 2);
        m_arrHintRadios[kind]->Bind(wxEVT_RADIOBUTTON, &CButtonProPage::OnHintRadio, this);
    }
    m_arrHintRadios[HINT_TEXT]->SetValue(true);

    AddActionGroup(top);

    m_pColourRadio->Bind(wxEVT_RADIOBUTTON, &CButtonProPage::OnColourRadio, this);
    m_pImageRadio->Bind(wxEVT_RADIOBUTTON, &CButtonProPage::OnImageRadio, this);
    m_pColourPicker->Bind(wxEVT_COMMAND_COLOUR_CHANGED, &CButtonProPage::OnColourChanged, this);
    m_pTypeBox->Bind(wxEVT_CHOICE, &CButtonProPage::OnChoice, this);
    m_pTypeButton->Bind(wxEVT_CUSBUT, &CButtonProPage::OnCusBtnType, this);
    m_pTabGroupField->Bind(wxEVT_KILL_FOCUS, &CButtonProPage::OnKillFocusTabType, this);
    m_pCaptionField->Bind(wxEVT_KILL_FOCUS, &CButtonProPage::OnKillFocusConext, this);
    m_pFontButton->Bind(wxEVT_CUSBUT, &CButtonProPage::OnCusBtnText, this);
    m_arrHintButtons[HINT_TEXT]->Bind(wxEVT_CUSBUT, &CButtonProPage::OnOpenTextHint, this);
    m_arrHintButtons[HINT_IMAGE]->Bind(wxEVT_CUSBUT, &CButtonProPage::OnOpenFileHint, this);
    m_arrHintButtons[HINT_FLASH]->Bind(wxEVT_CUSBUT, &CButtonProPage::OnOpenFileHint, this);
    // Comes last because it reads the radios and sets the pickers, the type controls and the hint
    // buttons, all of which must exist by now.
    ShowWorkingState();
}

void CButtonProPage::LoadProperties(const CWidget& live)
{
    // The cast relies on the page being used for widgets of type WIDGET_BUTTON, the type given to
    // the base constructor.
    const auto& button = static_cast<const CButtonCtrl&>(live);
    m_nButtonType = button.m_nButtonType;
    m_arrImages[IMAGE_NORMAL] = button.m_strNormalImage;
    m_arrImages[IMAGE_OVER] = button.m_strOverImage;
    m_arrImages[IMAGE_DOWN] = button.m_strDownImage;
    m_tipHint = button.m_tooltip;
    m_arrSelImages[IMAGE_NORMAL] = button.m_strSelNormalImage;
    m_arrSelImages[IMAGE_OVER] = button.m_strSelOverImage;
    m_arrSelImages[IMAGE_DOWN] = button.m_strSelDownImage;
    m_tipSelHint = button.m_tooltipSel;
    const wxString& folder = Singleton<Config>::Get()->m_strUserPath[USER_PATH_BUTTON];
    for (wxFilePicker* picker : m_arrPickers)
        picker->m_strInitialDir = folder;
    // ChangeValue sends no text event, so loading a button is not mistaken for typing.
    m_pCaptionField->ChangeValue(button.m_strText);
    m_pColourPicker->ChangeColour(button.m_clrButton);
    // Kept beside the field because the apply code writes this member and not the field's text.
    // The two are brought together here and whenever the field loses the focus.
    m_strCaption = button.m_strText;
    m_tipCaptionFont = button.m_tipTextFont;
    m_tipSelCaptionFont = button.m_tipSelTextFont;
    m_strSelCaption = button.m_strSelText;
    m_bSelColourMode = button.m_bSelColorMode;
    m_clrSel = button.m_clrSel;
    m_strTabType = button.m_strTabType;
    m_arrTabTypes = button.m_arrTabTypeList;
    // The page stores the opposite of the button's flag. The radios are set from it before
    // ShowWorkingState, which decides what to enable by reading the colour radio and not this
    // member.
    m_bColourMode = !button.m_bImage;
    m_pColourRadio->SetValue(m_bColourMode);
    m_pImageRadio->SetValue(!m_bColourMode);
    m_nHintType = button.m_nHintType;
    GetOpacityField()->ChangeValue(wxString::Format("%d", button.m_nAlpha));
    // Switching from one button to another leaves the page shown: its radios, enabled
    // buttons and tab group field follow the button now loaded.
    ShowWorkingState();
}

// Pictures for the second state are copied into the project first. SecondStateInto keeps the
// button's old picture for any path that is still absolute, so in the other order a newly chosen
// outside picture would be passed over.
void CButtonProPage::FillScratch(CWidget& scratch, const CWidget&)
{
    auto& button = static_cast<CButtonCtrl&>(scratch);
    AdoptSecondState();
    LookInto(button);
    button.m_tooltip = m_tipHint;
    button.m_nHintType = m_nHintType;
    SecondStateInto(button);
    button.m_nAlpha = TypedOpacity();
    button.m_strText = m_strCaption;
    button.m_tipTextFont = m_tipCaptionFont;
    button.m_tipSelTextFont = m_tipSelCaptionFont;
}

bool CButtonProPage::Differs(const CWidget& live, const CWidget& scratch) const
{
    // The comparison is the widget's own operator, so a new button property goes unnoticed here
    // until that operator covers it.
    return static_cast<const CButtonCtrl&>(live) != static_cast<const CButtonCtrl&>(scratch);
}

void CButtonProPage::WillApply(const CWidget& scratch)
{
    // The next button placed starts as this one; undo leaves this alone.
    Singleton<wxConfigRemember>::Get()->m_btnRemember = static_cast<const CButtonCtrl&>(scratch);
}

void CButtonProPage::LookInto(CButtonCtrl& button) const
{
    // The colour and the pictures are both written whichever radio is checked, and this flag alone
    // records the choice. Switching from colour to pictures and back therefore loses neither.
    button.m_bImage = !m_bColourMode;
    button.m_clrButton = m_pColourPicker->GetColour();
    // Only the name is stored: the page never resizes the button.
    button.SetMouseNormal0Image(StoredPath(m_arrImages[IMAGE_NORMAL], button.m_strNormalImage),
                                false, true);
    button.m_strOverImage = StoredPath(m_arrImages[IMAGE_OVER], button.m_strOverImage);
    button.m_strDownImage = StoredPath(m_arrImages[IMAGE_DOWN], button.m_strDownImage);
}

void CButtonProPage::SecondStateInto(CButtonCtrl& button) const
{
    button.m_nButtonType = m_nButtonType;
    button.m_strSelNormalImage = Adopted(m_arrSelImages[IMAGE_NORMAL], button.m_strSelNormalImage);
    button.m_strSelOverImage = Adopted(m_arrSelImages[IMAGE_OVER], button.m_strSelOverImage);
    button.m_strSelDownImage = Adopted(m_arrSelImages[IMAGE_DOWN], button.m_strSelDownImage);
    // Works on a copy so that only the picture can fall back to the button's own; the rest of the
    // hint comes from the page. When several buttons are written, each one falls back to its own
    // picture and m_tipSelHint stays as it was.
    Tooltip hint = m_tipSelHint;
    hint.m_strImage = Adopted(m_tipSelHint.m_strImage, button.m_tooltipSel.m_strImage);
    button.m_tooltipSel = hint;
    button.m_strTabType = m_strTabType;
    button.m_arrTabTypeList = m_arrTabTypes;
    button.m_strSelText = m_strSelCaption;
    button.m_bSelColorMode = m_bSelColourMode;
    button.m_clrSel = m_clrSel;
}

void CButtonProPage::AdoptSecondState()
{
    for (wxString& path : m_arrSelImages)
        AdoptInPlace(path);
    AdoptInPlace(m_tipSelHint.m_strImage);
}

int CButtonProPage::TypedOpacity() const
{
    // Empty text, or text that does not begin with a number, gives 0, and "80" gives 80. No range
    // is enforced at this point.
    return wxAtoi(GetOpacityField()->GetValue());
}

bool CButtonProPage::Validate()
{
    // For a single button this still applies the whole page. For several, GROUP_NONE matches no
    // case in ApplyToSeveral, so no button is written and only the notifications go out.
    return Validate(GROUP_NONE);
}

bool CButtonProPage::Validate(int group)
{
    // The qualified call runs the validators of the controls without coming back into this class's
    // own Validate. The transfer must precede any apply, since it is what brings members such as
    // m_bColourMode and m_nButtonType up to date with their controls.
    if (!wxPanel::Validate() || !TransferDataFromWindow())
        return false;
    const CWidgetArray* selection = EditedSelection();
    if (!QuillmereDoc::GetCurrent() || !selection || selection->empty() ||
        selection->size() > kMaxSelection)
        return false;
    // Counts buttons, not widgets: one button selected together with two pictures still takes the
    // base class's path, and the group is then ignored. With no button at all, ApplyToSeveral
    // finds nothing to write and the result is still true.
    if (SelectedButtons().size() == 1)
        return CWidgetProPage::Validate();
    ApplyToSeveral(group);
    return true;
}

void CButtonProPage::ApplyToSeveral(int group)
{
    const std::vector<CButtonCtrl*> buttons = SelectedButtons();
    // The range test depends on the order of the group enumeration. A group added to the switch
    // below must lie between these two, or its changes will not mark the document as modified.
    const bool writes = group >= GROUP_ANCHOR && group <= GROUP_OPACITY && !buttons.empty();
    // Done once ahead of the loop, so a picture from outside is copied a single time and every
    // selected button then receives the same stored path.
    if (group == GROUP_TYPE)
        AdoptSecondState();
    for (CButtonCtrl* button : buttons)
    {
        switch (group)
        {
        case GROUP_ANCHOR: button->m_nAnchor = GetAnchorPicker()->m_nSelected; break;
        case GROUP_LOOK: LookInto(*button); break;
        case GROUP_TYPE: SecondStateInto(*button); break;
        // The hint and both caption fonts travel with the caption. The handlers that edit them
        // pass GROUP_NONE, which writes to none of several selected buttons.
        case GROUP_CAPTION:
            button->m_tooltip = m_tipHint;
            button->m_strText = m_strCaption;
            button->m_tipTextFont = m_tipCaptionFont;
            button->m_tipSelTextFont = m_tipSelCaptionFont;
            break;
        case GROUP_OPACITY: button->m_nAlpha = TypedOpacity(); break;
        default: break;
        }
    }
    // No undo entry, but closing must still ask before this is lost.
    if (writes)
        QuillmereDoc::GetCurrent()->Modify(true);
    // Sent once after the loop, when every button already holds its new values, and sent even if
    // nothing was written.
    Singleton<QMRedrawSubject>::Get()->Notify(nullptr, EVENT_REDRAW_BUTTONS);
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_WIDGET_CHANGED);
}

void CButtonProPage::OperateComplete(int, int)
{
    // Both arguments go unused; the opacity that gets applied is read from the field by
    // TypedOpacity.
    Validate(GROUP_OPACITY);
}

bool CButtonProPage::Show(bool show)
{
    // The page can be shown or hidden before its controls are created. The type box stands for all
    // of them here, and while it is null only the base class acts.
    if (!m_pTypeBox)
        return CWidgetProPage::Show(show);
    // Takes the type afresh from the live button, so the type box and the tab group field are
    // right before the page appears. With no live widget the last type stays.
    if (const CWidget* live = GetLiveWidget())
        m_nButtonType = static_cast<const CButtonCtrl*>(live)->m_nButtonType;
    ShowWorkingState();
    return CWidgetProPage::Show(show);
}

void CButtonProPage::ShowWorkingState()
{
    EnableForRadio(!m_pColourRadio->GetValue());
    // The type box has entries 0 to 3 and the hint number below indexes an array, so both are
    // brought into range before use. A stored type of 7 becomes 0. The corrected number replaces
    // the working one, and FillScratch passes it on.
    if (m_nButtonType < 0 || m_nButtonType > 3)
        m_nButtonType = 0;
    m_pTypeBox->SetSelection(m_nButtonType);
    ShowTypeControls();
    if (m_nHintType < 0 || m_nHintType >= HINT_COUNT)
        m_nHintType = HINT_TEXT;
    m_arrHintRadios[m_nHintType]->SetValue(true);
    EnableHintBtn(m_nHintType);
}

void CButtonProPage::ShowTypeControls()
{
    // A standard button has no further settings, so its settings button is disabled. The layout is
    // redone because showing or hiding the tab group field changes the room its row needs.
    m_pTypeButton->Enable(m_nButtonType != CButtonCtrl::BUTTON_NORMAL);
    m_pTabGroupField->Show(m_nButtonType == CButtonCtrl::BUTTON_TAB);
    Layout();
}

void CButtonProPage::EnableForRadio(bool images)
{
    for (wxFilePicker* picker : m_arrPickers)
        picker->Enable(images);
    m_pColourPicker->Enable(!images);
}

void CButtonProPage::EnableHintBtn(int kind)
{
    for (int each = 0; each < HINT_COUNT; ++each)
        m_arrHintButtons[each]->Enable(each == kind);
}

void CButtonProPage::OnTicTacToeChanged(wxCommandEvent&)
{
    Validate(GROUP_ANCHOR);
}

void CButtonProPage::OnColourRadio(wxCommandEvent& event)
{
    // An event that reports this radio as cleared is ignored, so the look is applied for the radio
    // that was chosen and not for the one that was left.
    if (!event.IsChecked())
        return;
    EnableForRadio(false);
    Validate(GROUP_LOOK);
}

void CButtonProPage::OnImageRadio(wxCommandEvent& event)
{
    if (!event.IsChecked())
        return;
    EnableForRadio(true);
    Validate(GROUP_LOOK);
}

void CButtonProPage::OnColourChanged(wxCommandEvent&)
{
    Validate(GROUP_LOOK);
}

void CButtonProPage::OnStateFileChanged(wxFileDirPickerEvent& event)
{
    // The later states take the pictures numbered on from this one, unless set.
    if (AdoptStatePicture(event, m_arrPickers, m_arrImages, IMAGE_COUNT, USER_PATH_BUTTON, true))
        Validate(GROUP_LOOK);
}

void CButtonProPage::OnChoice(wxCommandEvent&)
{
    // Set by hand because ShowTypeControls reads the member, and the validator would not update it
    // until Validate runs.
    m_nButtonType = m_pTypeBox->GetSelection();
    ShowTypeControls();
    Validate(GROUP_TYPE);
}

void CButtonProPage::OnCusBtnType(wxCommandEvent&)
{
    const int type = m_pTypeBox->GetSelection();
    if (type == CButtonCtrl::BUTTON_TAB)
    {
        // The tab groups are reloaded from the live button, so this branch cannot go on without
        // one. The toggle dialog further down starts from the page's working values instead.
        const auto* button = static_cast<const CButtonCtrl*>(GetLiveWidget());
        if (!button)
            return;
        // The dialog starts from the groups the button keeps.
        m_strTabType = button->m_strTabType;
        m_arrTabTypes = button->m_arrTabTypeList;
        CTabBtnSetDlg dialog(this, 10017, _("Tab Button Group"), wxDefaultPosition,
                             wxSize(400, 300),
                             wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
        dialog.CentreOnScreen();
        dialog.m_strCurGroup = m_strTabType;
        dialog.m_arrGroups = m_arrTabTypes;
        if (dialog.ShowModal() != wxID_OK)
            return;
        m_strTabType = dialog.m_strCurGroup;
        m_arrTabTypes = dialog.m_arrGroups;
        // Puts the new group name into the field first. Validate begins by reading the field back
        // into m_strTabType, so without this step the old text would overwrite the dialog's
        // answer.
        TransferDataToWindow();
        Validate(GROUP_TYPE);
        return;
    }
    // A standard button, or no selection in the box, has no dialog to open.
    if (type != CButtonCtrl::BUTTON_TOGGLE && type != CButtonCtrl::BUTTON_DAY_TO_NIGHT)
        return;
    // One dialog serves both types and only its title differs. Its controls are filled before it
    // is shown, and the working members change only after OK, so cancelling leaves them untouched.
    CToggleBtnSetDlg dialog(this, wxID_ANY,
                            type == CButtonCtrl::BUTTON_TOGGLE ? _("Toggle Button Settings")
                                                               : _("DayToNight Button Settings"),
                            wxDefaultPosition, wxDefaultSize,
                            wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
    dialog.SetInitialSize(wxSize(360, 360));
    dialog.CentreOnScreen();
    dialog.m_strNormal = m_arrSelImages[IMAGE_NORMAL];
    dialog.m_strOver = m_arrSelImages[IMAGE_OVER];
    dialog.m_strDown = m_arrSelImages[IMAGE_DOWN];
    dialog.m_TextFont = m_tipSelCaptionFont;
    dialog.SetTooltip(m_tipSelHint);
    dialog.m_pText->ChangeValue(m_strSelCaption);
    dialog.SetColor(m_clrSel);
    dialog.SetIsColor(m_bSelColourMode);
    if (dialog.ShowModal() != wxID_OK)
        return;
    m_arrSelImages[IMAGE_NORMAL] = dialog.m_strNormal;
    m_arrSelImages[IMAGE_OVER] = dialog.m_strOver;
    m_arrSelImages[IMAGE_DOWN] = dialog.m_strDown;
    m_tipSelHint = dialog.m_Tooltip;
    m_tipSelCaptionFont = dialog.m_TextFont;
    m_strSelCaption = dialog.m_pText->GetValue();
    m_clrSel = dialog.m_pColourPicker->GetColour();
    m_bSelColourMode = dialog.m_bIsColor;
    // The pictures chosen in the dialog may still lie outside the project; AdoptSecondState copies
    // them in during this apply, for one button or for several.
    Validate(GROUP_TYPE);
}

void CButtonProPage::OnKillFocusTabType(wxFocusEvent& event)
{
    // Skipping lets the text control carry out its own focus handling as well, which it needs when
    // a handler takes this event.
    event.Skip();
    Validate(GROUP_TYPE);
}

void CButtonProPage::OnKillFocusConext(wxFocusEvent& event)
{
    event.Skip();
    // Must come before Validate, which applies m_strCaption and does not look at the field.
    m_strCaption = m_pCaptionField->GetValue();
    Validate(GROUP_CAPTION);
}

void CButtonProPage::OnCusBtnText(wxCommandEvent&)
{
    wxFontSetDialog dialog(GetParent(), 10004, _("Font"), wxDefaultPosition, wxSize(400, 300),
                           wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxSTAY_ON_TOP |
                               wxTAB_TRAVERSAL);
    dialog.CentreOnScreen();
    dialog.m_Tooltip = m_tipCaptionFont;
    if (dialog.ShowModal() == wxID_OK)
        m_tipCaptionFont = dialog.m_Tooltip;
    // Runs after a cancel too; the font is then unchanged, but any other pending edit on the page,
    // such as a typed opacity, can still be applied to a single button.
    Validate(GROUP_NONE);
}

void CButtonProPage::OnHintRadio(wxCommandEvent& event)
{
    // The three radios share this handler, so the kind is found by comparing the event's source
    // with each radio. It has to be known before the hint buttons are switched and the page is
    // applied.
    for (int kind = 0; kind < HINT_COUNT; ++kind)
        if (m_arrHintRadios[kind] == event.GetEventObject())
            m_nHintType = kind;
    EnableHintBtn(m_nHintType);
    Validate(GROUP_NONE);
}

void CButtonProPage::OnOpenTextHint(wxCommandEvent&)
{
    if (CHintGroup::EditTextHint(this, m_tipHint))
        Validate(GROUP_NONE);
}

void CButtonProPage::OnOpenFileHint(wxCommandEvent& event)
{
    // The image and flash buttons share this handler, and the last argument is true for the flash
    // one. All three kinds of hint are edited in the same m_tipHint, while m_nHintType records
    // which kind is chosen.
    if (CHintGroup::EditFileHint(this, m_tipHint,
                                 event.GetEventObject() == m_arrHintButtons[HINT_FLASH]))
        Validate(GROUP_NONE);
}
