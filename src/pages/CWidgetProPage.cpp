/*
 * Keeps a panel of edit controls in step with the first selected widget, when that is of the
 * page's type, and turns edits into undoable commands. OnUpdate passes the widget to Load, which
 * fills member strings and lets the validators push them into the controls. Handlers for lost
 * focus, clicks, sliders and chosen files lead to Validate, which writes the fields onto a clone
 * and submits a command only if the clone differs. m_pShown remembers the loaded widget, so edits
 * are not applied to another one. Further functions copy chosen files into the project and convert
 * typed text, stored paths and rectangles.
 */
#include "pages/CWidgetProPage.h"

#include "actions/EditedSelection.h"
#include "actions/xpm/btn_opt.xpm"
#include "dialogs/wxGPMessageBoxDlg.h"
#include "editor/CBaseView.h"
#include "editor/CModifyWidgetProCmd.h"
#include "editor/QuillmereView.h"
#include "model/CWidget.h"
#include "model/CMainWindowModel.h"
#include "model/CWidgetArray.h"
#include "model/NumberText.h"
#include "model/PictureFile.h"
#include "model/QuillmereDoc.h"
#include "model/Singleton.h"
#include "model/Subject.h"
#include "pages/CBasePropertyPage.h"
#include "pages/WindowPageSupport.h"
#include "pages/wxFontSetDialog.h"
#include "pages/xpm/MouseDownImage.xpm"
#include "pages/xpm/MouseNormalImage.xpm"
#include "pages/xpm/MouseOverImage.xpm"
#include "panels/ProjectListSupport.h"
#include "prefs/Config.h"
#include "prefs/FileUtilities.h"
#include "publish/CSWFFile.h"
#include "wxWidgetsEx/FieldWidth.h"
#include "wxWidgetsEx/wxColourPicker.h"
#include "wxWidgetsEx/wxFileDirPickerBase.h"
#include "wxWidgetsEx/wxFileDirValidator.h"
#include "wxWidgetsEx/wxFilePicker.h"
#include "wxWidgetsEx/wxNumberFieldValidator.h"
#include "wxWidgetsEx/wxTextFieldValidator.h"
#include "wxWidgetsEx/wxTicTacToeMIDletCtrl.h"

#include <wx/checkbox.h>
#include <wx/cmdproc.h>
#include <wx/docview.h>
#include <wx/filename.h>
#include <wx/utils.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

#include <algorithm>
#include <climits>
#include <memory>

namespace
{
const int ID_DECORATION = 5105;
// Bounds the search for a free name in AdoptFile: the plain name first, then the suffixes _1 to
// _9999.
const int kNameTries = 10000;
// The narrowest a number field starts; it grows to show its widest value.
const int kWidgetFieldWidth = 48;
// Characters a widget name may not hold; '&' twice, as it always was.
const wxString kRefusedNameChars = ",./\\:*?&~`!@#$%^&()-+=;\"<>|";

// Can be null when no document is open, so the callers below test it before use.
QuillmereDoc* CurrentDoc()
{
    return QuillmereDoc::GetCurrent();
}

void ShowPageMessage(const wxString& message, bool ownBox)
{
    if (ownBox)
        wxGPMessageBox(message, _("Lumidrax Quillmere"), wxOK | wxICON_INFORMATION);
    else
        wxMessageBox(message, _("Lumidrax Quillmere"), wxOK | wxICON_INFORMATION, nullptr);
}
} // namespace

CWidgetProPage::CWidgetProPage(int widgetType) : m_nWidgetType(widgetType) {}

// The constructor makes no window, so this has to run before the page is used. The panel must
// exist before the controls are created as its children, and fitting comes last because it
// measures them.
bool CWidgetProPage::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                            const wxSize& size, long style)
{
    WindowPageSupport::CreatePanel(this, parent, id, pos, size, style);
    CreateControls();
    WindowPageSupport::FitPage(this);
    return true;
}

// Returns the horizontal sizer, already set on the page, so that a page can add its own columns to
// the right of the common block. The controls are kept in members because Load, Validate and the
// focus handlers reach them later.
wxBoxSizer* CWidgetProPage::CreateCommonBlock(const wxBitmap& icon, bool withAnchor)
{
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    SetSizer(top);
    auto* block = new wxBoxSizer(wxVERTICAL);
    top->Add(block, 0, wxALL, 3);
    const CommonControls controls = BuildCommonBlock(this, block, icon, ID_DECORATION, &m_strName,
                                                     m_strGeometry, withAnchor);
    m_pKindIcon = controls.icon;
    m_pNameField = controls.name;
    m_pNameField->Bind(wxEVT_KILL_FOCUS, &CWidgetProPage::OnKillFocusEditName, this);
    for (int field = 0; field < FIELD_COUNT; ++field)
    {
        m_arrGeometry[field] = controls.geometry[field];
        m_arrGeometry[field]->Bind(wxEVT_KILL_FOCUS, &CWidgetProPage::OnKillFocus, this);
    }
    m_pAnchor = controls.anchor;
    if (m_pAnchor)
        m_pAnchor->Bind(wxEVT_TICTACTOE_CHANGED, &CWidgetProPage::OnTicTacToeChanged, this);
    return top;
}

// Touches no member of the page: the controls are handed back in a struct and the texts go through
// the pointers. The name string and the FIELD_COUNT strings at geometry must outlive the controls,
// since the validators read and write them on every transfer.
CWidgetProPage::CommonControls CWidgetProPage::BuildCommonBlock(wxWindow* page, wxSizer* parent,
                                                                const wxBitmap& icon,
                                                                wxWindowID decorationId,
                                                                wxString* name, wxString* geometry,
                                                                bool withAnchor)
{
    CommonControls controls;
    auto* identity = new wxBoxSizer(wxHORIZONTAL);
    parent->Add(identity, 0, wxALL, 2);
    controls.icon = new wxStaticBitmap(page, decorationId, icon, wxDefaultPosition, wxSize(34, 34));
    identity->Add(controls.icon, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    auto* nameColumn = new wxBoxSizer(wxVERTICAL);
    identity->Add(nameColumn, 1, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    nameColumn->Add(new wxStaticText(page, wxID_ANY, _("Component:")), 0, wxBOTTOM, 2);
    wxTextFieldValidator nameValidator(wxFILTER_EXCLUDE_CHAR_LIST, name);
    nameValidator.SetCharExcludes(RefusedNameChars());
    controls.name = new wxTextCtrl(page, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                   wxSize(80, -1), 0, nameValidator);
    nameColumn->Add(controls.name, 0, wxEXPAND);

    parent->Add(new wxStaticLine(page, decorationId, wxDefaultPosition, wxSize(120, 4),
                                 wxLI_HORIZONTAL),
                0, wxEXPAND | wxALL, 2);

    auto* geometryRow = new wxBoxSizer(wxHORIZONTAL);
    parent->Add(geometryRow, 0, wxALL, 2);
    auto* grid = new wxFlexGridSizer(2, 4, 2, 2);
    geometryRow->Add(grid, 0, wxALIGN_CENTER_VERTICAL);
    // The labels are indexed by GeometryField, so both must keep the same order. With four grid
    // columns the first row reads W and X, the second H and Y.
    static const char* const labels[FIELD_COUNT] = {"W:", "X:", "H:", "Y:"};
    for (int field = 0; field < FIELD_COUNT; ++field)
    {
        grid->Add(new wxStaticText(page, wxID_ANY, labels[field]), 0, wxALIGN_CENTER_VERTICAL);
        controls.geometry[field] = new wxTextCtrl(
            page, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(kWidgetFieldWidth, -1), 0,
            wxNumberFieldValidator(wxNumberFieldValidator::WHOLE, &geometry[field]));
        FieldWidth::ShowWhole(controls.geometry[field], {FieldWidth::kWidestWhole});
        grid->Add(controls.geometry[field], 0);
    }
    if (withAnchor)
    {
        controls.anchor = new wxTicTacToeMIDletCtrl(page, true, wxID_ANY);
        geometryRow->Add(controls.anchor, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 6);
    }
    return controls;
}

void CWidgetProPage::AddVerticalLine(wxSizer* top)
{
    top->Add(new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxSize(4, -1), wxLI_VERTICAL), 0,
             wxEXPAND | wxTOP | wxBOTTOM, 5);
}

void CWidgetProPage::AddOpacityRow(wxSizer* row)
{
    row->Add(new wxStaticText(this, wxID_ANY, _("Opacity:")), 0,
             wxALIGN_CENTER_VERTICAL | wxALL, 2);
    m_pOpacityField = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                     wxSize(kWidgetFieldWidth, -1), 0,
                                     wxNumberFieldValidator(&m_nOpacity));
    row->Add(m_pOpacityField, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    m_pOpacityField->Bind(wxEVT_KILL_FOCUS, &CWidgetProPage::OnKillFocusOpa, this);
    m_pOpacitySlider = AddSliderButton(row, m_pOpacityField, 0, 100, 0);
}

// Ties the slider to a text field and registers the page as its callback, which is how a slider
// move ends in OperateComplete and so in Validate. OperateComplete here ignores both of its
// arguments, the id included.
wxSliderButton* CWidgetProPage::AddSliderButton(wxSizer* row, wxTextCtrl* buddy, int min, int max,
                                                int id)
{
    auto* slider = new wxSliderButton(this, nullptr, wxID_ANY, wxBitmap(btn_opt_xpm),
                                      wxDefaultPosition, wxSize(15, 20));
    slider->setBuddy(buddy);
    slider->setMaxRange(max);
    slider->setMinRange(min);
    slider->m_pCallback = this;
    slider->m_nCallbackId = id;
    row->Add(slider, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    return slider;
}

// Needs AddOpacityRow to have run. Afterwards, leaving the opacity field no longer submits
// anything by itself, while the slider's callback stays in place.
void CWidgetProPage::DetachOpacityFocus()
{
    m_pOpacityField->Unbind(wxEVT_KILL_FOCUS, &CWidgetProPage::OnKillFocusOpa, this);
}

void CWidgetProPage::BindFilePicker(wxFileDirPickerBase* picker, wxString* path, int folder,
                                    int flags)
{
    // The folder is an index into m_strUserPath. A negative one has no slot, so the flag keeps
    // OnFileChanged from storing through it, and Load gives such a picker an empty start folder.
    if (folder < 0)
        flags |= PICK_FORGET_FOLDER;
    m_arrPickers.push_back({picker, path, folder, flags});
    picker->Bind(wxEVT_FILEPICKER_CHANGED, &CWidgetProPage::OnFileChanged, this);
}

void CWidgetProPage::AddPerspectiveBox(wxSizer* parent)
{
    m_pPerspBox = new wxCheckBox(this, wxID_ANY,
                                 _("Perspective(The Sharp of quadrilateral is adjustable )"),
                                 wxDefaultPosition, wxDefaultSize, 0,
                                 wxGenericValidator(&m_bPersp));
    parent->Add(m_pPerspBox, 0, wxALL, 3);
    m_pPerspBox->Bind(wxEVT_CHECKBOX, &CWidgetProPage::OnCheckBox, this);
}

// Call it after CreateCommonBlock, which creates and binds these fields. Without the Unbind,
// merely leaving a read-only field would still run the geometry check and might submit a change.
void CWidgetProPage::MakeSizeReadOnly()
{
    for (GeometryField field : {FIELD_W, FIELD_H})
    {
        m_arrGeometry[field]->SetEditable(false);
        m_arrGeometry[field]->SetBackgroundColour(GetBackgroundColour());
        m_arrGeometry[field]->Unbind(wxEVT_KILL_FOCUS, &CWidgetProPage::OnKillFocus, this);
    }
}

// Swaps the validators of X and Y between decimal and whole numbers; the new ones still use the
// same two strings. The fields are then widened for the longest text expected, which is -180.0 as
// FormatCDouble writes it when online.
void CWidgetProPage::SetPlaceFields(bool online)
{
    for (GeometryField field : {FIELD_X, FIELD_Y})
    {
        wxTextCtrl* text = m_arrGeometry[field];
        text->SetValidator(wxNumberFieldValidator(
            online ? wxNumberFieldValidator::DECIMAL : wxNumberFieldValidator::WHOLE,
            &m_strGeometry[field]));
        // The height stays: measured again once the field has been shown, the toolkit's
        // preferred height is taller than that of the other fields of the grid.
        text->SetInitialSize(wxSize(kWidgetFieldWidth, text->GetSize().y));
        FieldWidth::ShowWhole(text, {online ? FormatCDouble(-180.0) : FieldWidth::kWidestWhole});
    }
}

void CWidgetProPage::AddActionGroup(wxBoxSizer* top)
{
    if (CBasePropertyPage* host = CBasePropertyPage::HostOf(this))
        host->AddManagerActions(top, this);
}

// Only the front of the selection counts. If it is of another type the result is null, even when a
// later widget in the selection would match.
CWidget* CWidgetProPage::GetLiveWidget() const
{
    const CWidgetArray* selection = EditedSelection();
    if (!selection || selection->empty())
        return nullptr;
    CWidget* first = selection->front();
    return first->GetType() == m_nWidgetType ? first : nullptr;
}

// A focus loss can arrive after the selection has moved on. If widget A was loaded and B of the
// same type is now selected, the fields still hold A's values, and this returns null so that they
// are not written to B. The stored pointer is only compared here, not followed.
CWidget* CWidgetProPage::GetShownWidget() const
{
    CWidget* live = GetLiveWidget();
    return live == m_pShown ? live : nullptr;
}

const wxString& CWidgetProPage::RefusedNameChars()
{
    return kRefusedNameChars;
}

// Reads an optional minus and the digits after it, and ignores what follows: "12px" gives 12 and
// "-5" gives -5. Text without leading digits, such as "", "-" or " 7", gives -1, and so does a
// number outside the int range. A caller therefore cannot tell a typed -1 from unreadable text.
int CWidgetProPage::ParseLeadingInt(const wxString& text)
{
    size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative)
        ++i;
    long long value = 0;
    const size_t first = i;
    for (; i < text.length() && text[i] >= '0' && text[i] <= '9'; ++i)
    {
        value = value * 10 + (text[i] - '0');
        // Stops before the long long can overflow. INT_MAX + 1 is let through because it is valid
        // after a minus: "-2147483648" is accepted, while "2147483648" is turned into -1 by the
        // last line.
        if (value > static_cast<long long>(INT_MAX) + 1)
            return -1;
    }
    if (i == first)
        return -1;
    if (negative)
        value = -value;
    return value < INT_MIN || value > INT_MAX ? -1 : static_cast<int>(value);
}

// Works on the member strings, so TransferDataFromWindow has to run first to see what was typed.
// An empty width parses as -1 and is raised to m_nMinSize; an empty X or Y stays -1.
wxRect CWidgetProPage::ParsedRect() const
{
    return wxRect(ParseLeadingInt(m_strGeometry[FIELD_X]), ParseLeadingInt(m_strGeometry[FIELD_Y]),
                  std::max(m_nMinSize, ParseLeadingInt(m_strGeometry[FIELD_W])),
                  std::max(m_nMinSize, ParseLeadingInt(m_strGeometry[FIELD_H])));
}

// Like ParsedRect, but through ParseCLong: a field that it refuses counts as -1 before the minimum
// size is applied.
wxRect CWidgetProPage::WholeNumberRect() const
{
    const auto whole = [this](GeometryField field) {
        long value;
        return ParseCLong(m_strGeometry[field], value) ? static_cast<int>(value) : -1;
    };
    return wxRect(whole(FIELD_X), whole(FIELD_Y), std::max(m_nMinSize, whole(FIELD_W)),
                  std::max(m_nMinSize, whole(FIELD_H)));
}

// The rectangle goes both ways. With scaled set, the numbers in the fields are saved in before and
// replaced by the main window's area; otherwise before is written back. For example, 10, 20, 300 x
// 200 with a main window of 800 x 600 is saved and the fields show 0, 0, 800 x 600. Without a main
// window the values are saved but the fields stay as they are.
void CWidgetProPage::ScaleFieldsToMainWindow(bool scaled, wxRect& before)
{
    const auto shown = [this](GeometryField field) {
        long value;
        return ParseLeadingCLong(m_arrGeometry[field]->GetValue(), value) ? static_cast<int>(value)
                                                                           : 0;
    };
    const QuillmereDoc* doc = CurrentDoc();
    wxRect fields = before;
    if (scaled)
    {
        before = wxRect(shown(FIELD_X), shown(FIELD_Y), shown(FIELD_W), shown(FIELD_H));
        if (!doc || !doc->m_pMainWindowModel)
            return;
        fields = wxRect(0, 0, doc->m_pMainWindowModel->m_nWidth,
                        doc->m_pMainWindowModel->m_nHeight);
    }
    // ChangeValue updates just the controls and sends no event. The member strings follow at the
    // next TransferDataFromWindow.
    m_arrGeometry[FIELD_W]->ChangeValue(FormatCInt(fields.width));
    m_arrGeometry[FIELD_X]->ChangeValue(FormatCInt(fields.x));
    m_arrGeometry[FIELD_H]->ChangeValue(FormatCInt(fields.height));
    m_arrGeometry[FIELD_Y]->ChangeValue(FormatCInt(fields.y));
}

void CWidgetProPage::OnUpdate(Event_Type event)
{
    // Hidden pages skip the work, so a page that becomes visible needs a later notification, or
    // another call to Load, to show current values.
    if (!IsShown())
        return;
    // A window's properties place the widgets that follow it (a viewer filling the pinned
    // main window) and decide which controls are in use.
    if (event != EVENT_SELECTION_CHANGED && event != EVENT_WIDGET_CHANGED &&
        event != EVENT_WIDGET_CREATED && event != EVENT_WINDOW_PROPERTIES)
        return;
    if (const CWidget* live = GetLiveWidget())
        Load(*live);
}

// The members are filled first, including the page's own ones in LoadProperties, because
// InitDialog then copies them into the controls through the validators. Layout comes last, since
// the perspective box and the anchor may just have been shown or hidden. Text typed but not yet
// submitted is overwritten.
void CWidgetProPage::Load(const CWidget& live)
{
    m_pShown = &live;
    m_strName = live.GetWidgetName();
    const wxRect& shown = live.GetWidgetRect();
    m_strGeometry[FIELD_X] = wxString::Format("%d", shown.x);
    m_strGeometry[FIELD_Y] = wxString::Format("%d", shown.y);
    m_strGeometry[FIELD_W] = wxString::Format("%d", shown.width);
    m_strGeometry[FIELD_H] = wxString::Format("%d", shown.height);
    // This is what GeometryChanged compares the typed numbers with. It comes from
    // GetNormalWidgetRect, whereas the fields above show GetWidgetRect.
    m_rectRemembered = live.GetNormalWidgetRect();
    for (const PickerBinding& binding : m_arrPickers)
        binding.pPicker->m_strInitialDir =
            binding.nFolder < 0 ? wxString()
                                : Singleton<Config>::Get()->m_strUserPath[binding.nFolder];
    LoadProperties(live);

    const QuillmereDoc* doc = CurrentDoc();
    if (m_pPerspBox)
    {
        m_bPersp = live.m_bCanPersp;
        // Corners can only be dragged on a scene's panorama.
        m_pPerspBox->Show(doc && doc->m_nEditStatus == EDIT_SCENE);
    }
    if (m_pAnchor)
    {
        m_pAnchor->m_nSelected = live.GetAnch();
        m_pAnchor->Refresh();
        m_pAnchor->Show(doc && doc->m_nEditStatus == EDIT_MAIN_WINDOW && doc->IsPegOrRate());
    }
    InitDialog();
    Layout();
}

void CWidgetProPage::OperateComplete(int, int)
{
    Validate();
}

// The one path by which edits reach the document. It returns false, with nothing submitted, when a
// validator refuses, when there is no document, command processor or matching widget, or when the
// name is refused. It returns true both for a submitted change and for no change at all.
bool CWidgetProPage::Validate()
{
    if (!wxPanel::Validate() || !TransferDataFromWindow())
        return false;
    QuillmereDoc* doc = CurrentDoc();
    CWidget* live = GetShownWidget();
    if (!doc || !live || !doc->GetCommandProcessor())
        return false;

    // The edits go onto a clone so that the live widget stays untouched until the command runs,
    // and a refusal halfway through needs no undoing.
    std::unique_ptr<CWidget> scratch = live->Clone();
    if (m_strName != live->GetWidgetName() && !scratch->SetWidgetName(m_strName))
    {
        ProjectListSupport::ShowInvalidName(nullptr);
        RevertName(*live);
        return false;
    }
    scratch->SetWidgetRect(ParsedRect());
    // A hidden picker keeps the stored anchor: it is only out of use while the main
    // window does not pin its widgets.
    scratch->m_nAnchor =
        m_pAnchor && m_pAnchor->IsShown() ? m_pAnchor->m_nSelected : live->m_nAnchor;
    if (m_pPerspBox)
        scratch->m_bCanPersp = m_bPersp;
    // Runs after the common fields, so whatever a page sets here is the value that gets compared
    // and submitted.
    FillScratch(*scratch, *live);

    if (Differs(*live, *scratch))
    {
        // Has to come before Submit, which reloads the page and replaces the values in its
        // members.
        WillApply(*scratch);
        // Running it reloads this page through the widget-changed notification.
        doc->GetCommandProcessor()->Submit(MakeCommand(live, scratch.get()), true);
        doc->Modify(true);
    }
    else
    {
        Unchanged(*live);
    }
    return true;
}

// With no command there is no notification to reload the page, so it is done here. It tidies text
// that parsed to the old value: "012" in a field whose widget has 12 shows "12" again.
void CWidgetProPage::Unchanged(const CWidget& live)
{
    Load(live);
}

// The clone still belongs to Validate and is destroyed when that returns, so a command may not
// hold on to this pointer. The command itself passes to the command processor on Submit.
wxCommand* CWidgetProPage::MakeCommand(CWidget* live, CWidget* scratch)
{
    return new CModifyWidgetProCmd(live, scratch);
}

// Null if there is no document manager, if the current view is not a QuillmereView, or if that
// view has no canvas.
CGoogleMapCtrl* CWidgetProPage::OnlineMapCtrl()
{
    wxDocManager* manager = wxDocManager::GetDocumentManager();
    auto* view = manager ? dynamic_cast<QuillmereView*>(manager->GetCurrentView()) : nullptr;
    return view && view->GetCanvas() ? view->GetCanvas()->GetGoogleMapCtrl() : nullptr;
}

void CWidgetProPage::RevertName(const CWidget& live)
{
    m_pNameField->ChangeValue(live.GetWidgetName());
    m_pNameField->SetFocus();
    m_pNameField->SetInsertionPointEnd();
}

// The strings must be transferred first, because GeometryChanged parses them and not the controls.
// GeometryEdited gets its turn before the comparison, so an adjustment it makes is taken into
// account. Tabbing through unchanged fields submits nothing. The event is skipped because the
// native control needs to see the focus loss as well.
void CWidgetProPage::OnKillFocus(wxFocusEvent& event)
{
    event.Skip();
    TransferDataFromWindow();
    GeometryEdited();
    if (GeometryChanged())
        Validate();
}

bool CWidgetProPage::GeometryChanged() const
{
    return ParsedRect() != m_rectRemembered;
}

// An empty name and one already in use are refused here with a message of their own, before
// Validate would try to set them. Both refusals fall through to RevertName at the end, which puts
// the widget's name back and returns the focus to the field.
void CWidgetProPage::OnKillFocusEditName(wxFocusEvent& event)
{
    event.Skip();
    const QuillmereDoc* doc = CurrentDoc();
    const CWidget* live = GetShownWidget();
    if (!doc || !live)
        return;
    const wxString name = m_pNameField->GetValue();
    if (name.empty())
        ShowPageMessage(_("You must type a name."), m_bOwnMessageBox);
    else if (doc->GlobalHaveSpecifyNameWidget(name, 0, live))
    {
        if (m_bOwnMessageBox)
            ShowPageMessage(
                wxString::Format(_("Name \"%s\" already exists. Please specify a different name."),
                                 name),
                true);
        else
            ProjectListSupport::ShowNameTaken(nullptr, name);
    }
    else
    {
        Validate();
        return;
    }
    RevertName(*live);
}

void CWidgetProPage::OnTicTacToeChanged(wxCommandEvent&)
{
    Validate();
}

void CWidgetProPage::OnCheckBox(wxCommandEvent&)
{
    Validate();
}

void CWidgetProPage::OnKillFocusOpa(wxFocusEvent& event)
{
    event.Skip();
    Validate();
}

void CWidgetProPage::OnFileChanged(wxFileDirPickerEvent& event)
{
    QuillmereDoc* doc = CurrentDoc();
    const PickerBinding* binding = nullptr;
    for (const PickerBinding& candidate : m_arrPickers)
    {
        // Several pickers share this handler, so the event's source tells which binding applies.
        if (candidate.pPicker == event.GetEventObject())
            binding = &candidate;
    }
    if (!doc || !binding)
        return;
    const wxString path = event.GetPath();
    // Without the flag an empty path carries on to Validate, which is how a picture is removed
    // from a widget.
    if (path.empty() && (binding->nFlags & PICK_KEEP_ON_EMPTY))
        return;
    if (!path.empty())
    {
        wxString stored;
        if (!AdoptFile(doc->m_strMainWindowDir, path, stored,
                       !(binding->nFlags & PICK_ANY_FILE)))
        {
            // Nothing was copied: the picker shows what the widget has.
            binding->pPicker->SetPath(*binding->pPath);
            return;
        }
        binding->pPicker->SetPath(stored);
    }
    // Remembers the folder the user browsed to, not the project folder holding the copy. The index
    // is not negative here, since BindFilePicker sets the flag for those.
    if (!(binding->nFlags & PICK_FORGET_FOLDER))
        Singleton<Config>::Get()->m_strUserPath[binding->nFolder] = wxPathOnly(path);
    Validate();
}

// wxRB_GROUP on the first radio button starts a group that the second one joins, so the order of
// creation matters. Only the colour button has a validator: when it is off, the pictures are in
// use.
wxFlexGridSizer* CWidgetProPage::AddColourOrPictures(wxSizer* top, ColourOrPictures& look,
                                                    const wxValidator& radioValidator,
                                                    bool allowNull, const wxColour& start,
                                                    const wxValidator& pickerValidator)
{
    const int center = wxALIGN_CENTER_VERTICAL | wxALL;
    auto* grid = new wxFlexGridSizer(2, 2, 2);
    grid->AddGrowableCol(1);
    top->Add(grid, 0, wxALL, 3);
    look.colourRadio = new wxRadioButton(this, wxID_ANY, "Color:", wxDefaultPosition,
                                         wxDefaultSize, wxRB_GROUP, radioValidator);
    grid->Add(look.colourRadio, 0, center, 2);
    look.colourPicker = new wxColourPicker(this, wxID_ANY, allowNull, start, pickerValidator,
                                           wxSize(25, 25));
    grid->Add(look.colourPicker, 0, center, 2);
    look.imageRadio = new wxRadioButton(this, wxID_ANY, "Image:");
    grid->Add(look.imageRadio, 0, wxALL, 2);
    AddStatePickers(grid, look.pickers, look.paths);
    return grid;
}

// Builds one row each for the normal, over and down pictures, in that order, which
// AdoptStatePicture relies on. The validators keep the addresses of the paths, so the array must
// live as long as the pickers. No change handler is bound here; that is left to the page.
void CWidgetProPage::AddStatePickers(wxSizer* sizer, wxFilePicker* (&pickers)[IMAGE_COUNT],
                                     wxString (&paths)[IMAGE_COUNT])
{
    static const wxString wildcard =
        "Image Files(*.jpeg,*.jpg,*.gif,*.png)|*.jpeg;*.jpg;*.gif;*.png";
    const char* const* const icons[3] = {MouseNormalImage_xpm, MouseOverImage_xpm,
                                         MouseDownImage_xpm};
    auto* pictures = new wxBoxSizer(wxVERTICAL);
    sizer->Add(pictures, 1, wxEXPAND | wxALL, 2);
    for (int state = 0; state < 3; ++state)
    {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        pictures->Add(row, 0, wxBOTTOM, 2);
        row->Add(new wxStaticBitmap(this, wxID_STATIC, wxBitmap(icons[state])), 0,
                 wxALIGN_CENTER_VERTICAL | wxALL, 1);
        pickers[state] = new wxFilePicker(
            this, wxID_ANY, wxEmptyString, _("Open"), wildcard, wxDefaultPosition,
            wxSize(100, -1), wxFLP_USE_TEXTCTRL | wxFLP_OPEN | wxFLP_FILE_MUST_EXIST,
            wxFileDirValidator(&paths[state]));
        row->Add(pickers[state], 1, wxALIGN_CENTER_VERTICAL | wxALL, 1);
    }
}

// Returns true when the caller should go on and apply the pickers, which includes a cleared path,
// and false when nothing was adopted. It only updates the pickers and does not submit. The folder
// is used as an index unchecked, so it must be a valid one.
bool CWidgetProPage::AdoptStatePicture(wxFileDirPickerEvent& event, wxFilePicker* const* pickers,
                                       const wxString* paths, int count, int folder,
                                       bool emptyOnly)
{
    const QuillmereDoc* doc = CurrentDoc();
    int state = 0;
    while (state < count && pickers[state] != event.GetEventObject())
        ++state;
    if (!doc || state == count)
        return false;
    const wxString path = event.GetPath();
    if (path.empty())
        return true;
    wxString stored;
    if (!AdoptFile(doc->m_strMainWindowDir, path, stored))
    {
        // Nothing was copied: the picker shows what the widget has.
        pickers[state]->SetPath(paths[state]);
        return false;
    }
    Singleton<Config>::Get()->m_strUserPath[folder] = wxPathOnly(path);
    pickers[state]->SetPath(stored);
    // The down picture is the last state: it brings none.
    for (int next = state + 1; state != count - 1 && next < count; ++next)
    {
        const wxString sibling = NumberedSibling(path, next - state);
        wxString siblingStored;
        if ((!emptyOnly || paths[next].empty()) && !sibling.empty() &&
            AdoptFile(doc->m_strMainWindowDir, sibling, siblingStored))
            pickers[next]->SetPath(siblingStored);
    }
    return true;
}

wxString CWidgetProPage::StoredPath(const wxString& path, const wxString& current)
{
    const QuillmereDoc* doc = CurrentDoc();
    return doc ? StoredPath(doc->m_strMainWindowDir, path, current) : current;
}

// An empty path stays empty, so a picture can be removed. A relative path is reduced to its file
// name under the main window folder: "pics/a.png" becomes that folder plus "a.png". Without a
// document the current value is kept.
wxString CWidgetProPage::MainWindowPath(const wxString& path, const wxString& current)
{
    const QuillmereDoc* doc = CurrentDoc();
    if (path.empty() || !doc)
        return path.empty() ? wxString() : current;
    const wxFileName file(path);
    return file.IsAbsolute() ? StoredPath(path, current)
                             : doc->m_strMainWindowDir + file.GetFullName();
}

// The dialog works on a copy, so cancelling leaves the caller's font as it was, its alignment
// included.
bool CWidgetProPage::EditCaptionFont(Tooltip& font)
{
    wxFontSetDialog dialog(this, 10004, _("Font"), wxDefaultPosition, wxSize(400, 300),
                           wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxSTAY_ON_TOP |
                               wxTAB_TRAVERSAL);
    dialog.CentreOnScreen();
    dialog.m_Tooltip = font;
    dialog.m_Tooltip.m_nAlign = FONT_ALIGN_NONE;
    if (dialog.ShowModal() != wxID_OK)
        return false;
    font = dialog.m_Tooltip;
    return true;
}

// Keeps the typed position and takes the size from the movie's header. With no path, or a file
// that cannot be read, the typed rectangle is returned whole.
wxRect CWidgetProPage::MovieRect(const wxString& stored, const wxRect& typed)
{
    const QuillmereDoc* doc = CurrentDoc();
    if (!doc || stored.empty())
        return typed;
    CSWFFile movie;
    bool read;
    {
        // The inner block ends the busy cursor and the muted logging as soon as the file has been
        // read.
        wxBusyCursor busy;
        wxLogNull quiet;
        read = movie.ReadSwfFile(doc->ResolvePath(stored));
    }
    return read ? wxRect(typed.GetPosition(), wxSize(movie.m_width, movie.m_height)) : typed;
}

// Relative paths are taken as already stored. An absolute path is accepted only if it is the very
// file of that name in dir, and is then shortened to dir plus the name; a file elsewhere yields
// current. As in AdoptFile, dir is joined by plain concatenation and must end with a separator.
wxString CWidgetProPage::StoredPath(const wxString& dir, const wxString& path,
                                    const wxString& current)
{
    const wxFileName file(path);
    if (!file.IsAbsolute())
        return path;
    const QuillmereDoc* doc = CurrentDoc();
    if (!doc)
        return current;
    const wxFileName inProject(doc->ResolvePath(dir + file.GetFullName()));
    return file.SameAs(inProject) ? dir + file.GetFullName() : current;
}

// Copies a chosen file into the project, or reuses an equal one already there, and sets stored to
// its relative path. On failure it returns false and leaves stored alone, so callers can put the
// old path back.
bool CWidgetProPage::AdoptFile(const wxString& dir, const wxString& source, wxString& stored,
                               bool picture)
{
    const QuillmereDoc* doc = CurrentDoc();
    if (!doc)
        return false;
    // For other files UNREADABLE is merely a filler: it matches neither of the two results tested
    // below, so no picture report appears.
    const PictureRead read = picture ? CheckPicture(source) : PictureRead::UNREADABLE;
    if (read == PictureRead::TOO_LARGE)
    {
        ProjectListSupport::ReportPictures(nullptr, wxArrayString(), wxArrayString(),
                                           wxArrayString(1, &source));
        return false;
    }
    if (picture && !QuillmereDoc::ImageIsOk(source))
    {
        wxGPMessageBox(wxString::Format(_("Failed to open the image file %s"), source),
                       _("Lumidrax Quillmere"), wxOK | wxICON_INFORMATION);
        return false;
    }
    // Must come before Mkdir, which creates missing parents too and would otherwise bring a
    // vanished project folder back into being.
    if (!wxDirExists(doc->GetProjectDir()))
    {
        wxGPMessageBox(wxString::Format(_("The project folder %s is missing, so the file %s "
                                          "cannot be copied into it."),
                                        doc->GetProjectDir(), source),
                       _("Lumidrax Quillmere"), wxOK | wxICON_INFORMATION);
        return false;
    }
    const wxString folder = doc->ResolvePath(dir);
    wxFileName::Mkdir(folder, 0777, wxPATH_MKDIR_FULL);
    const wxFileName from(source);
    // Tries "logo.png", then "logo_1.png", "logo_2.png" and so on. A name is taken if it is free
    // or already holds the same content; a different file of that name is passed over, not
    // overwritten. A file without an extension gets the suffix at its end, as in "README_1".
    for (int n = 0; n < kNameTries; ++n)
    {
        wxString name = from.GetFullName();
        if (n > 0)
            name = from.GetName() + wxString::Format("_%d", n) +
                   (from.HasExt() ? "." + from.GetExt() : wxString());
        const wxString target = folder + name;
        if (wxFileExists(target))
        {
            // The file itself, or one like it, is already there.
            if (!from.SameAs(wxFileName(target)) && !FileUtilities::FilesEqual(source, target))
                continue;
        }
        else if (!FileUtilities::CopyFile(source, target, 0))
        {
            wxLogError(_("Failed to Copy the file %s"), source);
            return false;
        }
        stored = dir + name;
        // A damaged picture is still adopted, and the user hears of it only once it is in place.
        if (read == PictureRead::DAMAGED)
            ProjectListSupport::ReportPictures(nullptr, wxArrayString(),
                                               wxArrayString(1, &source));
        return true;
    }
    return false;
}

// Replaces the last digit of the name by that digit plus step: "btn1.png" with step 2 gives
// "btn3.png". The result is empty if the name does not end in a digit or if no such file exists,
// so the caller can simply skip it.
wxString CWidgetProPage::NumberedSibling(const wxString& path, int step)
{
    wxFileName sibling(path);
    const wxString name = sibling.GetName();
    if (name.empty() || name.Last() < '0' || name.Last() > '9')
        return wxString();
    const int number = name.Last() - '0';
    sibling.SetName(name.Left(name.length() - 1) + wxString::Format("%d", number + step));
    return sibling.FileExists() ? sibling.GetFullPath() : wxString();
}
