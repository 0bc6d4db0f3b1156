/*
 * Stacks captioned panels from top to bottom and shows a panel's child windows only while it is
 * open. Adding, folding and resizing end in RedoLayout, which places the whole stack afresh from
 * the current sizes, so no position has to be kept up to date between calls. The bar owns the
 * wxFoldPanel objects and hands out plain pointers to them. A caption's event reaches OnCaption,
 * which folds first and tells the parent afterwards.
 */
#include "wxWidgetsEx/wxFoldPanelBar.h"

#include "wxWidgetsEx/wxCaptionBar.h"

#include <algorithm>

wxFoldPanelBar::wxFoldPanelBar(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                               const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style)
{
    Bind(wxEVT_CAPTIONBAR, &wxFoldPanelBar::OnCaption, this);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        RedoLayout();
        event.Skip();
    });
}

wxFoldPanelBar::~wxFoldPanelBar() = default;

wxFoldPanel* wxFoldPanelBar::AddFoldPanel(const wxString& caption, bool collapsed)
{
    // The vector holds pointers, so the address handed out stays valid when later panels make it
    // grow. The caption bar is a child window of this bar, which destroys it.
    auto panel = std::make_unique<wxFoldPanel>();
    panel->m_pCaption = new wxCaptionBar(this, caption, collapsed);
    m_panels.push_back(std::move(panel));
    RedoLayout();
    return m_panels.back().get();
}

void wxFoldPanelBar::AddFoldPanelWindow(wxFoldPanel* panel, wxWindow* window, int flags,
                                        int ySpacing, int leftSpacing, int rightSpacing)
{
    wxCHECK_RET(panel && window && window->GetParent() == this,
                wxT("the window must be a child of the fold panel bar"));
    panel->m_entries.push_back({window, flags, ySpacing, leftSpacing, rightSpacing});
    RedoLayout();
}

void wxFoldPanelBar::Collapse(wxFoldPanel* panel)
{
    SetFolded(panel, true);
}

void wxFoldPanelBar::Expand(wxFoldPanel* panel)
{
    SetFolded(panel, false);
}

void wxFoldPanelBar::SetFolded(wxFoldPanel* panel, bool collapsed)
{
    panel->m_pCaption->SetCollapsed(collapsed);
    RedoLayout();
}

int wxFoldPanelBar::GetPanelsHeight() const
{
    int height = 0;
    for (const auto& panel : m_panels)
        height += panel->GetPanelHeight();
    return height;
}

void wxFoldPanelBar::RedoLayout()
{
    const int width = GetClientSize().x;
    int y = 0;
    for (const auto& panel : m_panels)
    {
        wxCaptionBar* caption = panel->m_pCaption;
        caption->SetSize(0, y, width, caption->GetBestSize().y);
        y += caption->GetSize().y;
        const bool bOpen = panel->IsExpanded();
        for (const wxFoldPanel::Entry& entry : panel->m_entries)
        {
            entry.m_pWindow->Show(bOpen);
            if (!bOpen)
                continue;
            // With a caption 24 high and two windows 20 high spaced by 8, the windows start at 32
            // and 60, and the panel ends at 88 with the closing spacing.
            y += entry.m_nYSpacing;
            // A bar narrower than the spacings (before the first layout) gives no room,
            // never a negative width.
            const int w = (entry.m_nFlags & wxFPB_ALIGN_WIDTH)
                              ? std::max(0, width - entry.m_nLeftSpacing - entry.m_nRightSpacing)
                              : entry.m_pWindow->GetSize().x;
            // A filling window takes what is left below y less one spacing: client height 300, y
            // 32 and spacing 8 give 260.
            const int h = (entry.m_nFlags & wxFPB_FILL_HEIGHT)
                              ? std::max(0, GetClientSize().y - y - entry.m_nYSpacing)
                              : entry.m_pWindow->GetSize().y;
            entry.m_pWindow->SetSize(entry.m_nLeftSpacing, y, w, h);
            y += entry.m_pWindow->GetSize().y;
        }
        if (bOpen && !panel->m_entries.empty())
            y += panel->m_entries.back().m_nYSpacing;
    }
}

void wxFoldPanelBar::OnCaption(wxCommandEvent& event)
{
    // An event from another kind of object casts to null, matches no panel and is skipped on.
    auto* caption = dynamic_cast<wxCaptionBar*>(event.GetEventObject());
    for (const auto& panel : m_panels)
    {
        if (panel->m_pCaption != caption)
            continue;
        // The caption still holds its old state here, so the negation is the new one; the SetInt
        // below reads it after the change.
        SetFolded(panel.get(), !caption->IsCollapsed());
        // Tell the owner, as the bar, after folding so it can read the new height.
        wxCommandEvent passOn(wxEVT_CAPTIONBAR, GetId());
        passOn.SetEventObject(this);
        passOn.SetInt(caption->IsCollapsed() ? 1 : 0);
        if (GetParent())
            GetParent()->GetEventHandler()->ProcessEvent(passOn);
        return;
    }
    event.Skip();
}
