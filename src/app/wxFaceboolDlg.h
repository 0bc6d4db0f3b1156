#pragma once

#include <wx/dialog.h>

// An empty borderless dialog kept for sharing a tour; nothing shows it yet.
class wxFaceboolDlg : public wxDialog
{
public:
    wxFaceboolDlg(wxWindow* parent, int id, const wxString& title,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                  long style = wxBORDER_NONE, const wxString& name = wxDialogNameStr);

private:
    void OnMouse(wxMouseEvent& event);

    wxDECLARE_EVENT_TABLE();
};
