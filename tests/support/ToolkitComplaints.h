#pragma once

#include <string>

// Catches what the toolkit underneath prints to the standard error stream while it is
// alive (GTK's CRITICAL and WARNING lines), so a test can require that there was none.
class ToolkitComplaints
{
public:
    ToolkitComplaints();
    ~ToolkitComplaints();
    ToolkitComplaints(const ToolkitComplaints&) = delete;
    ToolkitComplaints& operator=(const ToolkitComplaints&) = delete;

    // The complaint lines printed so far; empty when there were none.
    std::string Lines();
    // Everything printed so far.
    std::string Text();

private:
    void Restore();

    int m_nSavedStderr = -1;
    int m_nCapture = -1;
    std::string m_strText;
};
