/*
 * Checks how wxFoldPanelBar lays out its folding panels and how a click on a caption folds or
 * unfolds one. Content windows are made as children of the bar and then handed to a panel, which
 * sets their place and width. Heights are worked out from the real caption height, so the tests do
 * not depend on the font.
 */
#include "wxWidgetsEx/ControlTest.h"
#include "wxWidgetsEx/wxCaptionBar.h"
#include "wxWidgetsEx/wxFoldPanelBar.h"

#include <wx/frame.h>
#include <wx/panel.h>

using FoldPanelBarTest = ControlTest;

TEST_F(FoldPanelBarTest, CaptionClickFoldsThenTellsTheParent)
{
    // The bar sits in a panel of its own, so the caption event can be caught at the bar's direct
    // parent.
    auto* host = new wxPanel(Frame());
    auto* bar = new wxFoldPanelBar(host, 6001, wxDefaultPosition, wxSize(300, 400));
    wxFoldPanel* fold = bar->AddFoldPanel(wxT("Properties & Actions"));
    auto* content = new wxPanel(bar, wxID_ANY, wxDefaultPosition, wxSize(50, 120));
    bar->AddFoldPanelWindow(fold, content);

    const int caption = fold->GetCaptionBar()->GetSize().y;
    EXPECT_EQ(caption + 8 + 120 + 8, bar->GetPanelsHeight());
    // The content was made 50 wide but is stretched to 300 - 5 - 10 = 285; its height of 120 is
    // kept.
    EXPECT_EQ(wxRect(5, caption + 8, 300 - 5 - 10, 120), content->GetRect())
        << "stretched to the bar's width less the side spacings";

    std::vector<std::pair<int, int>> seen; // id, panels height at that moment
    // The height is read inside the handler, because a check after the click could not tell
    // whether folding came before the event.
    host->Bind(wxEVT_CAPTIONBAR, [&](wxCommandEvent& e) {
        EXPECT_EQ(bar, e.GetEventObject());
        seen.emplace_back(e.GetId(), bar->GetPanelsHeight());
    });
    Mouse(fold->GetCaptionBar(), wxEVT_LEFT_DOWN, wxPoint(10, 5));
    ASSERT_EQ(1u, seen.size());
    EXPECT_EQ(6001, seen[0].first) << "the bar's own id";
    EXPECT_EQ(caption, seen[0].second) << "folded before the parent hears of it";
    EXPECT_FALSE(fold->IsExpanded());
    EXPECT_FALSE(content->IsShown());

    Mouse(fold->GetCaptionBar(), wxEVT_LEFT_DOWN, wxPoint(10, 5));
    // Unfolding brings back 8 + 120 + 8 = 136 below the caption.
    EXPECT_EQ(caption + 136, seen.back().second);
    EXPECT_TRUE(content->IsShown());
}

TEST_F(FoldPanelBarTest, PanelsStackAndStartCollapsed)
{
    auto* bar = new wxFoldPanelBar(Frame(), wxID_ANY, wxDefaultPosition, wxSize(200, 500));
    wxFoldPanel* list = bar->AddFoldPanel(wxT("List"));
    auto* listContent = new wxPanel(bar, wxID_ANY, wxDefaultPosition, wxSize(10, 50));
    bar->AddFoldPanelWindow(list, listContent);
    // Passing true starts the panel folded, so content added later must be hidden as well.
    wxFoldPanel* skins = bar->AddFoldPanel(wxT("Skin List"), true);
    auto* skinContent = new wxPanel(bar, wxID_ANY, wxDefaultPosition, wxSize(10, 70));
    bar->AddFoldPanelWindow(skins, skinContent);

    EXPECT_EQ(2u, bar->GetFoldPanelsCount());
    EXPECT_FALSE(skinContent->IsShown());
    EXPECT_EQ(list->GetPanelHeight(), skins->GetCaptionBar()->GetPosition().y);
    bar->Expand(skins);
    EXPECT_TRUE(skinContent->IsShown());
    EXPECT_GT(skinContent->GetPosition().y, skins->GetCaptionBar()->GetRect().GetBottom());
    // Folded, the first panel is only as tall as its caption, and the second moves up to close the
    // gap.
    bar->Collapse(list);
    EXPECT_EQ(list->GetCaptionBar()->GetSize().y, skins->GetCaptionBar()->GetPosition().y);
}
