/*
 * Builds an empty dialog that keeps only the borderless bit of the caller's style.
 */
#include "app/wxFaceboolDlg.h"

#include <wx/sizer.h>

wxBEGIN_EVENT_TABLE(wxFaceboolDlg, wxDialog)
    EVT_MOUSE_EVENTS(wxFaceboolDlg::OnMouse)
wxEND_EVENT_TABLE()

wxFaceboolDlg::wxFaceboolDlg(wxWindow* parent, int id, const wxString& title,
                             const wxPoint& pos, const wxSize& size, long style,
                             const wxString& name)
    : wxDialog(parent, id, title, pos, size, (style & wxBORDER_NONE) & ~wxCAPTION, name)
{
    SetSizer(new wxBoxSizer(wxVERTICAL));
    Layout();
}

// Without Skip(), a mouse event reaching this handler ends here, unseen by later ones.
void wxFaceboolDlg::OnMouse(wxMouseEvent&)
{
}
