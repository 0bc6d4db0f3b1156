#pragma once

#include <wx/dialog.h>

#include <vector>

class CBaseActionPage;
class wxCheckBox;

// "Manage Actions": one check box per action type, grouped by category. Checking a box
// adds that action to the selected widget through the actions page, unchecking deletes
// it. The parent must be the property pages host, whose actions page it uses.
class CActionAddDlg : public wxDialog
{
public:
    enum
    {
        ID_DIALOG = 10037,
        ID_SCROLLED = 10038,
        ID_FIRST_CHECK = 10100 // + action type
    };

    CActionAddDlg() = default;
    CActionAddDlg(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                  const wxSize& size, long style);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);
    // Checks the boxes of the kinds the widget has, then runs the dialog.
    int ShowModal() override;
    // Box i from first to last is set to (i == checked), without a click event.
    void UpdateCheck(int checked, int first, int last);

    wxCheckBox* GetCheckBox(int type) const { return m_arrCheckBoxes.at(type); }

    void OnCheckBox(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);

private:
    void CreateControls();
    CBaseActionPage* ActionPage() const;

    std::vector<wxCheckBox*> m_arrCheckBoxes; // indexed by action type

    wxDECLARE_DYNAMIC_CLASS(CActionAddDlg);
};
