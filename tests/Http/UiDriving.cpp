#include "Http/UiDriving.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/uiaction.h>

#include <thread>

namespace UiDriving
{
namespace
{
wxPoint CentreOf(wxWindow* window)
{
    const wxSize size = window->GetSize();
    return window->GetScreenPosition() + wxPoint(size.x / 2, size.y / 2);
}

void Pump()
{
    wxYield();
    wxTheApp->ProcessPendingEvents();
}
} // namespace

void Settle(std::chrono::milliseconds time)
{
    SettleUntil([] { return false; }, time);
}

bool SettleUntil(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;)
    {
        Pump();
        if (done())
            return true;
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void MoveOnto(wxWindow* window)
{
    wxUIActionSimulator input;
    input.MouseMove(CentreOf(window));
    Settle();
}

void MoveAway()
{
    wxUIActionSimulator input;
    input.MouseMove(wxPoint(0, 0));
    Settle();
}

void ClickOn(wxWindow* window)
{
    MoveOnto(window);
    wxUIActionSimulator input;
    input.MouseClick();
    Settle();
}

void DoubleClickOn(wxWindow* window)
{
    MoveOnto(window);
    wxUIActionSimulator input;
    input.MouseDblClick();
    Settle();
}

void TypeInto(wxWindow* field, const char* text)
{
    field->SetFocus();
    Settle();
    wxUIActionSimulator input;
    input.Text(text);
    Settle();
}

int RunShown(wxDialog* dialog, const std::function<void()>& act, std::chrono::milliseconds limit)
{
    int ended = wxID_NONE;
    const auto record = [&ended](wxCommandEvent& event) {
        ended = event.GetId();
        event.Skip();
    };
    dialog->Bind(wxEVT_BUTTON, record);
    dialog->Show();
    Settle();
    act();
    if (!SettleUntil([dialog] { return !dialog->IsShown(); }, limit))
    {
        dialog->Hide();
        ended = wxID_NONE;
    }
    dialog->Unbind(wxEVT_BUTTON, record);
    return ended;
}
} // namespace UiDriving
