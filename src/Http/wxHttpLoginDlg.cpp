/*
 * Asks for the hosting account and checks it with the service before the dialog closes. The
 * caller's account, password and automatic sign-in choice go from the members into the fields when
 * the dialog is shown, and back into the members when the user signs in. The uploader does the
 * check; success lets the dialog end with OK, while another result leaves it open with a message.
 * With automatic sign-in, a short timer presses the button in the user's place. Create must have
 * built the controls before ShowModal, which uses them unchecked.
 */
#include "Http/wxHttpLoginDlg.h"

#include "Http/wxHttpUploader.h"
#include "Http/zqHyperlinkCtrl.h"
#include "prefs/SettingDlgSupport.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/hyperlink.h>
#include <wx/intl.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

namespace
{
// These numbers tie the controls and the timer to the event table, so each must be unique within
// the dialog.
enum
{
    ID_AGREE = 10001,
    ID_DISAGREE = 10002,
    ID_USER_NAME = 10003,
    ID_PASSWORD = 10004,
    ID_AUTO_SIGN_IN = 10005,
    ID_SIGN_UP = 10006,
    ID_FORGET = 10007,
    ID_STATUS = 10015,
    ID_TIMER = 10016
};
const int kTextWidth = 430;
} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(wxHttpLoginDlg, wxDialog);

wxBEGIN_EVENT_TABLE(wxHttpLoginDlg, wxDialog)
    EVT_RADIOBUTTON(ID_AGREE, wxHttpLoginDlg::OnRadioAgreeSelected)
    EVT_RADIOBUTTON(ID_DISAGREE, wxHttpLoginDlg::OnRadioDisagreeSelected)
    EVT_HYPERLINK(ID_SIGN_UP, wxHttpLoginDlg::OnHyperlinkClicked)
    EVT_HYPERLINK(ID_FORGET, wxHttpLoginDlg::OnHyperlinkClicked)
    EVT_BUTTON(wxID_OK, wxHttpLoginDlg::OnOkClick)
    EVT_TIMER(ID_TIMER, wxHttpLoginDlg::OnTimer)
wxEND_EVENT_TABLE()

wxHttpLoginDlg::wxHttpLoginDlg() = default;

// Does both steps at once; after the default constructor, Create has to be called separately.
wxHttpLoginDlg::wxHttpLoginDlg(wxWindow* parent, int id, const wxString& caption,
                               const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

wxHttpLoginDlg::~wxHttpLoginDlg() = default;

bool wxHttpLoginDlg::Create(wxWindow* parent, int id, const wxString& caption,
                            const wxPoint& pos, const wxSize& size, long style)
{
    // The controls are built through a callback, which lets the shared helper decide when in the
    // set-up they are made.
    return SettingDlgSupport::BuildDialog(this, parent, id, caption, pos, size, style,
                                          [this] { CreateControls(); });
}

// The controls are children of the dialog and are destroyed with it, so the member pointers set
// here are borrowed and must not be deleted. The sizers belong to the dialog through the outer
// one.
void wxHttpLoginDlg::CreateControls()
{
    auto* outer = new wxBoxSizer(wxVERTICAL);
    SetSizer(outer);
    auto* main = new wxBoxSizer(wxVERTICAL);
    outer->Add(main, 0, wxALL, 5);

    auto* terms = new wxStaticBoxSizer(
        new wxStaticBox(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0,
                        "groupBox"),
        wxVERTICAL);
    main->Add(terms, 0, wxEXPAND | wxALL, 5);
    auto* introduction = new wxStaticText(
        this, wxID_STATIC,
        _("iLumidrax, a part of Lumidrax, is a free platform for hosting virtual tours that "
          "you can share on Facebook. Facebook accepts shared content only from certified web "
          "sites, so your tour is hosted on iLumidrax before it is shared. Please read the "
          "terms below and agree to them before the upload goes on.\n"
          "1. A tour uploaded with Quillmere is hosted on the iLumidrax web site.\n"
          "2. Tours hosted on iLumidrax can be found and viewed by internet users.\n"
          "3. Your tour is too large. The maximum size is 30 MB."),
        wxDefaultPosition, wxSize(kTextWidth, -1));
    // Breaks the text into lines no wider than 430 pixels; a static text would not do so by itself
    // on every platform.
    introduction->Wrap(kTextWidth);
    terms->Add(introduction, 0, wxALL, 5);
    auto* stopNotice = new wxStaticText(
        this, wxID_STATIC,
        _("4. Lumidrax reserves the rights to stop the free service with the prior\n"
          "notification of 30 days to owners of the virtual tours via Email."),
        wxDefaultPosition, wxSize(kTextWidth, -1));
    terms->Add(stopNotice, 0, wxALL, 5);

    auto* choice = new wxBoxSizer(wxHORIZONTAL);
    main->Add(choice, 0, wxALL, 5);
    // The group style starts a radio group, and the radio buttons made after it join it until
    // another one has that style. Creation order therefore matters, also for the hidden button
    // below.
    choice->Add(new wxRadioButton(this, ID_AGREE, _("Agree"), wxDefaultPosition,
                                  wxSize(200, -1), wxRB_GROUP),
                0, wxALL, 5);
    choice->Add(new wxRadioButton(this, ID_DISAGREE, _("Disagree")), 0, wxALL, 5);
    // A group always has one button chosen; this hidden one is, so that neither of the
    // two is chosen at first.
    auto* neither = new wxRadioButton(this, wxID_ANY, wxString());
    neither->Hide();
    neither->SetValue(true);

    auto* account = new wxStaticBoxSizer(wxVERTICAL, this, _("iLumidrax Account"));
    main->Add(account, 0, wxEXPAND | wxALL, 5);
    auto* userRow = new wxBoxSizer(wxHORIZONTAL);
    account->Add(userRow, 0, wxALL, 2);
    userRow->Add(new wxStaticText(this, wxID_STATIC, _("User name:"), wxDefaultPosition,
                                  wxSize(80, -1)),
                 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_pUserName =
        new wxTextCtrl(this, ID_USER_NAME, wxString(), wxDefaultPosition, wxSize(223, -1));
    userRow->Add(m_pUserName, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // The address is kept in the link and comes back in its click event, so one handler can serve
    // both links.
    m_pSignup = new wxHyperlinkCtrl(this, ID_SIGN_UP, _("Sign up"), g_strFacebookSignupUrl,
                                    wxDefaultPosition, wxSize(120, -1));
    userRow->Add(m_pSignup, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    auto* passwordRow = new wxBoxSizer(wxHORIZONTAL);
    account->Add(passwordRow, 0, wxALL, 2);
    passwordRow->Add(new wxStaticText(this, wxID_STATIC, _("Password:"), wxDefaultPosition,
                                      wxSize(80, -1)),
                     0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_pPasswordField = new wxTextCtrl(this, ID_PASSWORD, wxString(), wxDefaultPosition,
                                      wxSize(223, -1), wxTE_PASSWORD);
    passwordRow->Add(m_pPasswordField, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_pForget = new wxHyperlinkCtrl(this, ID_FORGET, _("Forget password"),
                                    g_strFacebookForgetPasswordUrl, wxDefaultPosition,
                                    wxSize(120, -1));
    passwordRow->Add(m_pForget, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    auto* optionRow = new wxBoxSizer(wxHORIZONTAL);
    account->Add(optionRow, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 2);
    m_pAutoSignInBox = new wxCheckBox(this, ID_AUTO_SIGN_IN, _("Sign me in automatically"));
    // Just a starting value; ShowModal sets the box from the member.
    m_pAutoSignInBox->SetValue(false);
    optionRow->Add(m_pAutoSignInBox, 0, wxALL, 5);

    auto* bottom = new wxBoxSizer(wxHORIZONTAL);
    main->Add(bottom, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    m_pStatus = new zqHyperlinkCtrl(this, ID_STATUS, wxString(), wxDefaultPosition,
                                    wxSize(150, -1), 0, "zqHyperlinkCtrl");
    // Both colours are the same red, so the message looks alike whether or not the link counts as
    // visited.
    m_pStatus->SetNormalColour(wxColour(255, 0, 0));
    m_pStatus->SetVisitedColour(wxColour(255, 0, 0));
    // The control shows messages here and is not meant to be clicked.
    m_pStatus->Disable();
    bottom->Add(m_pStatus, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // An empty space 130 pixels wide that keeps the message apart from the buttons.
    bottom->Add(130, 5, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* buttons = new wxStdDialogButtonSizer;
    m_pSignIn = new wxButton(this, wxID_OK, _("&Sign in"));
    buttons->AddButton(m_pSignIn);
    buttons->AddButton(new wxButton(this, wxID_CANCEL, _("&Cancel")));
    // Puts the buttons in the platform's usual order, so it has to come after the last one is
    // added.
    buttons->Realize();
    bottom->Add(buttons, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
}

// Fills the fields from the members, so the caller must set account, password and automatic
// sign-in before this call.
int wxHttpLoginDlg::ShowModal()
{
    // ChangeValue, unlike SetValue, sends no text event, so filling the fields does not look like
    // typing.
    m_pUserName->ChangeValue(m_strAccount);
    m_pPasswordField->ChangeValue(m_strPassword);
    m_pAutoSignInBox->SetValue(m_bAutoSignIn);
    if (m_bAutoSignIn)
    {
        // The modal loop below blocks until the dialog ends, so the automatic press must be
        // arranged beforehand. The timer fires once, after 100 ms, when that loop can handle it.
        m_pTimer = std::make_unique<wxTimer>(this, ID_TIMER);
        m_pTimer->StartOnce(100);
    }
    else
    {
        // Without automatic sign-in a password passed in is dropped from both the member and the
        // field, and the user has to type it.
        m_strPassword.clear();
        m_pPasswordField->ChangeValue(wxString());
    }
    return wxDialog::ShowModal();
}

// Makes the event that a real press of the sign-in button would send, so automatic sign-in takes
// the same way through OnOkClick and can close the dialog or show an error just as a press does.
void wxHttpLoginDlg::OnTimer(wxTimerEvent&)
{
    wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
    click.SetEventObject(m_pSignIn);
    ProcessWindowEvent(click);
}

// Decides whether the dialog may close. The toolkit's own handling of OK ends the dialog, and it
// runs just when the event is skipped, which happens on success alone; after any other state the
// user can correct the entries and try again.
void wxHttpLoginDlg::OnOkClick(wxCommandEvent& event)
{
    // Prevents a second press while the check is under way.
    m_pSignIn->Disable();
    // Taken over before the result is known, so after a failed try the members still hold what was
    // last entered.
    m_strAccount = m_pUserName->GetValue();
    m_strPassword = m_pPasswordField->GetValue();
    m_bAutoSignIn = m_pAutoSignInBox->GetValue();
    if (!m_pUploader)
        return;
    // The uploader must have both values before the check, which takes no arguments.
    m_pUploader->SetAccountName(m_strAccount);
    m_pUploader->SetPassword(m_strPassword);
    m_pStatus->SetLabel(_("Signing in..."));
    const int state = m_pUploader->VerifyUserInfo();
    switch (state)
    {
    case wxHttpUploader::STATE_FINISHED:
        // Lets the toolkit's handler run after this one and end the modal loop with OK.
        event.Skip();
        break;
    case wxHttpUploader::STATE_BAD_USER:
        // The focus goes to the field that was refused, ready for correction.
        m_pUserName->SetFocus();
        break;
    case wxHttpUploader::STATE_BAD_PASSWORD:
        m_pPasswordField->SetFocus();
        break;
    case wxHttpUploader::STATE_NO_ANSWER:
        // Nothing typed was found wrong, so the focus goes to the button for another try.
        m_pSignIn->SetFocus();
        break;
    default:
        // Other states move no focus and just show their message.
        break;
    }
    // Replaces the "Signing in..." text for every state, success included. The new text may differ
    // in width, hence the fresh layout.
    m_pStatus->SetLabel(m_pUploader->GetErrorMessageString(state));
    Layout();
    m_pSignIn->Enable();
}

// Switches the account fields, both links and the sign-in button together. The radio buttons and
// Cancel are left out, so the user can still change the answer or leave. The list names its
// element type because the controls have different classes.
void wxHttpLoginDlg::EnableAccount(bool enable)
{
    for (wxWindow* control : std::initializer_list<wxWindow*>{
             m_pUserName, m_pPasswordField, m_pSignup, m_pForget, m_pAutoSignInBox, m_pSignIn})
        control->Enable(enable);
}

// Makes signing in possible again after an earlier "Disagree". The skip lets other handlers see
// the choice as well.
void wxHttpLoginDlg::OnRadioAgreeSelected(wxCommandEvent& event)
{
    EnableAccount(true);
    event.Skip();
}

// Greys out the sign-in button too, so the upload cannot go on from here while the terms are
// refused.
void wxHttpLoginDlg::OnRadioDisagreeSelected(wxCommandEvent& event)
{
    EnableAccount(false);
    event.Skip();
}

void wxHttpLoginDlg::OnHyperlinkClicked(wxHyperlinkEvent& event)
{
    // Through the uploader, which opens only https addresses; without one the toolkit does.
    if (m_pUploader)
        m_pUploader->OpenAddress(event.GetURL());
    else
        event.Skip();
}
