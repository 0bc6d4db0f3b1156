/*
 * Checks a two-picture toggle by clicking it and reading the checkbox events that bubble up to the
 * frame. The events and the value seen by the click function go into globals, which SetUp and the
 * tests share.
 */
#include "wxWidgetsEx/ControlTest.h"
#include "wxWidgetsEx/wxToggleBitmap.h"

#include <wx/frame.h>

#include <vector>

namespace
{
// Sender and new value of each event, in order of arrival.
std::vector<std::pair<wxObject*, int>> g_events;
bool g_bShownOnAtClick = false;

// A plain function with no access to the fixture, so it leaves what it saw in a global.
void ClickHook(wxMouseEvent& event)
{
    auto* toggle = static_cast<wxToggleBitmap*>(event.GetEventObject());
    g_bShownOnAtClick = toggle->GetValue();
}
} // namespace

class ToggleBitmapTest : public ControlTest
{
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        // Globals outlive a fixture, so events of an earlier test must go first.
        g_events.clear();
        Frame()->Bind(wxEVT_CHECKBOX, [](wxCommandEvent& e) {
            g_events.emplace_back(e.GetEventObject(), e.GetInt());
        });
    }
    const wxBitmap m_on = Solid(*wxGREEN, 8);
    const wxBitmap m_off = Solid(*wxRED, 8);
};

TEST_F(ToggleBitmapTest, ClicksFlipTheValueAndPicture)
{
    auto* toggle = new wxToggleBitmap(Frame(), wxID_ANY, m_on, m_off);
    EXPECT_TRUE(toggle->GetValue());
    EXPECT_TRUE(g_events.empty()) << "creating sends nothing";

    toggle->SetOnClick(ClickHook);
    Click(toggle, wxPoint(2, 2));
    EXPECT_TRUE(g_bShownOnAtClick) << "the click function runs before the change";
    EXPECT_FALSE(toggle->GetValue());
    EXPECT_TRUE(toggle->GetBitmap().IsSameAs(m_off));
    ASSERT_EQ(1u, g_events.size()) << "only the release acts";
    EXPECT_EQ(0, g_events[0].second);

    Click(toggle, wxPoint(2, 2));
    EXPECT_TRUE(toggle->GetValue());
    EXPECT_TRUE(toggle->GetBitmap().IsSameAs(m_on));
    EXPECT_EQ(1, g_events.back().second);

    toggle->SetValue(true);
    // Two clicks and this call make three events.
    EXPECT_EQ(3u, g_events.size()) << "an unchanged value is still announced";
}

TEST_F(ToggleBitmapTest, PeersAreTurnedOffInOrder)
{
    auto* first = new wxToggleBitmap(Frame(), wxID_ANY, m_on, m_off);
    auto* peer1 = new wxToggleBitmap(Frame(), wxID_ANY, m_on, m_off);
    auto* peer2 = new wxToggleBitmap(Frame(), wxID_ANY, m_on, m_off);
    first->GetPeers().Append(peer1);
    first->GetPeers().Append(peer2);

    // The toggle starts on, and with peers a click leaves it on rather than flipping it: its own
    // event carries 1, then the peers follow with 0 in the order they were appended.
    Click(first, wxPoint(1, 1));
    ASSERT_EQ(3u, g_events.size());
    EXPECT_EQ(std::make_pair(static_cast<wxObject*>(first), 1), g_events[0]);
    EXPECT_EQ(std::make_pair(static_cast<wxObject*>(peer1), 0), g_events[1]);
    EXPECT_EQ(std::make_pair(static_cast<wxObject*>(peer2), 0), g_events[2]);
    EXPECT_TRUE(first->GetValue());
    EXPECT_FALSE(peer2->GetValue());
}
