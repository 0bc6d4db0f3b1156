#pragma once

#include <wx/defs.h>

class wxBitmap;
class wxBoxSizer;
class wxPanel;
class wxPoint;
class wxSize;
class wxSizer;
class wxStaticText;
class wxString;
class wxTextCtrl;
class wxValidator;
class wxWindow;

// What the window and widget property pages share in building themselves.
namespace WindowPageSupport
{
// The page's panel, validating its children and keeping its events to itself; the page
// builds its controls between this and FitPage.
void CreatePanel(wxPanel* page, wxWindow* parent, wxWindowID id, const wxPoint& pos,
                 const wxSize& size, long style);
// The built page takes the size its controls need, centred.
void FitPage(wxPanel* page);
// The window's icon beside "Component:" and its read-only name, then a line, added to
// the page's first column.
wxTextCtrl* AddIdentity(wxWindow* page, wxSizer* column, const wxBitmap& icon,
                        const wxValidator& nameValidator);
// A label centred in its row.
wxStaticText* AddLabel(wxWindow* page, wxSizer* sizer, const wxString& text);
// A vertical line between two columns of the page's top sizer.
void AddColumnLine(wxWindow* page, wxBoxSizer* top);
} // namespace WindowPageSupport
