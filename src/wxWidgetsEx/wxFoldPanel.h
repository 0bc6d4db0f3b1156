#pragma once

#include <vector>

class wxCaptionBar;
class wxWindow;

// Where a window added to a fold panel goes: stretched to the panel's width, or at its
// own width; with wxFPB_FILL_HEIGHT it also takes the bar's height left below it, so a
// window that scrolls shows its whole content in any bar.
enum
{
    wxFPB_ALIGN_LEFT = 0,
    wxFPB_ALIGN_WIDTH = 1,
    wxFPB_FILL_HEIGHT = 2
};

// One foldable section: a caption bar and the windows below it.
class wxFoldPanel
{
public:
    wxCaptionBar* GetCaptionBar() const { return m_pCaption; }
    bool IsExpanded() const;
    // Height of the caption plus, when open, the windows with their spacing.
    int GetPanelHeight() const;

private:
    friend class wxFoldPanelBar;
    struct Entry
    {
        wxWindow* m_pWindow;
        int m_nFlags;
        int m_nYSpacing;
        int m_nLeftSpacing;
        int m_nRightSpacing;
    };

    wxCaptionBar* m_pCaption = nullptr;
    std::vector<Entry> m_entries;
};
