/*
 * Forks a child that drops superuser rights where it has them, runs the work there and hands the
 * result back as the exit status, so the parent keeps its own identity.
 */
#include "support/AsPlainUser.h"

#include <wx/filefn.h>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

bool AsPlainUser(const wxString& folder, const std::function<bool()>& work)
{
    const uid_t nobody = 65534;
    if (geteuid() == 0)
    {
        // The test's folder above it must let that user through.
        if (chmod(wxPathOnly(folder).fn_str(), 0755) != 0 || chown(folder.fn_str(), nobody, nobody) != 0)
            return false;
    }
    const pid_t child = fork();
    if (child == 0)
    {
        // The groups and the group id go first, since after setuid the process has no right left
        // to change them.
        if (geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0))
            _exit(2);
        // _exit skips the exit handlers and buffered output copied from the parent, which would
        // otherwise run or be written twice.
        _exit(work() ? 0 : 1);
    }
    int status = 0;
    return child != -1 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}
