#pragma once

#include <wx/dialog.h>

class wxTextCtrl;

// Asks for the name of a new tab-button group; the name is taken as typed.
class CAddTabBtnType : public wxDialog
{
public:
    CAddTabBtnType() = default;
    CAddTabBtnType(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                   const wxSize& size, long style);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                const wxSize& size, long style);
    void CreateControls();
    // Shows the name in the field, then runs the dialog.
    int ShowModal() override;

    wxTextCtrl* m_pNameText = nullptr;
    wxString m_strName;

private:
    void OnOK(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    wxDECLARE_DYNAMIC_CLASS(CAddTabBtnType);
};
