/*
 * Lets the user pick one name from a list of hotspot types and add new names to it. The
 * constructor copies the caller's list and current name, and the handlers change only these
 * copies, so nothing reaches the caller until it asks for them. The list box and m_arrTypes are
 * filled alike and must be extended together.
 */
#include "dialogs/CTypeSelectDlg.h"

#include "wxWidgetsEx/wxCustomButton.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textdlg.h>

#include "dialogs/xpm/addresources0.xpm"
#include "dialogs/xpm/addresources1.xpm"
#include "dialogs/xpm/addresources2.xpm"
#include "dialogs/xpm/delete0.xpm"
#include "dialogs/xpm/delete1.xpm"
#include "dialogs/xpm/delete2.xpm"

wxIMPLEMENT_DYNAMIC_CLASS(CTypeSelectDlg, wxDialog);

// The copies are made in the initialiser list because Create builds the controls at once and
// CreateControls already reads both.
CTypeSelectDlg::CTypeSelectDlg(wxWindow* parent, wxArrayString& types, wxString& current)
    : m_arrTypes(types), m_strCurrent(current)
{
    Create(parent, wxID_ANY, _("Hotspot Type"), wxDefaultPosition, wxDefaultSize,
           wxCAPTION | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
}

bool CTypeSelectDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                            const wxPoint& pos, const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY | wxWS_EX_BLOCK_EVENTS);
    if (!wxDialog::Create(parent, id, caption, pos, size, style, "dialog"))
        return false;
    CreateControls();
    GetSizer()->Fit(this);
    Centre();
    return true;
}

namespace
{
// The parent window owns the button and destroys it, so callers keep the pointer only to use it,
// not to delete it.
wxCustomButton* ImageButton(wxWindow* parent, const char* const* normal,
                            const char* const* disabled, const char* const* focus)
{
    auto* button = new wxCustomButton(parent, wxID_ANY, wxEmptyString, wxBitmap(normal),
                                      wxDefaultPosition, wxDefaultSize, wxCUSBUT_BUTTON);
    button->SetBitmapDisabled(wxBitmap(disabled));
    button->SetBitmapFocus(wxBitmap(focus));
    return button;
}
} // namespace

void CTypeSelectDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 0, 0, 0);

    row->Add(new wxStaticText(this, wxID_STATIC, _("Type:"), wxDefaultPosition, wxDefaultSize,
                              0, "staticText"),
             0, wxEXPAND | wxALL, 5);
    m_pList = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(150, 200), m_arrTypes,
                            wxLB_SINGLE, wxDefaultValidator, "listBox");
    // A current name that is not in the list selects nothing, and m_strCurrent keeps its value
    // until the user clicks an entry.
    m_pList->SetStringSelection(m_strCurrent);
    m_pList->Bind(wxEVT_LISTBOX, &CTypeSelectDlg::OnTypeSelected, this);
    row->Add(m_pList, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM, 5);

    auto* buttons = new wxBoxSizer(wxVERTICAL);
    row->Add(buttons, 0, wxEXPAND, 0);
    auto* add = ImageButton(this, addresources0_xpm, addresources1_xpm, addresources2_xpm);
    add->Bind(wxEVT_CUSBUT, &CTypeSelectDlg::OnCusBtnAdd, this);
    buttons->Add(add, 0, wxLEFT | wxTOP | wxBOTTOM, 5);
    m_pDelete = ImageButton(this, delete0_xpm, delete1_xpm, delete2_xpm);
    m_pDelete->Enable(m_arrTypes.size() > 1);
    buttons->Add(m_pDelete, 0, wxLEFT | wxTOP | wxBOTTOM, 5);

    auto* standard = new wxStdDialogButtonSizer;
    standard->AddButton(new wxButton(this, wxID_OK, _("&OK")));
    standard->AddButton(new wxButton(this, wxID_CANCEL, _("&Cancel")));
    standard->Realize();
    top->Add(standard, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
}

// Tries numbers upwards until one is free, so gaps are filled: with Type1 and Type3 present the
// result is Type2. The comparison is case-sensitive, so an entry "type1" does not block Type1. The
// loop ends because the list is finite.
wxString CTypeSelectDlg::NextDefaultName() const
{
    for (int n = 1;; ++n)
    {
        const wxString name = wxString::Format(_("Type%d"), n);
        if (m_arrTypes.Index(name, true) == wxNOT_FOUND)
            return name;
    }
}

void CTypeSelectDlg::OnTypeSelected(wxCommandEvent& event)
{
    // Follows each click, so the current type is up to date without reading the list box on OK.
    m_strCurrent = event.GetString();
}

void CTypeSelectDlg::OnCusBtnAdd(wxCommandEvent&)
{
    wxTextEntryDialog ask(this, _("Type Name:"), _("Add Hotspot Type"), NextDefaultName(),
                          wxOK | wxCANCEL | wxCENTRE);
    ask.CentreOnScreen();
    if (ask.ShowModal() != wxID_OK)
        return;
    const wxString name = ask.GetValue();
    // Adding a name does not select it, so the current type stays the same until the new entry is
    // clicked.
    m_pList->Append(name);
    m_arrTypes.Add(name);
    // Repeats the rule from CreateControls, since going from one type to two changes the answer.
    m_pDelete->Enable(m_arrTypes.size() > 1);
}
