// The floor for start-up on this toolkit: a program that only shows an empty frame.
#include <wx/app.h>
#include <wx/frame.h>

class BareWindowApp : public wxApp
{
public:
    bool OnInit() override
    {
        (new wxFrame(nullptr, wxID_ANY, "Bare window"))->Show();
        return true;
    }
};

wxIMPLEMENT_APP(BareWindowApp);
