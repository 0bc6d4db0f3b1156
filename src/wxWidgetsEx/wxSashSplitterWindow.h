#pragma once

#include <wx/bitmap.h>
#include <wx/splitter.h>

// Splitter whose one "fixed" pane keeps a remembered size while the window is resized.
// The sash is drawn as a dark bar with an optional button that collapses the fixed pane
// to one pixel and restores it; dragging is live and may be switched off.
class wxSashSplitterWindow : public wxSplitterWindow
{
public:
    static constexpr int SashBarWidth = 8;

    wxSashSplitterWindow(wxWindow* parent, wxWindowID id = wxID_ANY,
                         const wxPoint& pos = wxDefaultPosition,
                         const wxSize& size = wxDefaultSize, long style = wxSP_3D,
                         const wxString& name = "sashsplitter");

    // `direction` names the side of the fixed pane: wxLEFT or wxRIGHT for a vertical
    // split, wxUP or wxDOWN for a horizontal one; any other side makes no split.
    virtual bool SplitVertically(wxWindow* window1, wxWindow* window2, int size,
                                 wxDirection direction);
    virtual bool SplitHorizontally(wxWindow* window1, wxWindow* window2, int size,
                                   wxDirection direction);

    void Drag(bool canDrag, bool hasButton);
    void SetPanelSize(int size);
    void Collapse(bool collapsed);
    using wxSplitterWindow::SetResizeCursor;

    int GetPanelSize() const { return m_nPanelSize; }
    bool IsCollapsed() const { return m_bCollapsed; }
    wxDirection GetDirection() const { return m_direction; }
    // The collapse button's rectangle on the sash.
    wxRect GetButtonRect() const;
    bool SashButtonHitTest(int x, int y) const;

    void DrawSash(wxDC& dc) override;
    void DrawSashTracker(int x, int y) override;

protected:
    void OnEnterSash() override;
    void OnLeaveSash() override;

private:
    bool DoSplitFixed(wxSplitMode mode, wxWindow* window1, wxWindow* window2, int size,
                      wxDirection direction);
    bool FixedPaneLeading() const { return m_direction == wxLEFT || m_direction == wxUP; }
    // The sash position that leaves the fixed pane `panel` pixels for a window `extent`
    // pixels long along the split.
    int SashForPanel(int panel, int extent) const;
    int ExtentAlongSplit(const wxSize& size) const;
    const char* const* ButtonImage() const;
    void ToggleCollapsed();

    void OnMouseEvent(wxMouseEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnSize(wxSizeEvent& event);

    int m_nButtonWidth;
    int m_nButtonHeight;
    bool m_bCollapsed = false;
    bool m_bCanDrag = true;
    bool m_bHasButton = true;
    int m_nSavedMinPaneSize;
    int m_nPanelSize = 0;
    int m_nSavedPanelSize = 0;
    wxDirection m_direction = wxLEFT;
    // The button's picture, decoded once for each arrow rather than at every paint.
    const char* const* m_pButtonImage = nullptr;
    wxBitmap m_bmpButton;

    wxDECLARE_EVENT_TABLE();
};
