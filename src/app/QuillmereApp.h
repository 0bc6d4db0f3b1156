#pragma once

#include <wx/app.h>

class QuillmereApp : public wxApp
{
public:
    bool OnInit() override;
};

wxDECLARE_APP(QuillmereApp);
