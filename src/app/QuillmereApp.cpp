#include "app/QuillmereApp.h"

#include "model/ToolkitAssertions.h"

#include <wx/stdpaths.h>
#include <wx/utils.h>

QuillmereApp::QuillmereApp()
{
    // A failed toolkit check must never stop a user's session with a dialog or an abort.
    ToolkitAssertions::Install();
}

bool QuillmereApp::OnInit()
{
    AppCore::EnterProgramFolder(wxStandardPaths::Get().GetExecutablePath());
    if (!m_core.InitLog() || !wxApp::OnInit())
    {
        m_core.m_bInitFailed = true;
        m_core.Exit();
        return false;
    }
    return m_core.Start();
}

int QuillmereApp::OnRun()
{
    // Exit on the start page ends the run before any event loop.
    if (m_core.m_bQuitAtStart)
        return 0;
    return wxApp::OnRun();
}

int QuillmereApp::OnExit()
{
    m_core.Exit();
    const int result = wxApp::OnExit();
    if (m_core.m_bRestart)
    {
        const wxString program = wxStandardPaths::Get().GetExecutablePath();
        const char* argv[] = {nullptr, nullptr};
        const wxScopedCharBuffer path = program.fn_str();
        argv[0] = path.data();
        wxExecute(argv, wxEXEC_ASYNC);
    }
    return result;
}

void QuillmereApp::OnFatalException()
{
    m_core.OnFatalException();
    OnExit();
}

void QuillmereApp::OnInitCmdLine(wxCmdLineParser& parser)
{
    wxApp::OnInitCmdLine(parser);
    AppCore::DescribeCmdLine(parser, GetAppName());
}

bool QuillmereApp::OnCmdLineParsed(wxCmdLineParser& parser)
{
    wxApp::OnCmdLineParsed(parser);
    m_core.TakeCmdLine(parser);
    return true;
}
