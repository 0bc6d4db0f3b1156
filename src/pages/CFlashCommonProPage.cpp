/*
 * Shows and edits the settings of a Flash module widget, with one set of controls that is adapted
 * to the kind of module. The page's members stand between the controls and the widget:
 * LoadProperties fills them from the live widget, FillScratch writes them into a scratch copy, and
 * Differs compares that copy with the live one. SetWidgetType has to come before Show, because
 * Show chooses the label, picker and icon from the panel number. The movie picker and the model
 * picker write the same string, so the widget's type decides which of them counts.
 */
#include "pages/CFlashCommonProPage.h"

#include "pages/CBasePropertyPage.h"
#include "pages/CThumbnailContentDlg.h"
#include "pages/xpm/DSController32.xpm"
#include "pages/xpm/Thumbnail32.xpm"
#include "pages/xpm/compass32.xpm"
#include "pages/xpm/flash32.xpm"
#include "pages/xpm/xingxing32.xpm"
#include "pages/xpm/yinliang32.xpm"
#include "panels/ProjectListSupport.h"
#include "prefs/Config.h"
#include "prefs/xpm/NextTour.xpm"
#include "widgets/CFlashCommonCtrl.h"
#include "wxWidgetsEx/wxCustomButton.h"
#include "wxWidgetsEx/wxFileDirValidator.h"
#include "wxWidgetsEx/wxFilePicker.h"

#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(CFlashCommonProPage, wxPanel);

namespace
{
// Ties the host's panel number to the widget type the page edits and to its icon. The icon pointer
// refers to static XPM data, so nothing here owns or frees it.
struct Kind
{
    int nPanelID;
    int nWidgetType;
    const char* const* pIcon;
};

const Kind kKinds[] = {{PROP_SPEED_CONTROLLER, WIDGET_SPEED_CONTROLLER, flash32_xpm},
                       {PROP_SOUND, WIDGET_SOUND, yinliang32_xpm},
                       {PROP_COMPASS, WIDGET_COMPASS, compass32_xpm},
                       {PROP_LENS_FLARE, WIDGET_LENS_FLARE, xingxing32_xpm},
                       {PROP_3D_MODEL, WIDGET_3D_MODEL, DSController32_xpm}};

// Searches the table in order and gives null for a panel number it does not hold; both callers
// then leave the type or the icon as it was.
const Kind* FindKind(int panelId)
{
    for (const Kind& kind : kKinds)
        if (kind.nPanelID == panelId)
            return &kind;
    return nullptr;
}

const long kPickerStyle = wxFLP_USE_TEXTCTRL | wxFLP_OPEN | wxFLP_FILE_MUST_EXIST;
} // namespace

// The speed controller's type is a starting value that holds until SetWidgetType finds another
// kind in the table.
CFlashCommonProPage::CFlashCommonProPage() : CWidgetProPage(WIDGET_SPEED_CONTROLLER) {}

CFlashCommonProPage::CFlashCommonProPage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                         const wxSize& size, long style)
    : CWidgetProPage(WIDGET_SPEED_CONTROLLER)
{
    Create(parent, id, pos, size, style);
}

// Changes no control. A number that is not in the table is still stored, while the widget type
// keeps its former value.
void CFlashCommonProPage::SetWidgetType(int panelId)
{
    m_nPanelID = panelId;
    if (const Kind* kind = FindKind(panelId))
        m_nWidgetType = kind->nWidgetType;
}

void CFlashCommonProPage::CreateControls()
{
    auto* top = CreateCommonBlock(wxBitmap(Thumbnail32_xpm));
    GetNameField()->SetEditable(false);
    for (GeometryField field : {FIELD_W, FIELD_H})
        GetGeometryField(field)->SetBackgroundColour(GetBackgroundColour());
    GetNameField()->Bind(wxEVT_KILL_FOCUS, &CFlashCommonProPage::OnKillFocusName, this);
    AddVerticalLine(top);

    const int center = wxALIGN_CENTER_VERTICAL | wxALL;
    auto* column = new wxBoxSizer(wxVERTICAL);
    top->Add(column, 0, wxALL, 3);
    auto* moduleRow = new wxBoxSizer(wxHORIZONTAL);
    column->Add(moduleRow, 0, wxALL, 1);
    m_pModuleLabel = new wxStaticText(this, wxID_ANY, _("Flash File:"));
    moduleRow->Add(m_pModuleLabel, 0, center, 2);
    // The validator is given the address of the string, so the string has to live as long as the
    // picker; the callers pass members of the page for this reason.
    const auto addPicker = [&](wxSizer* row, const wxString& wildcard, wxString* path) {
        auto* picker = new wxFilePicker(this, wxID_ANY, wxEmptyString, _("Open"), wildcard,
                                        wxDefaultPosition, wxSize(200, -1), kPickerStyle,
                                        wxFileDirValidator(path), "filepicker");
        row->Add(picker, 0, center, 2);
        return picker;
    };
    m_pSwfPicker = addPicker(moduleRow, "Flash Files(*.swf)|*.swf", &m_strModuleFile);
    // Both module pickers sit in the same row and are bound to the same string. The movie picker
    // is the visible one until Show decides by kind.
    m_p3dsPicker = addPicker(moduleRow, "3DS Files(*.3ds)|*.3ds", &m_strModuleFile);
    m_p3dsPicker->Hide();
    // The module pickers start in the remembered folder but do not change it; the
    // texture picker has no start folder.
    for (wxFilePicker* picker : {m_pSwfPicker, m_p3dsPicker})
        BindFilePicker(picker, &m_strModuleFile, USER_PATH_THUMBNAIL,
                       PICK_ANY_FILE | PICK_FORGET_FOLDER);

    m_pTextureRow = new wxBoxSizer(wxHORIZONTAL);
    column->Add(m_pTextureRow, 0, wxALL, 1);
    m_pTextureRow->Add(new wxStaticText(this, wxID_ANY, _("Texture Image:")), 0, center, 2);
    m_pTexturePicker =
        addPicker(m_pTextureRow,
                  "3DS Image Files(*.jpg,*.png,*.bmp,*.gif)|*.jpg;*.png;*.bmp;*.gif",
                  &m_strTexture);
    BindFilePicker(m_pTexturePicker, &m_strTexture, -1);
    m_pTextureRow->ShowItems(false);

    m_pListRow = new wxBoxSizer(wxHORIZONTAL);
    column->Add(m_pListRow, 0, wxALL, 1);
    m_pListRow->Add(new wxStaticText(this, wxID_ANY, _("List Values:")), 0, center, 2);
    m_pListValues = ProjectListSupport::MakeButton(this, wxID_ANY, wxString(), NextTour_xpm,
                                                   NextTour_xpm, NextTour_xpm);
    m_pListRow->Add(m_pListValues, 0, center, 2);
    m_pListValues->Bind(wxEVT_CUSBUT, &CFlashCommonProPage::OnCusBtnListValue, this);
}

// The setup also runs when the page is being hidden. Layout has to follow the changes of
// visibility, since a sizer gives hidden items no room and the row would otherwise keep its old
// arrangement.
bool CFlashCommonProPage::Show(bool show)
{
    const bool model = m_nPanelID == PROP_3D_MODEL;
    m_pModuleLabel->SetLabel(model ? _("3DS File:") : _("Flash File:"));
    m_p3dsPicker->Show(model);
    m_pSwfPicker->Show(!model);
    if (model)
        m_pTextureRow->ShowItems(true);
    if (const Kind* kind = FindKind(m_nPanelID))
        GetKindIcon()->SetBitmap(wxBitmap(kind->pIcon));
    Layout();
    return wxPanel::Show(show);
}

// Goes by the type of the widget, not by the page's panel number, so callers pass the type of the
// live widget.
wxFilePicker* CFlashCommonProPage::ModulePicker(int type) const
{
    return type == WIDGET_3D_MODEL ? m_p3dsPicker : m_pSwfPicker;
}

// The cast relies on the live widget being a Flash module. The texture is read for a 3D model
// alone, and the row with the list button is shown for a compass alone.
void CFlashCommonProPage::LoadProperties(const CWidget& live)
{
    const auto& module = static_cast<const CFlashCommonCtrl&>(live);
    m_strModuleFile = module.GetFlashFile();
    if (live.GetType() == WIDGET_3D_MODEL)
        m_strTexture = module.m_strImageFile;
    m_arrSceneNames = module.m_arrSceneNames;
    m_pListRow->ShowItems(live.GetType() == WIDGET_COMPASS);
    m_compassData = module.m_compassData;
}

// The typed rectangle is read before the file is set and written back afterwards, so the final
// place and size are decided here. A 3D model keeps the rectangle as typed; for the other kinds
// MovieRect works it out from the stored movie path and the typed rectangle.
void CFlashCommonProPage::FillScratch(CWidget& scratch, const CWidget& live)
{
    auto& module = static_cast<CFlashCommonCtrl&>(scratch);
    const auto& current = static_cast<const CFlashCommonCtrl&>(live);
    const wxRect typed = module.GetNormalWidgetRect();
    module.m_bContentChanged = m_bContentEdited;
    // Both module pickers wrote the string: the one of the widget's kind counts.
    m_strModuleFile = ModulePicker(live.GetType())->GetPath();
    const wxString stored = MainWindowPath(m_strModuleFile, current.GetFlashFile());
    module.SetFlashFile(stored);
    if (live.GetType() == WIDGET_3D_MODEL)
    {
        module.m_strImageFile = StoredPath(m_strTexture, current.m_strImageFile);
        module.SetNormalWidgetRect(typed);
    }
    else
        module.SetNormalWidgetRect(MovieRect(stored, typed));
    if (live.GetType() == WIDGET_COMPASS)
    {
        module.m_arrSceneNames = m_arrSceneNames;
        module.m_compassData = m_compassData;
    }
}

// The casts select the comparison of the Flash module class, which the base class references would
// not reach.
bool CFlashCommonProPage::Differs(const CWidget& live, const CWidget& scratch) const
{
    return static_cast<const CFlashCommonCtrl&>(live) !=
           static_cast<const CFlashCommonCtrl&>(scratch);
}

void CFlashCommonProPage::OnKillFocusName(wxFocusEvent& event)
{
    event.Skip();
    // What was typed into the module picker and not taken is dropped.
    if (const CWidget* live = GetLiveWidget())
        ModulePicker(live->GetType())->SetPath(m_strModuleFile);
}

// Cancel leaves the page's data as it was. After OK the flag and the data are stored before
// Validate, because FillScratch takes both from the members.
void CFlashCommonProPage::OnCusBtnListValue(wxCommandEvent&)
{
    CThumbnailContentDlg dialog(this, m_nPanelID, wxID_ANY, _("Content"), wxDefaultPosition,
                                wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
    dialog.SetDataSet(m_compassData);
    if (dialog.ShowModal() != wxID_OK)
        return;
    m_bContentEdited = true;
    m_compassData = dialog.m_dataSet;
    Validate();
}
