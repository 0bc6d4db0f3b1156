/*
 * Edits the Flash thumbnail widget: its movie, the scenes it shows and a cell size that is carried
 * along unseen. LoadProperties copies these from the live widget into members and spin controls,
 * and FillScratch writes them into a scratch copy for Differs to compare with the live widget. The
 * scene names are edited in a separate dialog that works on its own copy of the list. The spin and
 * list handlers end in Validate, which applies the change.
 */
#include "pages/CFlashThumbnailProPage.h"

#include "model/QuillmereDoc.h"
#include "pages/CFlashThumbnailContentDlg.h"
#include "pages/xpm/Thumbnail32.xpm"
#include "panels/ProjectListSupport.h"
#include "prefs/Config.h"
#include "prefs/xpm/NextTour.xpm"
#include "widgets/CFlashThumbonailCtrl.h"
#include "wxWidgetsEx/wxCustomButton.h"
#include "wxWidgetsEx/wxFileDirValidator.h"
#include "wxWidgetsEx/wxFilePicker.h"
#include "wxWidgetsEx/wxNumberSpinCtrl.h"

#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(CFlashThumbnailProPage, wxPanel);

// Both constructors fix the widget type. This one creates no window, so Create has to be called
// before the page is used.
CFlashThumbnailProPage::CFlashThumbnailProPage() : CWidgetProPage(WIDGET_FLASH_THUMBNAIL) {}

CFlashThumbnailProPage::CFlashThumbnailProPage(wxWindow* parent, wxWindowID id,
                                               const wxPoint& pos, const wxSize& size,
                                               long style)
    : CWidgetProPage(WIDGET_FLASH_THUMBNAIL)
{
    Create(parent, id, pos, size, style);
}

void CFlashThumbnailProPage::CreateControls()
{
    auto* top = CreateCommonBlock(wxBitmap(Thumbnail32_xpm));
    MakeSizeReadOnly();
    AddVerticalLine(top);

    const int center = wxALIGN_CENTER_VERTICAL | wxALL;
    auto* column = new wxBoxSizer(wxVERTICAL);
    top->Add(column, 0, wxALL, 3);
    auto* fileRow = new wxBoxSizer(wxHORIZONTAL);
    column->Add(fileRow, 0, wxALL, 1);
    fileRow->Add(new wxStaticText(this, wxID_ANY, _("Flash File:")), 0, center, 2);
    m_pFilePicker = new wxFilePicker(this, wxID_ANY, wxEmptyString, _("Open"),
                                     "Flash Files(*.swf)|*.swf", wxDefaultPosition,
                                     wxSize(200, -1),
                                     wxFLP_USE_TEXTCTRL | wxFLP_OPEN | wxFLP_FILE_MUST_EXIST,
                                     wxFileDirValidator(&m_strFlashFile), "filepicker");
    fileRow->Add(m_pFilePicker, 0, center, 2);
    // Unlike the module pickers of the Flash module page, this one is bound without
    // PICK_FORGET_FOLDER.
    BindFilePicker(m_pFilePicker, &m_strFlashFile, USER_PATH_THUMBNAIL, PICK_ANY_FILE);

    auto* cellRow = new wxBoxSizer(wxHORIZONTAL);
    column->Add(cellRow, 0, wxALL, 1);
    auto* cellLabel = new wxStaticText(this, wxID_ANY, _("Cell:"));
    cellRow->Add(cellLabel, 0, center, 2);
    cellLabel->Hide();
    // The cell size is carried, not shown: the movie lays its cells out itself.
    auto* cellGrid = new wxFlexGridSizer(2, 2, 2);
    cellRow->Add(cellGrid, 0, center, 0);
    const char* const labels[] = {"W:", "H:"};
    const int initial[] = {150, 75};
    // Index 0 is the width and index 1 the height, here as in LoadProperties and FillScratch. The
    // starting values 150 and 75 lie within the range of 10 to 300 given to both spins.
    for (int which = 0; which < 2; ++which)
    {
        auto* label = new wxStaticText(this, wxID_ANY, labels[which]);
        cellGrid->Add(label, 0, center, 2);
        m_arrCellSpins[which] =
            new wxNumberSpinCtrl(this, wxID_ANY, wxString::Format("%d", initial[which]),
                                 wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 10, 300,
                                 initial[which]);
        cellGrid->Add(m_arrCellSpins[which], 0, center, 2);
        label->Hide();
        m_arrCellSpins[which]->Hide();
        m_arrCellSpins[which]->Bind(wxEVT_SPINCTRL, &CFlashThumbnailProPage::OnSpinChanged, this);
    }
    cellRow->Add(new wxStaticText(this, wxID_ANY, _("List Values:")), 0, center, 2);
    m_pListValues = ProjectListSupport::MakeButton(this, wxID_ANY, wxString(), NextTour_xpm,
                                                   NextTour_xpm, NextTour_xpm);
    cellRow->Add(m_pListValues, 0, center, 2);
    m_pListValues->Bind(wxEVT_CUSBUT, &CFlashThumbnailProPage::OnCusBtnListValue, this);
}

// The path goes into a member that the picker's validator is bound to, while the cell size goes
// straight into the spins, which have no member behind them.
void CFlashThumbnailProPage::LoadProperties(const CWidget& live)
{
    const auto& thumbnail = static_cast<const CFlashThumbonailCtrl&>(live);
    m_strFlashFile = thumbnail.GetFlashFile();
    m_arrSceneNames = thumbnail.m_arrSceneNames;
    m_arrCellSpins[0]->SetValue(thumbnail.m_nCellWidth);
    m_arrCellSpins[1]->SetValue(thumbnail.m_nCellHeight);
}

// The typed rectangle is read before the movie is set, and MovieRect then works out the final one
// from it and the stored path. The cell size is read back from the hidden spins: a widget loaded
// with 150 by 75 gets 150 by 75 again, so the hidden values alone do not make the copy differ.
void CFlashThumbnailProPage::FillScratch(CWidget& scratch, const CWidget& live)
{
    auto& thumbnail = static_cast<CFlashThumbonailCtrl&>(scratch);
    const wxRect typed = thumbnail.GetNormalWidgetRect();
    const wxString stored =
        MainWindowPath(m_strFlashFile, static_cast<const CFlashThumbonailCtrl&>(live).GetFlashFile());
    thumbnail.SetFlashFile(stored);
    thumbnail.SetNormalWidgetRect(MovieRect(stored, typed));
    thumbnail.m_arrSceneNames = m_arrSceneNames;
    thumbnail.m_nCellWidth = m_arrCellSpins[0]->GetValue();
    thumbnail.m_nCellHeight = m_arrCellSpins[1]->GetValue();
}

// The casts select the thumbnail class's own comparison, which covers more than the base class
// references could reach.
bool CFlashThumbnailProPage::Differs(const CWidget& live, const CWidget& scratch) const
{
    return static_cast<const CFlashThumbonailCtrl&>(live) !=
           static_cast<const CFlashThumbonailCtrl&>(scratch);
}

void CFlashThumbnailProPage::OnSpinChanged(wxSpinEvent&)
{
    Validate();
}

// Nothing opens without a current document, whose scenes the dialog lists. The dialog changes its
// own copy of the names, so Cancel leaves the page's list as it was; after OK the list is taken
// back before Validate, because FillScratch reads it from the member.
void CFlashThumbnailProPage::OnCusBtnListValue(wxCommandEvent&)
{
    if (!QuillmereDoc::GetCurrent())
        return;
    CFlashThumbnailContentDlg dialog(this, wxID_ANY, _("Content"), wxDefaultPosition,
                                     wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
    dialog.m_arrSceneNames = m_arrSceneNames;
    if (dialog.ShowModal() != wxID_OK)
        return;
    m_arrSceneNames = dialog.m_arrSceneNames;
    Validate();
}
