/*
 * Edits the picture, size mode, centring and opacity of a static image. The picture, mode and
 * centring controls are tied to page members by validators, so a value passes from image to member
 * to control and back the same way. LoadProperties fills the members from the live image,
 * FillScratch writes them into a scratch image, and Differs compares the two. A new size mode or a
 * click on the centring box runs Validate at once.
 */
#include "pages/CImageCtrlProPage.h"

#include "pages/xpm/ImageCtrlPage.xpm"
#include "prefs/Config.h"
#include "widgets/CStaticImageCtrl.h"
#include "wxWidgetsEx/wxFileDirValidator.h"
#include "wxWidgetsEx/wxFilePicker.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/valgen.h>

wxIMPLEMENT_DYNAMIC_CLASS(CImageCtrlProPage, wxPanel);

CImageCtrlProPage::CImageCtrlProPage() : CWidgetProPage(WIDGET_STATIC_IMAGE) {}

CImageCtrlProPage::CImageCtrlProPage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                     const wxSize& size, long style)
    : CWidgetProPage(WIDGET_STATIC_IMAGE)
{
    // Runs in this class's own constructor body, so virtual calls made during creation reach the
    // overrides below.
    Create(parent, id, pos, size, style);
}

void CImageCtrlProPage::CreateControls()
{
    auto* top = CreateCommonBlock(wxBitmap(ImageCtrlPage_xpm));
    top->Add(new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxSize(4, -1), wxLI_VERTICAL), 0,
             wxEXPAND | wxTOP | wxBOTTOM, 5);

    auto* column = new wxBoxSizer(wxVERTICAL);
    top->Add(column, 0, wxALL, 3);
    const int center = wxALIGN_CENTER_VERTICAL | wxALL;

    auto* fileRow = new wxBoxSizer(wxHORIZONTAL);
    column->Add(fileRow, 0, wxALL, 1);
    fileRow->Add(new wxStaticText(this, wxID_ANY, _("Source File:")), 0, center, 2);
    m_pFilePicker = new wxFilePicker(
        this, wxID_ANY, wxEmptyString, _("Open"),
        "Image Files(*.jpeg,*.jpg,*.gif,*.png)|*.jpeg;*.jpg;*.gif;*.png", wxDefaultPosition,
        wxSize(200, -1), wxFLP_USE_TEXTCTRL | wxFLP_OPEN | wxFLP_FILE_MUST_EXIST,
        wxFileDirValidator(&m_strImage));
    fileRow->Add(m_pFilePicker, 0, center, 2);
    BindFilePicker(m_pFilePicker, &m_strImage, USER_PATH_IMAGE);

    auto* modeRow = new wxBoxSizer(wxHORIZONTAL);
    column->Add(modeRow, 0, wxALL, 1);
    modeRow->Add(new wxStaticText(this, wxID_ANY, _("Size Mode:")), 0, center, 2);
    // The position in this list is the stored value: the validator copies the selected index into
    // m_nSizeMode, so reordering the entries would change what saved numbers mean.
    const wxString modes[] = {"Actual Size", "Best Fit"};
    m_pSizeMode = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 2, modes, 0,
                               wxGenericValidator(&m_nSizeMode));
    m_pSizeMode->SetSelection(0);
    modeRow->Add(m_pSizeMode, 0, center, 2);
    m_pCenterBox = new wxCheckBox(this, wxID_ANY, _("Center"), wxDefaultPosition, wxDefaultSize,
                                  0, wxGenericValidator(&m_bCenter));
    modeRow->Add(m_pCenterBox, 0, center, 2);

    auto* opacityRow = new wxBoxSizer(wxHORIZONTAL);
    column->Add(opacityRow, 0, wxALL, 1);
    AddOpacityRow(opacityRow);

    AddPerspectiveBox(column);

    AddActionGroup(top);

    m_pSizeMode->Bind(wxEVT_CHOICE, &CImageCtrlProPage::OnChoice, this);
    m_pCenterBox->Bind(wxEVT_CHECKBOX, &CImageCtrlProPage::OnCheckBox, this);
}

void CImageCtrlProPage::LoadProperties(const CWidget& live)
{
    const auto& image = static_cast<const CStaticImageCtrl&>(live);
    m_strImage = image.GetImage();
    m_nOpacity = image.m_nAlpha;
    m_nSizeMode = image.m_nSizeMode;
    m_bCenter = image.m_bCenter;
    // Same rule as in OnChoice, needed here because loading a widget sends no choice event.
    m_pCenterBox->Enable(m_nSizeMode == 0);
}

void CImageCtrlProPage::FillScratch(CWidget& scratch, const CWidget& live)
{
    auto& image = static_cast<CStaticImageCtrl&>(scratch);
    const wxString& current = static_cast<const CStaticImageCtrl&>(live).GetImage();
    // An empty member clears the picture and skips StoredPath; otherwise the live image's current
    // path is passed along with the new one.
    image.SetImage(m_strImage.empty() ? wxString() : StoredPath(m_strImage, current), false,
                   true);
    image.m_nSizeMode = m_nSizeMode;
    image.m_nAlpha = m_nOpacity;
    image.m_bCenter = m_bCenter;
}

bool CImageCtrlProPage::Differs(const CWidget& live, const CWidget& scratch) const
{
    // Operators are picked by static type, so both sides are cast to the image class before they
    // are compared.
    return static_cast<const CStaticImageCtrl&>(live) !=
           static_cast<const CStaticImageCtrl&>(scratch);
}

// Takes the mode from the event, because m_nSizeMode keeps the previous index until the validators
// transfer.
void CImageCtrlProPage::OnChoice(wxCommandEvent& event)
{
    // Centring only applies to a picture at its own size; a disabled box keeps its value.
    m_pCenterBox->Enable(event.GetSelection() == 0);
    Validate();
}

void CImageCtrlProPage::OnCheckBox(wxCommandEvent&)
{
    Validate();
}
