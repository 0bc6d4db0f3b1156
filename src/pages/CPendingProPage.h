#pragma once

#include <wx/panel.h>

// Base of the property pages whose controls are still to come: each takes its place in
// the property panel and, where its page has one, carries the Action group.
class CPendingProPage : public wxPanel
{
protected:
    CPendingProPage(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                    long style, bool withActions);
};
