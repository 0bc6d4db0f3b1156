/*
 * Builds the Flash widget's page and carries a background colour and a movie path between it and a
 * CMediaFlashCtrl. Validators tie both pickers to members, which LoadProperties fills from the
 * live widget and FillScratch writes into a second one for Differs to compare. A path is not
 * written back as it stands: StoredPath converts it first, with the live path at hand. A colour
 * change calls Validate directly, while the file picker is handed to BindFilePicker.
 */
#include "pages/CMediaFlashProPage.h"

#include "pages/xpm/flash32.xpm"
#include "prefs/Config.h"
#include "widgets/CMediaFlashCtrl.h"
#include "wxWidgetsEx/wxColourPicker.h"
#include "wxWidgetsEx/wxColourPickerEvent.h"
#include "wxWidgetsEx/wxColourValidator.h"
#include "wxWidgetsEx/wxFileDirValidator.h"
#include "wxWidgetsEx/wxFilePicker.h"

#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

wxIMPLEMENT_DYNAMIC_CLASS(CMediaFlashProPage, wxPanel);

CMediaFlashProPage::CMediaFlashProPage() : CWidgetProPage(WIDGET_FLASH) {}

CMediaFlashProPage::CMediaFlashProPage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                       const wxSize& size, long style)
    : CWidgetProPage(WIDGET_FLASH)
{
    Create(parent, id, pos, size, style);
}

void CMediaFlashProPage::CreateControls()
{
    auto* top = CreateCommonBlock(wxBitmap(flash32_xpm));
    MakeSizeReadOnly();
    top->Add(new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxSize(4, -1), wxLI_VERTICAL), 0,
             wxEXPAND | wxTOP | wxBOTTOM, 5);

    auto* column = new wxBoxSizer(wxVERTICAL);
    top->Add(column, 0, wxALL, 3);
    const int center = wxALIGN_CENTER_VERTICAL | wxALL;
    auto* grid = new wxFlexGridSizer(2, 2, 2, 2);
    column->Add(grid, 0, wxALL, 1);
    grid->Add(new wxStaticText(this, wxID_ANY, _("Background Color:")), 0, center, 2);
    // The picker starts with wxNullColour and is allowed to keep it, so having no background
    // colour is a valid choice.
    m_pColourPicker = new wxColourPicker(this, wxID_ANY, true, wxNullColour,
                                         wxColourValidator(&m_clrBg), wxSize(25, 25));
    grid->Add(m_pColourPicker, 0, center, 2);
    grid->Add(new wxStaticText(this, wxID_ANY, _("Flash File:")), 0, center, 2);
    m_pFilePicker = new wxFilePicker(this, wxID_ANY, wxEmptyString, _("Open"),
                                     "Flash Files(*.swf)|*.swf", wxDefaultPosition,
                                     wxSize(200, -1),
                                     wxFLP_USE_TEXTCTRL | wxFLP_OPEN | wxFLP_FILE_MUST_EXIST,
                                     wxFileDirValidator(&m_strFlashFile), "filepicker");
    grid->Add(m_pFilePicker, 0, center, 2);
    // Receives the same string as the picker's validator. Both must go on pointing at
    // m_strFlashFile, since FillScratch reads the movie from there alone.
    BindFilePicker(m_pFilePicker, &m_strFlashFile, USER_PATH_FLASH,
                   PICK_ANY_FILE | PICK_KEEP_ON_EMPTY);
    AddPerspectiveBox(column);

    AddActionGroup(top);

    m_pColourPicker->Bind(wxEVT_COMMAND_COLOUR_CHANGED, &CMediaFlashProPage::OnColourChanged,
                          this);
}

void CMediaFlashProPage::LoadProperties(const CWidget& live)
{
    const auto& flash = static_cast<const CMediaFlashCtrl&>(live);
    m_clrBg = flash.m_clrBg;
    m_strFlashFile = flash.GetFlashFile();
}

void CMediaFlashProPage::FillScratch(CWidget& scratch, const CWidget& live)
{
    auto& flash = static_cast<CMediaFlashCtrl&>(scratch);
    flash.m_clrBg = m_clrBg;
    // The copy keeps the live movie path: only another movie is read again, so a movie
    // gone from the project leaves the place and size as the fields show them.
    const wxString& current = static_cast<const CMediaFlashCtrl&>(live).GetFlashFile();
    // An empty member bypasses StoredPath, so a cleared field stores an empty path. The comparison
    // path comes from the live widget, which setting the scratch one does not disturb.
    flash.SetFlashFile(m_strFlashFile.empty() ? wxString() : StoredPath(m_strFlashFile, current));
}

bool CMediaFlashProPage::Differs(const CWidget& live, const CWidget& scratch) const
{
    // Both sides are cast so that the comparison is made between Flash widgets and not between
    // their CWidget bases.
    return static_cast<const CMediaFlashCtrl&>(live) !=
           static_cast<const CMediaFlashCtrl&>(scratch);
}

void CMediaFlashProPage::OnColourChanged(wxCommandEvent&)
{
    Validate();
}
