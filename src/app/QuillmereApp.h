#pragma once

#include "app/AppCore.h"

#include <wx/app.h>


// The application object: hands each stage of the run to its AppCore.
class QuillmereApp : public wxApp
{
public:
    QuillmereApp();

    bool OnInit() override;
    int OnRun() override;
    int OnExit() override;
    void OnFatalException() override;
    void OnInitCmdLine(wxCmdLineParser& parser) override;
    bool OnCmdLineParsed(wxCmdLineParser& parser) override;

    AppCore m_core;
};

wxDECLARE_APP(QuillmereApp);
