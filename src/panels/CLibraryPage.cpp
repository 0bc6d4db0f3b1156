/*
 * Builds the common layout of the library pages: a bordered picture area on top, a report list
 * that takes the spare height, and a row of picture buttons. The long constructor calls Create,
 * which makes the panel and then its controls; after the default constructor, Create has to be
 * called separately. The buttons are told apart by their ids.
 */
#include "panels/CLibraryPage.h"

#include "dialogs/xpm/addresources0.xpm"
#include "dialogs/xpm/addresources1.xpm"
#include "dialogs/xpm/addresources2.xpm"
#include "dialogs/xpm/delete0.xpm"
#include "dialogs/xpm/delete1.xpm"
#include "dialogs/xpm/delete2.xpm"
#include "panels/xpm/addfolder0.xpm"
#include "panels/xpm/addfolder1.xpm"
#include "wxWidgetsEx/wxCustomButton.h"

#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>

wxIMPLEMENT_DYNAMIC_CLASS(CLibraryPage, wxPanel);

wxBEGIN_EVENT_TABLE(CLibraryPage, wxPanel)
    EVT_COMMAND(CLibraryPage::ID_ADD, wxEVT_CUSBUT, CLibraryPage::OnAddClick)
wxEND_EVENT_TABLE()

namespace
{
// Makes one picture button and appends it to the row, so the order of calls is the order on
// screen. A null disabled picture leaves the button without one of its own; label and focus are
// required.
void AddButton(wxPanel* page, wxSizer* row, int id, const char* const* label,
               const char* const* disabled, const char* const* focus)
{
    auto* button = new wxCustomButton(page, id, wxEmptyString, wxBitmap(label),
                                      wxDefaultPosition, wxDefaultSize, wxCUSBUT_BUTTON);
    if (disabled)
        button->SetBitmapDisabled(wxBitmap(disabled));
    button->SetBitmapFocus(wxBitmap(focus));
    row->Add(button, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxTOP | wxBOTTOM, 5);
}
} // namespace

CLibraryPage::CLibraryPage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                           const wxSize& size, long style)
{
    Create(parent, id, pos, size, style);
}

bool CLibraryPage::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                          const wxSize& size, long style)
{
    // The panel's window must exist before CreateControls, which creates children of it.
    wxPanel::Create(parent, id, pos, size, style, "panel");
    CreateControls();
    Centre(wxBOTH);
    return true;
}

void CLibraryPage::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    top->Add(new wxStaticBitmap(this, 5105, wxNullBitmap, wxDefaultPosition, wxSize(-1, 100),
                                wxSUNKEN_BORDER, "staticBitmap"),
             0, wxEXPAND | wxALL, 5);
    // Proportion 1 gives the list all extra height; the picture area and the button row keep
    // theirs.
    top->Add(new wxListCtrl(this, wxID_ANY, wxDefaultPosition, wxSize(100, 100),
                            wxLC_REPORT | wxSUNKEN_BORDER, wxDefaultValidator, "listCtrl"),
             1, wxEXPAND | wxLEFT | wxRIGHT, 5);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 0, wxEXPAND, 0);
    AddButton(this, row, ID_ADD, addresources0_xpm, addresources1_xpm, addresources2_xpm);
    // This button has two pictures, so addfolder1 is its focus picture, while for the other two
    // buttons the picture numbered 1 is the disabled one.
    AddButton(this, row, ID_ADD_FOLDER, addfolder0_xpm, nullptr, addfolder1_xpm);
    AddButton(this, row, ID_DELETE, delete0_xpm, delete1_xpm, delete2_xpm);
}

void CLibraryPage::OnAddClick(wxCommandEvent&) {}
