/*
 * A dialog shows one crop of a picture twice, plain and JPEG-compressed, so that a quality can be
 * chosen by eye. ChangeJpeg stores the picture, places the crop and sets the slider; until then
 * the scroll and drag handlers return at once. A scroll redoes only the compressed view, while a
 * drag in either view moves the shared rectangle and redoes both. OK copies the slider into
 * m_nQuality.
 */
#include "publish/JPEGCompressionSettings.h"

#include "wxWidgetsEx/zqJpegCQCtrl.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbox.h>

#include <algorithm>

namespace
{
// The crop starts centred when the picture is wider (higher) than the view by at least 2.
int CentredStart(int length)
{
    // With a crop of 180 pixels, a length of 1000 starts at (1000 - 180) / 2 = 410 and 182 starts
    // at 1, while 181 starts at 0.
    return length >= zqJpegCQCtrl::CropSize + 2 ? (length - zqJpegCQCtrl::CropSize) / 2 : 0;
}
} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(JPEGCompressionSettings, wxDialog);

wxBEGIN_EVENT_TABLE(JPEGCompressionSettings, wxDialog)
    EVT_COMMAND_SCROLL(JPEGCompressionSettings::ID_SLIDER, JPEGCompressionSettings::OnScroll)
    EVT_BUTTON(wxID_OK, JPEGCompressionSettings::OnOK)
wxEND_EVENT_TABLE()

JPEGCompressionSettings::JPEGCompressionSettings(wxWindow* parent, wxWindowID id,
                                                 const wxString& caption, const wxPoint& pos,
                                                 const wxSize& size, long style)
{
    Init();
    Create(parent, id, caption, pos, size, style);
}

// m_nQuality has no initialiser in the class, so both constructors rely on this to set it.
void JPEGCompressionSettings::Init()
{
    m_nQuality = 100;
    m_pSource = nullptr;
}

bool JPEGCompressionSettings::Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                                     const wxPoint& pos, const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style, "dialog");
    m_pSource = nullptr;
    CreateControls();
    Refresh();
    // GetSizer gives null until CreateControls has set a sizer, so this must follow it. The dialog
    // is fitted to its content whatever size was asked for, and centring waits for that final
    // size.
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void JPEGCompressionSettings::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    auto* views = new wxBoxSizer(wxHORIZONTAL);
    top->Add(views, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    const auto addView = [this, views](const wxString& title, int id) {
        auto* box = new wxStaticBox(this, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, 0,
                                    "groupBox");
        auto* boxSizer = new wxStaticBoxSizer(box, wxHORIZONTAL);
        views->Add(boxSizer, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        auto* view = new zqJpegCQCtrl(box, id, wxDefaultPosition,
                                      wxSize(zqJpegCQCtrl::CropSize, zqJpegCQCtrl::CropSize),
                                      wxBORDER_NONE);
        // The sizer goes by the minimum size, so this keeps room for the full crop whatever best
        // size the control reports.
        view->SetMinSize(wxSize(zqJpegCQCtrl::CropSize, zqJpegCQCtrl::CropSize));
        // Bound on the view itself, so delivery does not depend on the event travelling up through
        // the static box.
        view->Bind(zqEVT_MOVEJPEGCOMPRESSED, &JPEGCompressionSettings::OnMoveJpeg, this);
        boxSizer->Add(view, 0, wxALIGN_CENTER_VERTICAL);
        return view;
    };
    m_pPlain = addView(_("Original Image"), ID_PLAIN_VIEW);
    m_pCompressed = addView(_("Compressed Image"), ID_COMPRESSED_VIEW);

    auto* controls = new wxBoxSizer(wxHORIZONTAL);
    top->Add(controls, 0, wxEXPAND | wxALL, 5);
    m_pSlider = new wxSlider(this, ID_SLIDER, 0, 0, 100, wxDefaultPosition, wxSize(300, -1),
                             wxSL_HORIZONTAL | wxSL_AUTOTICKS | wxSL_BOTTOM | wxSL_LABELS,
                             wxDefaultValidator, "slider");
    controls->Add(m_pSlider, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    controls->Add(buttons, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    buttons->Add(new wxButton(this, wxID_CANCEL, _("&Cancel"), wxDefaultPosition, wxDefaultSize,
                              0, wxDefaultValidator, "button"),
                 0, wxALIGN_RIGHT | wxALL, 5);
    buttons->Add(new wxButton(this, wxID_OK, _("&OK"), wxDefaultPosition, wxDefaultSize, 0,
                              wxDefaultValidator, "button"),
                 0, wxALIGN_RIGHT | wxALL, 5);
}

// Needs the controls that Create makes. A picture that is refused changes nothing, so the previous
// one stays in use.
bool JPEGCompressionSettings::ChangeJpeg(const wxImage* picture, int quality)
{
    if (!picture || !picture->IsOk())
        return false;
    m_pSource = picture;
    const wxSize size = picture->GetSize();
    m_pPlain->SetPanoImageSize(size);
    m_pCompressed->SetPanoImageSize(size);
    // A picture smaller than the crop is taken whole in that direction: 100 x 500 gives origin (0,
    // 160) and size 100 x 180. The unary plus hands std::min, which takes references, a plain
    // value instead of the constant itself.
    m_rectCrop = wxRect(CentredStart(size.x), CentredStart(size.y),
                        std::min(size.x, +zqJpegCQCtrl::CropSize),
                        std::min(size.y, +zqJpegCQCtrl::CropSize));
    // The slider goes first because ShowCompressedCrop reads the quality from it; that call also
    // fills m_imgCrop, which the plain view takes afterwards.
    m_pSlider->SetValue(quality);
    ShowCompressedCrop();
    m_pPlain->ChangePanoImage(m_imgCrop);
    return true;
}

void JPEGCompressionSettings::ShowCompressedCrop()
{
    // GetSubImage needs a rectangle wholly inside the picture, which ChangeJpeg and OnMoveJpeg
    // both ensure.
    m_imgCrop = m_pSource->GetSubImage(m_rectCrop);
    m_pCompressed->ShowJpegCompressed(m_imgCrop, m_pSlider->GetValue());
    m_pCompressed->Refresh();
}

void JPEGCompressionSettings::OnScroll(wxScrollEvent&)
{
    if (!m_pSource)
        return;
    ShowCompressedCrop();
}

void JPEGCompressionSettings::OnMoveJpeg(zqMoveJpegEvent& event)
{
    if (!m_pSource)
        return;
    // The views keep the origin inside the picture; the rectangle stays inside it too.
    const wxSize size = m_pSource->GetSize();
    // In a picture 1000 wide with a crop of 180, an x of 900 becomes 820. The upper bound cannot
    // fall below 0, as std::clamp requires, because the crop is never wider than the picture.
    m_rectCrop.x = std::clamp(event.GetPoint().x, 0, size.x - m_rectCrop.width);
    m_rectCrop.y = std::clamp(event.GetPoint().y, 0, size.y - m_rectCrop.height);
    ShowCompressedCrop();
    m_pPlain->ChangePanoImage(m_imgCrop);
}

void JPEGCompressionSettings::OnOK(wxCommandEvent& event)
{
    m_nQuality = m_pSlider->GetValue();
    // Skipping lets wxDialog's own OK handling run, which closes the dialog.
    event.Skip();
}
