#pragma once

#include <wx/string.h>

#include <functional>

// The program's answer to a failed check inside the toolkit: a line in the runtime log,
// never a dialog or an abort. Inside a guarded call (a picture decode) the check also ends
// that call, since the toolkit's code after a failed check may write out of bounds.
class ToolkitAssertions
{
public:
    // Makes OnAssert the toolkit's handler.
    static void Install();
    // Runs `call` guarded; false when a check failed inside it, or when it gave false.
    static bool Run(const std::function<bool()>& call);
    // Whether this thread is inside a guarded call; a handler of its own (a test's, a
    // fuzzer's) leaves such a failure to OnAssert.
    static bool Guarded();
    static void OnAssert(const wxString& file, int line, const wxString& func,
                         const wxString& cond, const wxString& msg);
};
