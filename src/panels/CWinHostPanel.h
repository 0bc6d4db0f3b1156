#pragma once

#include <wx/panel.h>

class CBaseView;

// A page of the editor notebook: holds the editing canvas of one kind of window.
class CWinHostPanel : public wxPanel
{
public:
    CWinHostPanel(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, long style);

    CBaseView* GetCanvas() const { return m_pCanvas; }

private:
    CBaseView* m_pCanvas;
};
