#pragma once

#include <wx/event.h>

// Sent by zqHyperlinkCtrl when it is clicked; travels to the parent like any command event.
class zqHyperlinkEvent : public wxCommandEvent
{
public:
    explicit zqHyperlinkEvent(wxEventType type = wxEVT_NULL, int id = 0)
        : wxCommandEvent(type, id)
    {
    }

    wxEvent* Clone() const override { return new zqHyperlinkEvent(*this); }
};

wxDECLARE_EVENT(zqEVT_COMMAND_HYPERLINK, zqHyperlinkEvent);

typedef void (wxEvtHandler::*zqHyperlinkEventFunction)(zqHyperlinkEvent&);
#define zqHyperlinkEventHandler(func) wxEVENT_HANDLER_CAST(zqHyperlinkEventFunction, func)
#define EVT_ZQ_HYPERLINK(id, fn) \
    wx__DECLARE_EVT1(zqEVT_COMMAND_HYPERLINK, id, zqHyperlinkEventHandler(fn))
