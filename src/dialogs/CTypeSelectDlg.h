#pragma once

#include <wx/arrstr.h>
#include <wx/dialog.h>

class wxCustomButton;
class wxListBox;

// "Hotspot Type": picks a hotspot's type from the project's type names and adds names to
// that list. The caller reads the types and the current type back after OK.
class CTypeSelectDlg : public wxDialog
{
public:
    CTypeSelectDlg() = default;
    CTypeSelectDlg(wxWindow* parent, wxArrayString& types, wxString& current);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);

    const wxArrayString& GetTypes() const { return m_arrTypes; }
    const wxString& GetCurrentType() const { return m_strCurrent; }

    // The first "Type%d" name, counting from 1, not yet among the types.
    wxString NextDefaultName() const;

    wxListBox* GetListBox() const { return m_pList; }
    wxCustomButton* GetDeleteButton() const { return m_pDelete; }
    void OnCusBtnAdd(wxCommandEvent& event);

private:
    void CreateControls();
    void OnTypeSelected(wxCommandEvent& event);

    wxArrayString m_arrTypes;
    wxString m_strCurrent;
    wxListBox* m_pList = nullptr;
    wxCustomButton* m_pDelete = nullptr; // removes nothing: types stay once added

    wxDECLARE_DYNAMIC_CLASS(CTypeSelectDlg);
};
