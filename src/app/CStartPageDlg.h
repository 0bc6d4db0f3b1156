#pragma once

#include <wx/dialog.h>

// The page shown at start when no project is opened: open a project, start a new one,
// or leave. An open or new choice ends the page with wxID_OK; RunAction then carries it
// out and tells the application whether to show the page again.
class CStartPageDlg : public wxDialog
{
public:
    explicit CStartPageDlg(wxWindow* parent);

    // Carries out the chosen project action; sets the application's retry flag when no
    // project came of it.
    void RunAction();

    int m_nAction = wxID_NONE; // wxID_OPEN or wxID_NEW once chosen

private:
    void OnProjectAction(wxCommandEvent& event);
    void OnExit(wxCommandEvent& event);
};
