#pragma once

#include <wx/bitmap.h>
#include <wx/dialog.h>

// The page shown at start when no project is opened: recent and sample projects, open,
// new, help, new features and exit. A project choice ends the page with wxID_OK;
// RunAction then carries it out and tells the application whether to show the page
// again. Exit saves the preferences and ends the program at once.
class CStartPageDlg : public wxDialog
{
public:
    CStartPageDlg();
    explicit CStartPageDlg(wxWindow* parent);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);
    void CreateControls();
    void LoadRecentFileList(wxWindow* parent);
    void LoadSamplesFileList(wxWindow* parent);

    // Carries out the chosen project action; sets the application's retry flag when no
    // project came of it.
    void RunAction();

    void OnRecent(wxCommandEvent& event);
    void OnSample(wxCommandEvent& event);
    void OnOpenProject(wxCommandEvent& event);
    void OnNewProject(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);
    void OnFeature(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnPaint(wxPaintEvent& event);

    int m_nAction = wxID_NONE;  // wxID_OPEN, wxID_NEW, or the entry's id once chosen
    wxString m_strActionPath; // the recent or sample project chosen

private:
    // Records the choice and ends the page.
    void Choose(int action, const wxString& path);

    wxBitmap m_bmpTitle;

    wxDECLARE_DYNAMIC_CLASS(CStartPageDlg);
    wxDECLARE_EVENT_TABLE();
};
