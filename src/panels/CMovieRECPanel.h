#pragma once

#include <wx/panel.h>

class CMovieRuler;

// The layout of a movie recording editor: a time ruler over a work area with scroll bars,
// and rows of placeholder buttons and read-outs without handlers.
class CMovieRECPanel : public wxPanel
{
public:
    CMovieRECPanel() { Init(); }
    CMovieRECPanel(wxWindow* parent, wxWindowID id = wxID_ANY,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   long style = wxTAB_TRAVERSAL);

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                long style);
    void Init() {}
    void CreateControls();

    CMovieRuler* GetRuler() const { return m_pRuler; }

private:
    CMovieRuler* m_pRuler = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CMovieRECPanel);
};
