#pragma once

#include <wx/arrstr.h>
#include <wx/dialog.h>

class wxListBox;

// The group names a tab button keeps and the group it belongs to. The opener sets both
// before ShowModal and takes them back after OK; the list always shows the names in
// the array's order.
class CTabBtnSetDlg : public wxDialog
{
public:
    CTabBtnSetDlg() = default;
    CTabBtnSetDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                  const wxSize& size, long style);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                const wxSize& size, long style);
    void CreateControls();
    // Lists the names, selects the current group's first entry, then runs the dialog.
    int ShowModal() override;

    wxListBox* m_pGroupList = nullptr;
    wxString m_strCurGroup;
    wxArrayString m_arrGroups;

private:
    void OnAdd(wxCommandEvent& event);
    void OnDel(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    wxDECLARE_DYNAMIC_CLASS(CTabBtnSetDlg);
};
