#pragma once

#include <wx/dialog.h>

// The main window's settings in a dialog, offered after a project is made without a skin
// template. For now it holds no page: the main-window page fills it.
class CMainWindowProDlg : public wxDialog
{
public:
    CMainWindowProDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                      const wxPoint& pos, const wxSize& size, long style, int dlgType);

    void SetDlgType(int dlgType) { m_nDlgType = dlgType; }
    int GetDlgType() const { return m_nDlgType; }

private:
    int m_nDlgType;
};
