#include "app/QuillmereApp.h"

#include <wx/frame.h>

bool QuillmereApp::OnInit()
{
    if (!wxApp::OnInit())
        return false;
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Lumidrax Quillmere", wxDefaultPosition,
                              wxSize(960, 720), wxDEFAULT_FRAME_STYLE, "Main Frame");
    frame->Centre();
    frame->Show();
    return true;
}
