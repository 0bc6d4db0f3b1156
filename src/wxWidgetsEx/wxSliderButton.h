#pragma once

#include <wx/bmpbuttn.h>
#include <wx/dialog.h>

class wxSlider;
class wxTextCtrl;

// Receives the values chosen with slider buttons, told apart by id.
class ISliderButtonCallback
{
public:
    virtual void OperateComplete(int id, int value) = 0;
};

// Arrow button beside a numeric field: pressing it pops up a vertical slider under the
// mouse; dragging writes the value into the buddy field and releasing reports it.
// The range is kept as 0..maximum plus an offset added for the field and the reports.
class wxSliderButton : public wxBitmapButton
{
public:
    wxSliderButton();
    wxSliderButton(wxWindow* parent, wxSize* extra, wxWindowID id, const wxBitmap& bitmap,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   long style = 0, const wxValidator& validator = wxDefaultValidator,
                   const wxString& name = wxT("button"));

    // Effective only before setBuddy.
    void setUseFocus(bool use) { m_bUseFocus = use; }
    void setUseTextChange(bool use) { m_bUseTextChange = use; }
    void setBuddy(wxTextCtrl* text);
    wxTextCtrl* getBuddy() const { return m_pBuddy; }

    // Call setMaxRange first, then setMinRange.
    void setMaxRange(int value);
    void setMinRange(int value);
    int getMinRange() const { return m_nMin; }
    int getMaxRange() const { return m_nMax; }
    int getOffset() const { return m_nOffset; }
    int getValue() const { return m_nValue; }

    void setBuddyValue();
    int getBuddyValue();

    bool CreateSliderWindow();
    void DestroySliderWindow();
    bool IsSliderShown() const { return m_bShown; }
    wxSlider* GetSlider() const { return m_pSlider; }

    static wxDialog* m_pDlgSlider;

    int m_nCallbackId = 0;
    ISliderButtonCallback* m_pCallback = nullptr;

private:
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnDLeftClicked(wxMouseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnSliderLeftUp(wxMouseEvent& event);
    void OnKillFocusOpa(wxFocusEvent& event);
    void OnTextChangeEvent(wxCommandEvent& event);
    void Report(int value);
    void FitBuddy();

    int m_nValue = 0;
    int m_nMin = 0;
    int m_nMax = 100;
    int m_nOffset = 0;
    wxSize* m_pExtra = nullptr;
    wxTextCtrl* m_pBuddy = nullptr;
    wxSlider* m_pSlider = nullptr;
    bool m_bShown = false;
    int m_nPopupWidth = 20;
    int m_nPopupHeight = 120;
    bool m_bUseFocus = false;
    bool m_bUseTextChange = false;

    wxDECLARE_DYNAMIC_CLASS(wxSliderButton);
    wxDECLARE_EVENT_TABLE();
};
