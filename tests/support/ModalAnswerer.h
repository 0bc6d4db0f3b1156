#pragma once

#include <wx/string.h>

#include <deque>
#include <functional>
#include <vector>

class wxDialog;

// Answers the modal dialogs and message boxes that code under test opens, so no test
// ever waits on one. Create one in a test, queue the answers in the order the dialogs
// will open, and read back what was shown. A driver answer receives the real dialog
// (its controls already built) and returns the modal result.
//
// A dialog with no queued answer is a test failure and returns wxID_CANCEL.
// The harness installs the one hook that routes every modal call to the newest answerer.
class ModalAnswerer
{
public:
    using Driver = std::function<int(wxDialog*)>;

    struct Shown
    {
        wxString m_strTitle;
        wxString m_strMessage; // message boxes only
    };

    ModalAnswerer();
    ~ModalAnswerer();
    ModalAnswerer(const ModalAnswerer&) = delete;
    ModalAnswerer& operator=(const ModalAnswerer&) = delete;

    void Answer(int result);
    void Answer(Driver driver);
    // Drops the answers not taken, for a dialog that may or may not open.
    void Withdraw() { m_answers.clear(); }

    const std::vector<Shown>& GetShown() const { return m_shown; }
    size_t GetPending() const { return m_answers.size(); }

    // Installs the hook; called once by the test main.
    static void InstallHook();

private:
    friend class AnswererHook;
    int Take(wxDialog* dialog);

    std::deque<Driver> m_answers;
    std::vector<Shown> m_shown;
};
