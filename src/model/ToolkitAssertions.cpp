#include "model/ToolkitAssertions.h"

#include <wx/debug.h>
#include <wx/log.h>

namespace
{
thread_local int t_guardDepth = 0;

// Thrown out of a guarded call by a failed check.
struct CheckFailed
{
};

struct GuardDepth
{
    GuardDepth() { ++t_guardDepth; }
    ~GuardDepth() { --t_guardDepth; }
    GuardDepth(const GuardDepth&) = delete;
    GuardDepth& operator=(const GuardDepth&) = delete;
};
} // namespace

void ToolkitAssertions::Install()
{
    wxSetAssertHandler(OnAssert);
}

bool ToolkitAssertions::Run(const std::function<bool()>& call)
{
    try
    {
        GuardDepth guard;
        return call();
    }
    catch (const CheckFailed&)
    {
        return false;
    }
}

bool ToolkitAssertions::Guarded()
{
    return t_guardDepth > 0;
}

void ToolkitAssertions::OnAssert(const wxString& file, int line, const wxString& func,
                                 const wxString& cond, const wxString& msg)
{
    // A check may fail while a caller keeps the toolkit's messages quiet; this one is kept.
    const bool logging = wxLog::EnableLogging(true);
    wxLogMessage("Toolkit check failed at %s:%d in %s: %s %s", file, line, func, cond, msg);
    wxLog::EnableLogging(logging);
    if (Guarded())
        throw CheckFailed();
}
