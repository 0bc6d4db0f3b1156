/*
 * Turns a press on the button into a popup slider that follows the mouse until release and writes
 * its value to a buddy text field. OnLeftDown reads the field, opens the popup and captures the
 * mouse; OnMouseMove updates the value and the field; OnSliderLeftUp closes the popup and reports.
 * m_nValue is on the slider's own scale, and m_nOffset is added when it goes to the field or the
 * callback. Typed text can reach the callback too, through the handlers that setBuddy connects.
 */
#include "wxWidgetsEx/wxSliderButton.h"

#include "wxWidgetsEx/FieldWidth.h"
#include "wxWidgetsEx/wxNumberFieldValidator.h"

#include <wx/dialog.h>
#include <wx/log.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

#include <algorithm>

wxDialog* wxSliderButton::m_pDlgSlider = nullptr;

wxIMPLEMENT_DYNAMIC_CLASS(wxSliderButton, wxBitmapButton);

wxBEGIN_EVENT_TABLE(wxSliderButton, wxBitmapButton)
    EVT_LEFT_DOWN(wxSliderButton::OnLeftDown)
    EVT_LEFT_UP(wxSliderButton::OnLeftUp)
    EVT_LEFT_DCLICK(wxSliderButton::OnDLeftClicked)
wxEND_EVENT_TABLE()

namespace
{
// The buddy's text as a whole number, by the number fields' rule.
bool ReadWhole(const wxString& text, int& value)
{
    double typed = 0.0;
    if (!wxNumberFieldValidator::Read(text, wxNumberFieldValidator::WHOLE, typed))
        return false;
    value = int(typed);
    return true;
}

wxString IntText(int value)
{
    return wxString::FromAscii(std::to_string(value).c_str());
}
} // namespace

wxSliderButton::wxSliderButton() = default;

wxSliderButton::wxSliderButton(wxWindow* parent, wxSize* extra, wxWindowID id,
                               const wxBitmap& bitmap, const wxPoint& pos, const wxSize& size,
                               long style, const wxValidator& validator, const wxString& name)
    : wxBitmapButton(parent, id, bitmap, pos, size, style, validator, name), m_pExtra(extra)
{
    // A size below the toolkit's padding around the picture cannot be drawn; it grows.
    wxSize drawable = size;
    drawable.IncTo(GetBestSize());
    SetInitialSize(drawable);
}

void wxSliderButton::setBuddy(wxTextCtrl* text)
{
    m_pBuddy = text;
    if (!text)
        return;
    FitBuddy();
    // The two flags are read at this point, so changing them later connects nothing for this
    // field.
    if (m_bUseFocus)
        text->Connect(wxID_ANY, wxEVT_KILL_FOCUS,
                      wxFocusEventHandler(wxSliderButton::OnKillFocusOpa), nullptr, this);
    if (m_bUseTextChange)
        text->Connect(wxID_ANY, wxEVT_TEXT, wxCommandEventHandler(wxSliderButton::OnTextChangeEvent),
                      nullptr, this);
}

void wxSliderButton::setMaxRange(int value)
{
    m_nMax = value;
    // The offset is taken from m_nMin, which setMinRange leaves at 0, so the maximum has to be set
    // before the minimum.
    m_nOffset = m_nMin;
    m_nMin = 0;
    m_nMax -= m_nOffset;
    FitBuddy();
}

void wxSliderButton::setMinRange(int value)
{
    m_nMin = value;
    // Starting with m_nMin at 0, a maximum of 50 followed by a minimum of 10 gives a slider from 0
    // to 40 with an offset of 10.
    m_nOffset = value;
    m_nMin = 0;
    m_nMax -= value;
    FitBuddy();
}

void wxSliderButton::FitBuddy()
{
    if (!m_pBuddy)
        return;
    // The field shows both ends of the range whole, a minus sign included; it only grows.
    FieldWidth::ShowRange(m_pBuddy, m_nMin + m_nOffset, m_nMax + m_nOffset);
}

void wxSliderButton::setBuddyValue()
{
    // SetValue sends a text event, so with OnTextChangeEvent connected this also reports the
    // value.
    if (m_pBuddy)
        m_pBuddy->SetValue(IntText(m_nValue + m_nOffset));
}

int wxSliderButton::getBuddyValue()
{
    if (!m_pBuddy)
        return m_nValue;
    int typed = 0;
    // A text that is no number is never read as one: the field's own rule shows its last
    // number again, and without one the slider keeps its last value.
    if (!ReadWhole(m_pBuddy->GetValue(), typed))
    {
        if (auto* rule = dynamic_cast<wxNumberFieldValidator*>(m_pBuddy->GetValidator()))
            rule->TransferFromWindow();
        if (!ReadWhole(m_pBuddy->GetValue(), typed))
            return m_nValue;
    }
    // An offset of 10 and the text "30" give 20. The value is not held to the range here;
    // OnLeftDown does that.
    m_nValue = typed - m_nOffset;
    return m_nValue;
}

void wxSliderButton::Report(int value)
{
    if (m_pCallback)
        m_pCallback->OperateComplete(m_nCallbackId, value);
}

bool wxSliderButton::CreateSliderWindow()
{
    if (m_bShown)
        return true;
    const wxPoint origin = GetClientRect().GetPosition();
    m_pDlgSlider = new wxDialog(GetParent(), wxID_ANY, wxGetTranslation(wxEmptyString), origin,
                                wxSize(origin.x + m_nPopupWidth, origin.y + m_nPopupHeight),
                                wxBORDER_SIMPLE | wxSTAY_ON_TOP, wxT("dialog"));
    if (!m_pSlider)
    {
        m_pSlider = new wxSlider(m_pDlgSlider, wxID_ANY, m_nValue, m_nMin, m_nMax, wxPoint(0, 0),
                                 m_pDlgSlider->GetSize(),
                                 wxSL_VERTICAL | wxSL_INVERSE | wxWANTS_CHARS | wxBORDER_NONE,
                                 wxDefaultValidator, wxT("slider"));
        m_pSlider->Connect(wxEVT_MOTION, wxMouseEventHandler(wxSliderButton::OnMouseMove),
                           nullptr, this);
        m_pSlider->Connect(wxEVT_LEFT_UP, wxMouseEventHandler(wxSliderButton::OnSliderLeftUp),
                           nullptr, this);
    }
    m_pSlider->Show();
    m_pDlgSlider->Show();
    return true;
}

void wxSliderButton::DestroySliderWindow()
{
    // Destroy puts off deleting a top-level window, which matters because OnSliderLeftUp gets here
    // from the slider's own event.
    if (m_pDlgSlider)
        m_pDlgSlider->Destroy(); // takes the slider with it
    m_pDlgSlider = nullptr;
    m_pSlider = nullptr;
    m_bShown = false;
}

void wxSliderButton::OnLeftDown(wxMouseEvent&)
{
    const wxPoint screen = GetScreenPosition();
    if (!CreateSliderWindow())
        return;
    const int ph = m_pDlgSlider->GetClientSize().y;
    // std::clamp needs its lower bound first, so the ends are put in order in case the range runs
    // backwards.
    m_nValue = std::clamp(getBuddyValue(), std::min(m_nMin, m_nMax), std::max(m_nMin, m_nMax));
    m_pSlider->SetValue(m_nValue);
    m_pSlider->Move(0, 0);
    // Put the thumb of the current value at the button's top edge.
    const double fraction = double(m_nMax - m_nValue) / double(m_nMax - m_nMin);
    // For 30 in a range of 0 to 40 the fraction is 0.25, and with ph at 112 the popup starts 25
    // pixels above the button.
    m_pDlgSlider->Move(screen.x - m_nPopupWidth / 2, screen.y - int((ph - 12) * fraction));
    Hide();
    m_pSlider->Show();
    // The button that took the press is hidden now, so the slider needs the capture to get the
    // moves and the release.
    m_pSlider->CaptureMouse();
    m_bShown = true;
}

void wxSliderButton::OnMouseMove(wxMouseEvent& event)
{
    const int old = m_nValue;
    const wxRect client = m_pSlider->GetClientRect();
    const float span = float(m_nMax - m_nMin) * 0.5f;
    // Higher up means larger: with 0 to 40, a client area 112 high from 0 and the pointer at 34,
    // 20 * 25 / 50 = 10 comes off the maximum and leaves 30. Beyond the ends the clamp holds the
    // value.
    m_nValue = m_nMax - int(span * (event.GetY() - client.y - 9) / (client.height * 0.5 - 6));
    m_nValue = std::clamp(m_nValue, std::min(m_nMin, m_nMax), std::max(m_nMin, m_nMax));
    m_pSlider->SetValue(m_nMin + m_nValue);
    if (m_nValue != old)
        setBuddyValue();
    event.Skip();
}

void wxSliderButton::OnSliderLeftUp(wxMouseEvent&)
{
    wxLogDebug(wxT("wxSliderButton::OnSliderLeftUp \n "));
    Show();
    setBuddyValue();
    // The capture must be given up before the slider is destroyed. The callback runs last, when
    // the popup is closed and the button is back.
    if (m_pSlider && m_pSlider->HasCapture())
        m_pSlider->ReleaseMouse();
    DestroySliderWindow();
    Report(m_nValue + m_nOffset);
}

void wxSliderButton::OnLeftUp(wxMouseEvent&)
{
    wxLogDebug(wxT("wxSliderButton::OnLeftUp \n"));
    if (m_pDlgSlider)
        m_pDlgSlider->Hide();
    DestroySliderWindow();
    setBuddyValue();
    Report(m_nValue + m_nOffset);
}

void wxSliderButton::OnDLeftClicked(wxMouseEvent&) {}

void wxSliderButton::OnKillFocusOpa(wxFocusEvent&)
{
    // getBuddyValue has taken the offset off, so it is added back for the callback;
    // OnTextChangeEvent passes on the typed number as it is.
    if (m_pCallback && m_pBuddy)
        Report(getBuddyValue() + m_nOffset);
}

void wxSliderButton::OnTextChangeEvent(wxCommandEvent& event)
{
    // A text on its way to a number ("-" before "-5") reports nothing.
    int typed = 0;
    if (m_pCallback && m_pBuddy && ReadWhole(event.GetString(), typed))
        Report(typed);
}
