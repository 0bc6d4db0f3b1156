#pragma once

#include <wx/arrstr.h>
#include <wx/dialog.h>

class wxCheckBox;
class wxCheckedListCtrl;
class wxListEvent;

// "Content" of the Flash thumbnail widget: the project's scenes with a check box each.
// The opener sets the checked scene names before ShowModal and takes them back after OK.
class CFlashThumbnailContentDlg : public wxDialog
{
public:
    CFlashThumbnailContentDlg() = default;
    CFlashThumbnailContentDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                              const wxPoint& pos, const wxSize& size, long style);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                const wxSize& size, long style);
    // Lists the scenes, checking those the names hold.
    void InitDialog() override;

    wxCheckedListCtrl* GetList() const { return m_pList; }
    wxCheckBox* GetSelectAll() const { return m_pSelectAll; }

    // Each scene at most once, compared without regard to letter case.
    wxArrayString m_arrSceneNames;

private:
    void CreateControls();
    void OnChecked(wxListEvent& event);
    void OnUnChecked(wxListEvent& event);
    void OnSelectAll(wxCommandEvent& event);

    wxCheckedListCtrl* m_pList = nullptr;
    wxCheckBox* m_pSelectAll = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CFlashThumbnailContentDlg);
};
