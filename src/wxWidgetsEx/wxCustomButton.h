#pragma once

#include <wx/bitmap.h>
#include <wx/control.h>

// Label placement, then the three ways the button behaves.
enum
{
    wxCUSBUT_LEFT = 0x0001,   // label left of the picture
    wxCUSBUT_RIGHT = 0x0002,  // label right of the picture
    wxCUSBUT_TOP = 0x0004,    // label above the picture
    wxCUSBUT_BOTTOM = 0x0008, // label below the picture (the default)
    wxCUSBUT_BUTTON = 0x0010, // push button: wxEVT_CUSBUT on release
    wxCUSBUT_GROUP = 0x0020,  // starts a radio group of latching buttons
    wxCUSBUT_TOGGLE = 0x0040  // each press flips the value: wxEVT_CUSBUT
};
// Without wxCUSBUT_BUTTON and wxCUSBUT_TOGGLE the button latches: a press while released
// presses it, releases the rest of its group and sends wxEVT_CUSBUT_RANGE.

wxDECLARE_EVENT(wxEVT_CUSBUT, wxCommandEvent);
wxDECLARE_EVENT(wxEVT_CUSBUT_RANGE, wxCommandEvent);

// A picture button with an optional label, in push, toggle or latching form.
class wxCustomButton : public wxControl
{
public:
    wxCustomButton() = default;
    wxCustomButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxBitmap& bitmap,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   long style = wxCUSBUT_BUTTON | wxCUSBUT_BOTTOM,
                   const wxString& toolTip = wxEmptyString,
                   const wxValidator& validator = wxDefaultValidator,
                   const wxString& name = wxT("wxCustomButton"));
    wxCustomButton(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   long style = wxCUSBUT_BUTTON | wxCUSBUT_BOTTOM,
                   const wxString& toolTip = wxEmptyString,
                   const wxValidator& validator = wxDefaultValidator,
                   const wxString& name = wxT("wxCustomButton"));

    bool Create(wxWindow* parent, wxWindowID id, const wxString& label, const wxBitmap& bitmap,
                const wxPoint& pos, const wxSize& size, long style, const wxString& toolTip,
                const wxValidator& validator, const wxString& name);

    // Pressed state; reports nothing. Latching also releases the rest of the group.
    void SetValue(bool value);
    bool GetValue() const { return m_bValue; }

    void SetBitmapLabel(const wxBitmap& bitmap);
    void SetBitmapDisabled(const wxBitmap& bitmap);
    void SetBitmapSelected(const wxBitmap& bitmap);
    void SetBitmapFocus(const wxBitmap& bitmap);
    const wxBitmap& GetBitmapLabel() const { return m_bmpLabel; }
    const wxBitmap& GetBitmapDisabled() const { return m_bmpDisabled; }
    const wxBitmap& GetBitmapSelected() const { return m_bmpSelected; }
    const wxBitmap& GetBitmapFocus() const { return m_bmpFocus; }
    // The picture drawn in the current state.
    const wxBitmap& GetCurrentBitmap() const;

    void SetLabel(const wxString& label) override;
    // Space around the picture and around the label.
    void SetBitmapMargin(const wxSize& margin);
    void SetLabelMargin(const wxSize& margin);
    wxSize GetBitmapMargin() const { return m_sizeBitmapMargin; }
    wxSize GetLabelMargin() const { return m_sizeLabelMargin; }

    wxString GetToolTipText() const { return m_strToolTip; }

    bool IsPushButton() const { return HasFlag(wxCUSBUT_BUTTON); }
    bool IsToggleButton() const { return !IsPushButton() && HasFlag(wxCUSBUT_TOGGLE); }
    bool IsLatching() const { return !IsPushButton() && !HasFlag(wxCUSBUT_TOGGLE); }

    bool Enable(bool enable = true) override;
    bool AcceptsFocus() const override { return false; }
    void DoUpdateWindowUI(wxUpdateUIEvent& event) override;

protected:
    wxSize DoGetBestSize() const override;

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnEnterLeave(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void SendEvent(wxEventType type);
    void ReleaseGroupPeers();
    void BindEvents();

    wxBitmap m_bmpLabel;
    wxBitmap m_bmpDisabled;
    wxBitmap m_bmpSelected;
    wxBitmap m_bmpFocus;
    wxString m_strToolTip;
    wxSize m_sizeBitmapMargin{2, 2};
    wxSize m_sizeLabelMargin{2, 2};
    bool m_bValue = false;
    bool m_bPressed = false; // push button held down
    bool m_bHover = false;

    wxDECLARE_DYNAMIC_CLASS(wxCustomButton);
};
