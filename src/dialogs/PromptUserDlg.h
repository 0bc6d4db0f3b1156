#pragma once

#include <wx/dialog.h>

class wxCheckBox;

// Reminder shown before publishing, with a link to the matching help page and a
// "Don't remind me again." box; one text set for HTML5 output, one for Flash output.
class PromptUserDlg : public wxDialog
{
public:
    enum
    {
        ID_CHECK = 10001
    };

    PromptUserDlg() = default;
    PromptUserDlg(wxWindow* parent, bool html5, wxWindowID id = wxID_ANY,
                  const wxString& caption = _("Lumidrax Quillmere"),
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                  long style = wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);

    bool Create(wxWindow* parent, bool html5, wxWindowID id, const wxString& caption,
                const wxPoint& pos, const wxSize& size, long style);

    // False once the user asked not to be reminded again.
    bool AlertNextTime() const;
    // Where the help link points: the page in the "help" folder beside the program.
    static wxString HelpPagePath(const wxString& page);

private:
    void CreateControls();

    wxCheckBox* m_pReminder = nullptr;
    bool m_bHtml5 = false;

    wxDECLARE_DYNAMIC_CLASS(PromptUserDlg);
};
