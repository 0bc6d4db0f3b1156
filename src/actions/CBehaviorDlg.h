#pragma once

#include <wx/dialog.h>

class CBehavior;
class wxButton;
class wxSizer;

// Base of the modal dialogs that edit one action's parameters. The caller hands an
// existing action in before showing the dialog and reads the result back after OK.
class CBehaviorDlg : public wxDialog
{
public:
    ~CBehaviorDlg() override;

    // Action to dialog, before the dialog is shown.
    virtual void SetBehavior(CBehavior* behavior) = 0;
    // Dialog to action, after OK; fields the dialog does not edit stay as they are.
    virtual void GetBehavior(CBehavior& behavior) = 0;

    // The dialog with its controls (see CreateDialog), keeping its command events.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);

protected:
    // The toolkit dialog, named "dialog" and keeping its command events to itself unless
    // `blockEvents` is off, with its controls, fitted and centred on the screen.
    bool CreateDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                      const wxPoint& pos, const wxSize& size, long style,
                      bool blockEvents = true);
    virtual void CreateControls() = 0;
    // Appends the centred "&OK" (default) and "&Cancel" row to `sizer`; returns OK.
    wxButton* AddOkCancel(wxSizer* sizer);
    // Ends the dialog, modal or not, with `result` as its return code.
    void Finish(int result);

    // A decimal integer, or -1 when the text holds none.
    static int DecimalOrMinusOne(const wxString& text);
};
