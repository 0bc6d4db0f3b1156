#pragma once

#include <wx/colour.h>
#include <wx/dialog.h>

// Asks for the name, background colour, size and place of a new popup window. The caller
// fills the fields before showing it and reads them after OK.
class CNewPopupWindowDlg : public wxDialog
{
public:
    CNewPopupWindowDlg() = default;
    CNewPopupWindowDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                       const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                       long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX |
                                    wxTAB_TRAVERSAL);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);
    void Init() {}
    void CreateControls();

    wxString GetName() const override { return m_strName; }
    // The leading decimal number of a field's text, held to the range of an int; -1 when
    // it starts with none.
    static int FieldValue(const wxString& text);
    // A window's picture is allocated whole, so its sides are bounded.
    static constexpr int kMaxSide = 4096;
    // Why a typed size cannot be a window's; empty when it can.
    static wxString SizeFault(const wxString& width, const wxString& height);

    wxString m_strName;
    wxString m_strWidth;
    wxString m_strHeight;
    wxString m_strX;
    wxString m_strY;
    wxColour m_clrBG;

private:
    void OnOK(wxCommandEvent& event);

    wxDECLARE_DYNAMIC_CLASS(CNewPopupWindowDlg);
};
