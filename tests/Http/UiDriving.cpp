/*
 * Drives wxWidgets windows with simulated pointer and key input, running the event loop after each
 * step so that its effects have happened when the call returns. The waits here go through
 * SettleUntil, which pumps events on the calling thread in short slices until a condition holds or
 * the time is up. The input helpers first put the pointer or the focus in place, let that settle,
 * then send the click or the keys. The folder chooser helpers call GTK functions looked up by name
 * at run time. RunShown takes the place of a modal loop and reports how the dialog ended.
 */
#include "Http/UiDriving.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/dirdlg.h>
#include <wx/uiaction.h>

#include <thread>

#include <dlfcn.h>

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

void MoveTo(wxWindow* window, const wxPoint& point)
{
    wxUIActionSimulator().MouseMove(window->ClientToScreen(point));
    Settle();
}
} // namespace

void Settle(std::chrono::milliseconds time)
{
    // The condition never holds, so the loop runs until its time is up.
    SettleUntil([] { return false; }, time);
}

bool SettleUntil(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;)
    {
        // Events run before the first test, so `done` sees the result of at least one pass even
        // with a limit of zero. It is also tested before the deadline, so a condition met in the
        // last slice still counts.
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
    // A simulated click lands wherever the pointer is, so the move must have been handled first.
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

void ClickAt(wxWindow* window, const wxPoint& point)
{
    MoveTo(window, point);
    wxUIActionSimulator().MouseClick();
    Settle();
}

void DoubleClickAt(wxWindow* window, const wxPoint& point)
{
    MoveTo(window, point);
    wxUIActionSimulator().MouseDblClick();
    Settle();
}

void PressKey(wxWindow* window, int key)
{
    // Simulated keys go to whichever window has the focus, so the focus change is settled before
    // the key is sent.
    window->SetFocus();
    Settle();
    wxUIActionSimulator input;
    input.Char(key);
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

namespace
{
// The toolkit is already loaded in this process; these reach its native chooser.
template <typename Function> Function Native(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}
} // namespace

wxString StartFolder(wxDialog* chooser)
{
    using GetFolder = char* (*)(void*);
    using Free = void (*)(void*);
    // Looked up once per run; dlsym gives null for a name that is not loaded, and the check below
    // then returns an empty path.
    static const auto getFolder = Native<GetFolder>("gtk_file_chooser_get_current_folder");
    static const auto release = Native<Free>("g_free");
    if (!getFolder || !release)
        return wxString();
    // The chooser tells its folder once it has loaded it.
    char* folder = nullptr;
    // The wait stops at the first non-null result, so there is at most one string to free.
    SettleUntil([&] { return (folder = getFolder(chooser->GetHandle())) != nullptr; },
                std::chrono::seconds(3));
    // The path is copied in the file name encoding before the C string is released; g_free accepts
    // null, which is what a timed-out wait leaves.
    const wxString path = folder ? wxString(folder, *wxConvFileName) : wxString();
    release(folder);
    return path;
}

int AcceptFolder(wxDialog* chooser, const wxString& path)
{
    auto* folders = dynamic_cast<wxDirDialog*>(chooser);
    if (!folders)
        return wxID_CANCEL;
    using Respond = void (*)(void*, int);
    static const auto respond = Native<Respond>("gtk_dialog_response");
    const int accept = -3;
    folders->SetPath(path);
    // Lets the chooser handle the new path before it is asked to accept.
    Settle();
    if (!respond)
        return wxID_CANCEL;
    respond(folders->GetHandle(), accept);
    return folders->GetPath().empty() ? wxID_CANCEL : wxID_OK;
}

int RunShown(wxDialog* dialog, const std::function<void()>& act, std::chrono::milliseconds limit)
{
    int ended = wxID_NONE;
    const auto record = [&ended](wxCommandEvent& event) {
        ended = event.GetId();
        // Skipping lets the dialog's own handler run too, which is what ends it. A later button
        // event overwrites the id, so the last one before the end is returned.
        event.Skip();
    };
    const auto closed = [&ended](wxCloseEvent& event) {
        ended = wxID_CANCEL;
        event.Skip();
    };
    // A dialog that ends before the toolkit has put it on the screen is hidden, then shown
    // again when the deferred first show comes: its hiding is what tells that it ended.
    bool hidden = false;
    const auto showing = [&hidden](wxShowEvent& event) {
        hidden = hidden || !event.IsShown();
        event.Skip();
    };
    // Unbind finds a handler by the functor object it was bound with, so these same named lambdas
    // are passed again below. They refer to locals of this call and must be gone from the dialog
    // before it returns.
    dialog->Bind(wxEVT_BUTTON, record);
    dialog->Bind(wxEVT_CLOSE_WINDOW, closed);
    dialog->Bind(wxEVT_SHOW, showing);
    dialog->Show();
    Settle();
    act();
    if (!SettleUntil([&] { return hidden || !dialog->IsShown(); }, limit))
    {
        // What the dialog says tells why it stayed.
        wxString shown;
        for (const wxWindow* child : dialog->GetChildren())
            if (!child->GetLabel().empty())
                shown += " [" + child->GetLabel() + "]";
        ADD_FAILURE() << "the dialog \"" << dialog->GetTitle().utf8_str()
                      << "\" did not end; it shows" << shown.utf8_str();
        // Drops the id of a button that was pressed but did not end the dialog.
        ended = wxID_NONE;
    }
    dialog->Hide();
    dialog->Unbind(wxEVT_BUTTON, record);
    dialog->Unbind(wxEVT_CLOSE_WINDOW, closed);
    dialog->Unbind(wxEVT_SHOW, showing);
    return ended;
}
} // namespace UiDriving
