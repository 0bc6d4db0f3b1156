/*
 * Provides what property pages share: setting up the panel, a column with icon, name and size, and
 * the check of a typed name. Create makes the panel and then calls CreateControls, in which the
 * page builds its controls and sizer. CreateIdentityColumn ties the name and size fields to member
 * strings, and AcceptTypedName relies on the name field made there.
 */
#include "pages/CObjectProPage.h"

#include "model/QuillmereDoc.h"
#include "model/Singleton.h"
#include "model/Subject.h"
#include "model/qmModel.h"
#include "panels/ProjectListSupport.h"
#include "wxWidgetsEx/FieldWidth.h"
#include "wxWidgetsEx/wxNumberFieldValidator.h"
#include "wxWidgetsEx/wxTextFieldValidator.h"

#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// Must not be called from a base class constructor: CreateControls is virtual, and the derived
// override cannot be reached until the derived constructor body runs.
bool CObjectProPage::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                            const wxSize& size, long style)
{
    wxPanel::Create(parent, id, pos, size, style, "panel");
    CreateControls();
    // CreateControls must have given the panel a sizer by now, since GetSizer would otherwise
    // return null.
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void CObjectProPage::CreateIdentityColumn(wxSizer* top, const wxBitmap& icon,
                                          const wxString& label, const wxString& refused)
{
    const int center = wxALIGN_CENTER_VERTICAL | wxALL;
    auto* column = new wxBoxSizer(wxVERTICAL);
    top->Add(column, 0, wxALL, 5);
    auto* identity = new wxBoxSizer(wxHORIZONTAL);
    column->Add(identity, 0, wxALL, 2);
    m_pIcon = new wxStaticBitmap(this, wxID_STATIC, icon, wxDefaultPosition, wxSize(34, 34),
                                 wxBORDER_SUNKEN);
    identity->Add(m_pIcon, 0, center, 2);
    auto* nameColumn = new wxBoxSizer(wxVERTICAL);
    identity->Add(nameColumn, 0, center, 2);
    nameColumn->Add(new wxStaticText(this, wxID_STATIC, label), 0, wxBOTTOM, 2);
    wxTextFieldValidator nameValidator(wxFILTER_EXCLUDE_CHAR_LIST, &m_strName);
    // The refused characters have to be set before the field is created, because the control keeps
    // its own clone of the validator.
    nameValidator.SetCharExcludes(refused);
    m_pNameField = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                  wxDefaultSize, wxBORDER_SUNKEN, nameValidator);
    nameColumn->Add(m_pNameField, 0, wxEXPAND);
    column->Add(new wxStaticLine(this, wxID_STATIC, wxDefaultPosition, wxSize(120, 4),
                                 wxLI_HORIZONTAL),
                0, wxEXPAND | wxALL, 2);

    auto* grid = new wxFlexGridSizer(2, 2, 2, 2);
    column->Add(grid, 0, wxALL, 2);
    // The three arrays run in parallel: index 0 is the width and index 1 the height.
    wxString* buffers[] = {&m_strWidth, &m_strHeight};
    wxTextCtrl** fields[] = {&m_pWidthField, &m_pHeightField};
    const char* const labels[] = {"W:", "H:"};
    for (int i = 0; i < 2; ++i)
    {
        grid->Add(new wxStaticText(this, wxID_STATIC, labels[i]), 0, center, 2);
        *fields[i] = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                    wxSize(48, -1), wxBORDER_SUNKEN, WholeNumber(buffers[i]));
        FieldWidth::ShowWhole(*fields[i], {FieldWidth::kWidestWhole});
        (*fields[i])->Disable();
        grid->Add(*fields[i], 0, center, 2);
    }
}

// The validator keeps the buffer's address, so the string must outlive the field that uses it.
wxNumberFieldValidator CObjectProPage::WholeNumber(wxString* buffer)
{
    return wxNumberFieldValidator(wxNumberFieldValidator::WHOLE, buffer);
}

// An empty or taken name brings a message, then the stored name returns to the field with the
// focus and the result is false. Otherwise the field's own validator decides, and if it refuses,
// the typed text stays.
bool CObjectProPage::AcceptTypedName(const QuillmereDoc& doc, qmModel& object)
{
    const wxString name = m_pNameField->GetValue();
    if (name.empty())
        wxMessageBox(_("You must type a name."), _("Lumidrax Quillmere"),
                     wxOK | wxICON_INFORMATION, nullptr);
    else if (doc.GlobalHaveSpecifyName(name, &object))
        ProjectListSupport::ShowNameTaken(nullptr, name);
    else
        return m_pNameField->GetValidator()->Validate(this);
    m_pNameField->ChangeValue(object.GetName());
    m_pNameField->SetFocus();
    m_pNameField->SetInsertionPointEnd();
    return false;
}
