#pragma once

#include <wx/event.h>

// The view a panorama canvas reports to its parent: public pan, tilt and horizontal
// field of view, in degrees.
class zqkUpdataTextEvent : public wxCommandEvent
{
public:
    zqkUpdataTextEvent(wxEventType type = wxEVT_NULL, int id = 0);

    wxEvent* Clone() const override { return new zqkUpdataTextEvent(*this); }

    double pan;
    double tilt;
    double fov;

private:
    wxDECLARE_DYNAMIC_CLASS(zqkUpdataTextEvent);
};

wxDECLARE_EVENT(zqkEVT_UPDATATEXT_EVENT, zqkUpdataTextEvent);
