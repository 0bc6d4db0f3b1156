#pragma once

class wxBitmap;
class wxBoxSizer;
class wxSizer;
class wxStaticText;
class wxString;
class wxTextCtrl;
class wxValidator;
class wxWindow;

// What the main and loading window pages share in building themselves.
namespace WindowPageSupport
{
// The window's icon beside "Component:" and its read-only name, then a line, added to
// the page's first column.
wxTextCtrl* AddIdentity(wxWindow* page, wxSizer* column, const wxBitmap& icon,
                        const wxValidator& nameValidator);
// A label centred in its row.
wxStaticText* AddLabel(wxWindow* page, wxSizer* sizer, const wxString& text);
// A vertical line between two columns of the page's top sizer.
void AddColumnLine(wxWindow* page, wxBoxSizer* top);
} // namespace WindowPageSupport
