/*
 * Builds the parts that property pages have in common, from the panel itself to labels and
 * separator lines. A page calls CreatePanel first, sets its sizer and adds its controls, then
 * calls FitPage, which needs that sizer. Each control is a child of the page, while the sizers
 * passed in only place it.
 */
#include "pages/WindowPageSupport.h"

#include <wx/bitmap.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/validate.h>

namespace WindowPageSupport
{
void CreatePanel(wxPanel* page, wxWindow* parent, wxWindowID id, const wxPoint& pos,
                 const wxSize& size, long style)
{
    // Set before the window is created. The first flag lets validation and data transfer reach
    // controls nested in child windows; this call replaces any extra style the page had.
    page->SetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY | wxWS_EX_BLOCK_EVENTS);
    page->Create(parent, id, pos, size, style, "panel");
}

void FitPage(wxPanel* page)
{
    page->GetSizer()->SetSizeHints(page);
    page->Centre(wxBOTH);
}

wxTextCtrl* AddIdentity(wxWindow* page, wxSizer* column, const wxBitmap& icon,
                        const wxValidator& nameValidator)
{
    const int center = wxALIGN_CENTER_VERTICAL | wxALL;
    auto* identity = new wxBoxSizer(wxHORIZONTAL);
    column->Add(identity, 0, wxALL, 2);
    identity->Add(new wxStaticBitmap(page, wxID_ANY, icon, wxDefaultPosition, wxSize(34, 34),
                                     wxBORDER_SUNKEN),
                  0, center, 2);
    auto* nameColumn = new wxBoxSizer(wxVERTICAL);
    identity->Add(nameColumn, 1, center, 2);
    nameColumn->Add(new wxStaticText(page, wxID_ANY, _("Component:")), 0, wxBOTTOM, 2);
    auto* name = new wxTextCtrl(page, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(80, -1),
                                wxBORDER_SUNKEN, nameValidator);
    // Read-only rather than disabled, so the text can still be selected and copied; the page's
    // background colour makes it look like a label.
    name->SetEditable(false);
    name->SetBackgroundColour(page->GetBackgroundColour());
    nameColumn->Add(name, 0, wxEXPAND);
    column->Add(new wxStaticLine(page, wxID_ANY, wxDefaultPosition, wxSize(120, 4),
                                 wxLI_HORIZONTAL),
                0, wxEXPAND | wxALL, 2);
    return name;
}

wxStaticText* AddLabel(wxWindow* page, wxSizer* sizer, const wxString& text)
{
    auto* label = new wxStaticText(page, wxID_ANY, text);
    sizer->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    return label;
}

void AddColumnLine(wxWindow* page, wxBoxSizer* top)
{
    // The height is left open because wxEXPAND stretches the line over the full height of a
    // horizontal sizer.
    top->Add(new wxStaticLine(page, wxID_ANY, wxDefaultPosition, wxSize(4, -1), wxLI_VERTICAL), 0,
             wxEXPAND | wxTOP | wxBOTTOM, 5);
}
} // namespace WindowPageSupport
