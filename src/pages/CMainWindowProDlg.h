#pragma once

#include <wx/dialog.h>

class CMainWindowProPage;

// The main window's first settings, offered after a project is made without a skin
// template: the main window page in its dialog form. Its OK writes the main window; the
// close box leaves it as it was.
class CMainWindowProDlg : public wxDialog
{
public:
    CMainWindowProDlg() = default;
    CMainWindowProDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                      const wxPoint& pos, const wxSize& size, long style, int dlgType);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style, int dlgType);

    void SetDlgType(int dlgType);
    int GetDlgType() const { return m_nDlgType; }
    CMainWindowProPage* GetPage() const { return m_pPage; }

    // The page fills itself from the main window before the modal loop.
    int ShowModal() override;

private:
    void CreateControls();

    int m_nDlgType = 1;
    CMainWindowProPage* m_pPage = nullptr; // a child window

    wxDECLARE_DYNAMIC_CLASS(CMainWindowProDlg);
};
