/*
 * Redirects the standard error descriptor into a temporary file, which also catches output from C
 * libraries, and reads it back on demand. Lines, Text and the destructor all go through Restore,
 * which ends the capture; output printed after the first of them is not collected.
 */
#include "support/ToolkitComplaints.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <unistd.h>

ToolkitComplaints::ToolkitComplaints()
{
    char pattern[] = "/tmp/qmstderr-XXXXXX";
    m_nCapture = mkstemp(pattern);
    if (m_nCapture < 0)
        return;
    // The file lives on through its open descriptor and vanishes when that is closed.
    unlink(pattern);
    // Text buffered earlier must reach the real stream before the switch.
    fflush(stderr);
    m_nSavedStderr = dup(STDERR_FILENO);
    dup2(m_nCapture, STDERR_FILENO);
}

ToolkitComplaints::~ToolkitComplaints()
{
    Restore();
}

void ToolkitComplaints::Restore()
{
    // Covers both a repeated call and a capture that could not start.
    if (m_nSavedStderr < 0)
        return;
    fflush(stderr);
    dup2(m_nSavedStderr, STDERR_FILENO);
    close(m_nSavedStderr);
    m_nSavedStderr = -1;
    lseek(m_nCapture, 0, SEEK_SET);
    char buffer[4096];
    for (ssize_t n; (n = read(m_nCapture, buffer, sizeof buffer)) > 0;)
        m_strText.append(buffer, static_cast<size_t>(n));
    close(m_nCapture);
    // Pass on what was caught, so the run's output stays complete.
    fputs(m_strText.c_str(), stderr);
}

std::string ToolkitComplaints::Text()
{
    Restore();
    return m_strText;
}

std::string ToolkitComplaints::Lines()
{
    Restore();
    std::istringstream text(m_strText);
    std::string complaints;
    for (std::string line; std::getline(text, line);)
    {
        if (line.find("-CRITICAL **") != std::string::npos ||
            line.find("-WARNING **") != std::string::npos)
            complaints += line + "\n";
    }
    return complaints;
}
