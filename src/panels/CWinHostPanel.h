#pragma once

#include <wx/panel.h>

class CBaseView;
class CRulerView;
class CToolBoxPanel;

// What the three pages of the editor notebook share: the edit-mode strip, a line, and
// the editing canvas with a ruler above and one to its left, which meet at a corner. The
// rulers and the corner start hidden.
class CWinHostPanel : public wxPanel
{
public:
    enum
    {
        ID_CANVAS = 6299
    };

    CWinHostPanel() = default;
    CWinHostPanel(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, long style);

    bool Create(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, long style);
    void CreateControls();

    CBaseView* GetCanvas() const { return m_pCanvas; }
    CToolBoxPanel* GetToolBox() const { return m_pToolBox; }
    wxPanel* GetCorner() const { return m_pCorner; }
    CRulerView* GetTopRuler() const { return m_pTopRuler; }
    CRulerView* GetLeftRuler() const { return m_pLeftRuler; }

protected:
    CToolBoxPanel* m_pToolBox = nullptr;
    CBaseView* m_pCanvas = nullptr;
    wxPanel* m_pCorner = nullptr;
    CRulerView* m_pTopRuler = nullptr;
    CRulerView* m_pLeftRuler = nullptr;
};
