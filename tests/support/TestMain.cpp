// Starts the toolkit once for the whole test run; no window is shown by the harness.
#include "model/ToolkitAssertions.h"
#include "support/ModalAnswerer.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>

#include <X11/Xlib.h>

#include <chrono>
#include <thread>

namespace
{
class TestApp : public wxApp
{
public:
    bool OnInit() override
    {
        wxInitAllImageHandlers();
        return true;
    }
};

// A toolkit assertion inside a test is a test failure, not a dialog; inside a guarded
// toolkit call it is the program's to handle, as it is in the program.
void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg)
{
    if (ToolkitAssertions::Guarded())
        ToolkitAssertions::OnAssert(file, line, func, cond, msg);
    ADD_FAILURE_AT(file.utf8_str(), line)
        << "toolkit assertion in " << func.utf8_str() << ": " << cond.utf8_str() << " "
        << msg.utf8_str();
}
// Under a loaded machine the shared virtual display may refuse a connection for a
// moment; wait for it rather than fail the test.
bool WaitForDisplay()
{
    for (int attempt = 0; attempt < 50; ++attempt)
    {
        if (Display* display = XOpenDisplay(nullptr))
        {
            XCloseDisplay(display);
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return false;
}
} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    int wxArgc = 1;
    char* wxArgv[] = {argv[0], nullptr};
    bool started = false;
    for (int attempt = 0; attempt < 10 && !started; ++attempt)
    {
        // A failed start deletes the application object; each try needs a new one.
        wxApp::SetInstance(new TestApp);
        // Log messages go to the terminal, never into a message box: a start that fails
        // would otherwise wait on a box that no one answers.
        delete wxLog::SetActiveTarget(new wxLogStderr);
        started = WaitForDisplay() && wxEntryStart(wxArgc, wxArgv);
        if (!started)
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    if (!started)
    {
        fprintf(stderr, "cannot start the toolkit (is there a display?)\n");
        return 1;
    }
    wxTheApp->CallOnInit();
    wxSetAssertHandler(FailOnAssert);
    // The start replaces the log target; keep messages out of message boxes.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    ModalAnswerer::InstallHook();

    const int result = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
