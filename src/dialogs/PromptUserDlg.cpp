/*
 * Builds a reminder dialog whose wording and help link depend on whether the output is HTML5.
 * Create stores that choice and then lets CreateControls pick the texts and the page, with
 * HelpPagePath locating the page on disk. After the dialog closes, the caller asks AlertNextTime
 * whether to show it again; storing the answer is left to the caller.
 */
#include "dialogs/PromptUserDlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filename.h>
#include <wx/hyperlink.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/stdpaths.h>

wxIMPLEMENT_DYNAMIC_CLASS(PromptUserDlg, wxDialog);

PromptUserDlg::PromptUserDlg(wxWindow* parent, bool html5, wxWindowID id,
                             const wxString& caption, const wxPoint& pos, const wxSize& size,
                             long style)
{
    Create(parent, html5, id, caption, pos, size, style);
}

bool PromptUserDlg::Create(wxWindow* parent, bool html5, wxWindowID id, const wxString& caption,
                           const wxPoint& pos, const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!wxDialog::Create(parent, id, caption, pos, size, style, "dialog"))
        return false;
    // CreateControls chooses its texts by this flag, so it has to be set first; otherwise the
    // default of false would always give the Flash wording.
    m_bHtml5 = html5;
    CreateControls();
    GetSizer()->Fit(this);
    Centre();
    return true;
}

// Builds on the location of the executable, not on the working directory, so the link does not
// depend on where the program was started from. GetPath has no trailing separator, hence the one
// added: a program in /opt/app gives /opt/app/help/html5_tour.htm.
wxString PromptUserDlg::HelpPagePath(const wxString& page)
{
    const wxFileName program(wxStandardPaths::Get().GetExecutablePath());
    return program.GetPath() + wxFILE_SEP_PATH + "help" + wxFILE_SEP_PATH + page;
}

void PromptUserDlg::CreateControls()
{
    // The message is cut into three pieces, because the second line ends in a clickable link:
    // first stands alone, while second and label share linkRow. A change of wording has to keep
    // the pieces readable in that order.
    const wxString first = m_bHtml5
                               ? _("For features that are supported in HTML5 tour,please see")
                               : _("Please ensure your output location is trusted by Flash Player,");
    const wxString second = m_bHtml5 ? _("chapter HTML5 Format Tour in ")
                                     : _("otherwise the tour might not play.");
    const wxString label = m_bHtml5 ? _("Help Topics.") : _("See detail");
    const wxString page = m_bHtml5 ? "html5_tour.htm" : "publishing_settings.htm";

    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 0, wxEXPAND | wxALL, 5);
    auto* texts = new wxBoxSizer(wxVERTICAL);
    row->Add(texts, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    texts->Add(new wxStaticText(this, wxID_STATIC, first, wxDefaultPosition, wxDefaultSize, 0,
                                "staticText"),
               0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    auto* linkRow = new wxBoxSizer(wxHORIZONTAL);
    texts->Add(linkRow, 0, 0, 0);
    linkRow->Add(new wxStaticText(this, wxID_STATIC, second, wxDefaultPosition, wxDefaultSize, 0,
                                  "staticText"),
                 0, wxALL, 5);

    const wxString path = HelpPagePath(page);
    wxLogMessage("help page: %s", path);
    // The link control expects a URL, so the file path is converted to one, which also escapes
    // characters such as spaces.
    linkRow->Add(new wxHyperlinkCtrl(this, wxID_ANY, label, wxFileName::FileNameToURL(path),
                                     wxDefaultPosition, wxDefaultSize, wxHL_DEFAULT_STYLE,
                                     "hyperlink"),
                 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    top->Add(new wxStaticLine(this, wxID_STATIC, wxDefaultPosition, wxDefaultSize,
                              wxLI_HORIZONTAL, "staticLine"),
             0, wxEXPAND | wxALL, 5);
    m_pReminder = new wxCheckBox(this, ID_CHECK, _("Don't remind me again."), wxDefaultPosition,
                                 wxDefaultSize, 0, wxDefaultValidator, "check");
    top->Add(m_pReminder, 0, wxALL, 5);
    // No handler is bound: wxDialog itself closes on a button with the id wxID_OK, so that id must
    // stay.
    top->Add(new wxButton(this, wxID_OK, _("OK")), 0, wxALIGN_RIGHT | wxALL, 5);
}

// The box asks for silence while the result means "show again", hence the negation: a ticked box
// gives false. It reads the control directly, so Create must have succeeded and the dialog must
// still exist.
bool PromptUserDlg::AlertNextTime() const
{
    return !m_pReminder->GetValue();
}
