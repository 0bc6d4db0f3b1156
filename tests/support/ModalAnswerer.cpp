/*
 * Hands modal dialogs to the newest living ModalAnswerer through one wxWidgets hook. Constructors
 * push onto a shared stack and destructors take themselves off it. Take records the dialog and
 * runs the front answer, and the result goes back to the toolkit in place of showing the dialog.
 * InstallHook has to run first, or dialogs open for real.
 */
#include "support/ModalAnswerer.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include <algorithm>

namespace
{
std::vector<ModalAnswerer*>& Stack()
{
    static std::vector<ModalAnswerer*> stack;
    return stack;
}
} // namespace

class AnswererHook : public wxModalDialogHook
{
protected:
    int Enter(wxDialog* dialog) override
    {
        if (Stack().empty())
        {
            ADD_FAILURE() << "a modal dialog \"" << dialog->GetTitle().utf8_str()
                          << "\" opened with no ModalAnswerer in the test";
            return wxID_CANCEL;
        }
        return Stack().back()->Take(dialog);
    }
    void Exit(wxDialog*) override {}
};

ModalAnswerer::ModalAnswerer()
{
    Stack().push_back(this);
}

ModalAnswerer::~ModalAnswerer()
{
    // Searched for by address and not popped, so answerers may end in any order.
    Stack().erase(std::find(Stack().begin(), Stack().end(), this));
    EXPECT_TRUE(m_answers.empty()) << m_answers.size() << " queued dialog answer(s) unused";
}

void ModalAnswerer::Answer(int result)
{
    m_answers.push_back([result](wxDialog*) { return result; });
}

void ModalAnswerer::Answer(Driver driver)
{
    m_answers.push_back(std::move(driver));
}

int ModalAnswerer::Take(wxDialog* dialog)
{
    Shown shown{dialog->GetTitle(), wxString()};
    if (auto* box = dynamic_cast<wxMessageDialogBase*>(dialog))
    {
        shown.m_strTitle = box->GetTitle();
        shown.m_strMessage = box->GetMessage();
    }
    m_shown.push_back(shown);
    if (m_answers.empty())
    {
        ADD_FAILURE() << "unexpected modal dialog \"" << shown.m_strTitle.utf8_str() << "\": "
                      << shown.m_strMessage.utf8_str();
        return wxID_CANCEL;
    }
    // Taken off the queue before it runs, so a driver that opens another dialog gets the next
    // answer and not itself again.
    Driver driver = std::move(m_answers.front());
    m_answers.pop_front();
    const int result = driver(dialog);
    // wxID_NONE would let the dialog really show and block the run.
    return result == wxID_NONE ? wxID_CANCEL : result;
}

void ModalAnswerer::InstallHook()
{
    // Static because the toolkit keeps using the registered hook after this returns.
    static AnswererHook hook;
    hook.Register();
}
