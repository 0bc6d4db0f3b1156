#pragma once

#include <wx/dialog.h>

class wxButton;
class wxGauge;
class wxStaticText;
class wxWindowDisabler;

// The progress window of a publish, and the object through which every export step
// reports. The top dialog owns the window; a sub-range borrows its controls and maps its
// own 0..100 onto a slice of its parent's range. Once the user cancels, the next
// Update(int, bool, ...) on any range throws CustomException.
class CPublishProgressDialog : public wxDialog
{
public:
    // The top dialog: built, centred and shown; every other window is disabled while it
    // runs.
    CPublishProgressDialog(const wxString& title, const wxString& message, int maximum = 100,
                           wxWindow* parent = nullptr, int style = 0);
    // A slice from..to (percent) of the parent's range, sharing its controls.
    CPublishProgressDialog(CPublishProgressDialog* parent, int from, int to);
    ~CPublishProgressDialog() override;

    // Sets the gauge to `value` directly; never throws; false once cancelled.
    virtual bool Update(int value, const wxString& message);
    // Reports `percent` of this range's work. Throws CustomException after a cancel.
    virtual bool Update(int percent, bool, const wxString& message);
    virtual bool Pulse(const wxString& message);
    using wxDialog::Update;

    bool Show(bool show = true) override;
    void EnableAbort(bool enable);
    void Resume();
    void UpdateMessage(const wxString& text);
    void UpdatePercent(const wxString& text);
    void ReenableOtherWindows();
    bool DoAfterUpdate();

    int GetMin() const { return m_nMin; }
    int GetMax() const { return m_nMax; }
    bool IsCancelled() const { return m_state == STATE_CANCELLED; }
    bool IsFinished() const { return m_state == STATE_FINISHED; }
    int GetGaugeValue() const;
    wxString GetPercentText() const;
    wxString GetMessageText() const;

private:
    enum State
    {
        STATE_CANCELLED = 0,
        STATE_RUNNING = 1,
        STATE_FINISHED = 2
    };

    // True for the top dialog, the one whose window holds the controls.
    bool OwnsControls() const;
    void OnCancel(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    // Shows the position on the shared controls; finishing the top range hides it.
    bool ShowPosition(int position, const wxString& message);

    wxGauge* m_pGauge = nullptr;
    wxStaticText* m_pPercentText = nullptr;
    wxStaticText* m_pMessageText = nullptr;
    int m_state = STATE_RUNNING;
    wxButton* m_btnCancel = nullptr;
    int m_maximum = 100;
    int m_nMin = 0;
    int m_nMax = 100;
    wxWindowDisabler* m_pDisabler = nullptr;

    // The last position any range applied; shared for the whole run of the program.
    static int nOldPos;

    wxDECLARE_CLASS(CPublishProgressDialog);
    wxDECLARE_EVENT_TABLE();
};
