/*
 * Edits the address, subject and body of a mail action. Validators tie the fields to members, so
 * SetBehavior loads the members and the toolkit copies them into the fields; on OK it copies them
 * back, and GetBehavior reads the members. Calling GetBehavior before that transfer returns the
 * earlier values. The address field is enabled only while the default box is unticked.
 */
#include "actions/CActEmailToDlg.h"

#include "actions/CEmailToBehavior.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

wxIMPLEMENT_DYNAMIC_CLASS(CActEmailToDlg, wxDialog);

CActEmailToDlg::CActEmailToDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                               const wxPoint& pos, const wxSize& size, long style)
{
    // Init goes first because CreateControls puts m_strAddress into the address field.
    Init();
    Create(parent, id, caption, pos, size, style);
}

void CActEmailToDlg::Init()
{
    // Taken from a fresh behavior, so the dialog's default address cannot drift from the action's.
    m_strAddress = CEmailToBehavior().Address;
    m_bDefault = true;
    m_strSubject = _("Hello");
    m_strBody = _("Hello,visit this url:%TOUR_URL%");
}

void CActEmailToDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* grid = new wxFlexGridSizer(2, 0, 0);
    grid->AddGrowableCol(1);
    top->Add(grid, 0, wxEXPAND | wxALL, 5);

    grid->Add(new wxStaticText(this, wxID_STATIC, _("Email Address:"), wxDefaultPosition,
                               wxDefaultSize, 0, "staticText"),
              0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* address = new wxBoxSizer(wxHORIZONTAL);
    grid->Add(address, 0, wxALIGN_CENTER_VERTICAL, 0);
    m_pAddress = new wxTextCtrl(this, wxID_ANY, m_strAddress, wxDefaultPosition,
                                wxSize(200, -1), 0, wxGenericValidator(&m_strAddress), "text");
    // Disabled explicitly to match the ticked box below, as setting a check box from code sends no
    // event to OnCheckBox.
    m_pAddress->Enable(false);
    address->Add(m_pAddress, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* blank = new wxCheckBox(this, wxID_ANY, _("Default(Blank)"), wxDefaultPosition,
                                 wxDefaultSize, 0, wxGenericValidator(&m_bDefault), "check");
    blank->SetValue(true);
    blank->Bind(wxEVT_CHECKBOX, &CActEmailToDlg::OnCheckBox, this);
    address->Add(blank, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    grid->Add(new wxStaticText(this, wxID_STATIC, _("Subject:"), wxDefaultPosition,
                               wxDefaultSize, 0, "staticText"),
              0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    grid->Add(new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                             wxGenericValidator(&m_strSubject), "text"),
              0, wxEXPAND | wxALIGN_CENTER_VERTICAL | wxALL, 5);

    grid->Add(new wxStaticText(this, wxID_STATIC, _("Body:"), wxDefaultPosition, wxDefaultSize,
                               0, "staticText"),
              0, wxALIGN_TOP | wxALL, 5);
    grid->Add(new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(-1, 200),
                             wxTE_MULTILINE, wxGenericValidator(&m_strBody), "text"),
              0, wxEXPAND | wxALL, 5);

    AddOkCancel(top);
}

void CActEmailToDlg::OnCheckBox(wxCommandEvent& event)
{
    // Only the enabled state changes; text already typed stays in the field.
    m_pAddress->Enable(!event.IsChecked());
}

void CActEmailToDlg::SetBehavior(CBehavior* behavior)
{
    const auto* mail = static_cast<const CEmailToBehavior*>(behavior);
    m_strAddress = mail->Address;
    m_bDefault = mail->IsDefault;
    m_strSubject = mail->Subject;
    m_strBody = mail->Body;
    // Repeats OnCheckBox's rule for the loaded value. It uses the control directly, so the dialog
    // must have been created before SetBehavior is called.
    m_pAddress->Enable(!mail->IsDefault);
}

void CActEmailToDlg::GetBehavior(CBehavior& behavior)
{
    auto& mail = static_cast<CEmailToBehavior&>(behavior);
    // The address is stored even when the default box is ticked, so unticking it later brings the
    // text back.
    mail.Address = m_strAddress;
    mail.IsDefault = m_bDefault;
    mail.Subject = m_strSubject;
    mail.Body = m_strBody;
    // Derived from the text: an empty body gives false, and a single character is enough for true.
    mail.IsBody = !m_strBody.empty();
}
