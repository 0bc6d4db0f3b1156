/*
 * Drives a publish progress dialog through nested percent ranges and checks what reaches the top
 * one. A child dialog is built on a parent with a start and an end, and its own 0 to 100 is scaled
 * into that range before the top dialog's gauge, percent text and message change. The last
 * position is shared between dialogs, so each test starts from TopDialog to get a known one. A
 * cancel on the top dialog is seen by its children and surfaces as an exception from their next
 * report.
 */
#include "publish/CPublishProgressDialog.h"
#include "wxWidgetsEx/CustomException.h"

#include <gtest/gtest.h>
#include <wx/button.h>

#include <chrono>
#include <memory>

namespace
{
std::unique_ptr<CPublishProgressDialog> TopDialog()
{
    auto top = std::make_unique<CPublishProgressDialog>("Publish", "Starting");
    // Moves the shared last position away from anything the tests below report.
    top->Update(3, true, wxString());
    return top;
}
} // namespace

TEST(CPublishProgressDialogTest, SubRangesMapOntoTheParent)
{
    auto top = TopDialog();
    CPublishProgressDialog slice(top.get(), 10, 20);
    EXPECT_EQ(slice.GetMin(), 10);
    EXPECT_EQ(slice.GetMax(), 20);
    EXPECT_TRUE(slice.Update(50, true, "x"));
    // Position 50 of the range 10 to 20 gives 10 + 10 * 50 / 100 = 15.
    EXPECT_EQ(top->GetGaugeValue(), 15);
    EXPECT_EQ(top->GetPercentText(), "15%");
    EXPECT_EQ(top->GetMessageText(), "x");

    // An empty message keeps the last one; a repeated position changes nothing.
    slice.Update(60, true, wxString());
    EXPECT_EQ(top->GetMessageText(), "x");
    // 60 and 61 both land on 16 in the top dialog, so this report counts as a repeat and its
    // message is dropped.
    slice.Update(61, true, "same position");
    EXPECT_EQ(top->GetMessageText(), "x");

    CPublishProgressDialog whole(top.get(), 0, 100);
    EXPECT_EQ(whole.GetMin(), 0);
    // A range asked to end at 100 ends at 101 instead, and a child that reports 100 then leaves
    // the top dialog unfinished.
    EXPECT_EQ(whole.GetMax(), 101);
    whole.Update(100, true, wxString());
    EXPECT_EQ(top->GetPercentText(), "101%");
    EXPECT_FALSE(top->IsFinished());

    CPublishProgressDialog narrow(top.get(), 0, 28);
    CPublishProgressDialog inner(&narrow, 0, 100);
    EXPECT_EQ(narrow.GetMax(), 28);
    EXPECT_EQ(inner.GetMax(), 28);
}

TEST(CPublishProgressDialogTest, SlicesOfAListAddUpToTheParent)
{
    auto top = TopDialog();
    const int count = 4;
    int previousEnd = -1;
    for (int i = 0; i < count; ++i)
    {
        // With four items the ranges are 0-20, 20-40, 40-60 and 60-80; dividing by count + 1
        // leaves the last fifth free.
        CPublishProgressDialog item(top.get(), i * 100 / (count + 1), (i * 100 + 100) / (count + 1));
        EXPECT_GE(item.GetMin(), previousEnd) << i;
        EXPECT_LE(item.GetMin() - previousEnd, 1) << i;
        previousEnd = item.GetMax();
        item.Update(100, true, wxString());
        EXPECT_EQ(top->GetGaugeValue(), item.GetMax());
    }
    EXPECT_EQ(previousEnd, 80);
}

TEST(CPublishProgressDialogTest, CancelThrowsOnTheNextReport)
{
    auto top = TopDialog();
    CPublishProgressDialog slice(top.get(), 20, 40);
    slice.Update(10, true, wxString());

    wxCommandEvent click(wxEVT_BUTTON, wxID_CANCEL);
    top->ProcessWindowEvent(click);
    EXPECT_TRUE(top->IsCancelled());
    EXPECT_EQ(top->GetMessageText(), "Cancelling,please wait...");

    try
    {
        slice.Update(50, true, wxString());
        FAIL() << "no exception after cancel";
    }
    catch (const CustomException& e)
    {
        EXPECT_EQ(e.GetCode(), CustomException::ERROR_USER_CANCELLED);
        // Position 50 of the range 20 to 40 is 30: the text carries the top dialog's position, not
        // the child's.
        EXPECT_STREQ(e.what(), "user cancelled at: 30");
    }
    // The overload without the flag tells of the cancel by returning false instead of throwing.
    EXPECT_FALSE(top->Update(50, wxString()));
    CPublishProgressDialog late(top.get(), 0, 100);
    EXPECT_TRUE(late.IsCancelled());
    EXPECT_THROW(late.Update(0, true, wxString()), CustomException);
}

TEST(CPublishProgressDialogTest, ReachingTheEndFinishesAndIgnoresCancel)
{
    auto top = TopDialog();
    top->Update(150, true, "done");
    EXPECT_EQ(top->GetGaugeValue(), 100);
    EXPECT_TRUE(top->IsFinished());
    EXPECT_FALSE(top->IsShown());

    wxCommandEvent click(wxEVT_BUTTON, wxID_CANCEL);
    top->ProcessWindowEvent(click);
    EXPECT_FALSE(top->IsCancelled());
}

// A run of quick steps lets the event loop run (so the dialog draws and takes a Cancel) now
// and then, not at every step: yields at every step took as long as a small project's work.
TEST(CPublishProgressDialogTest, QuickReportsYieldOnlyNowAndThen)
{
    auto top = TopDialog();
    int loops = 0;
    top->Bind(wxEVT_IDLE, [&loops](wxIdleEvent& event) {
        ++loops;
        event.Skip();
    });
    // Waits longer than the 40 ms per loop allowed below, so the first report is already due to
    // yield.
    wxMilliSleep(100);
    const auto start = std::chrono::steady_clock::now();
    for (int percent = 4; percent <= 90; ++percent)
        top->Update(percent, true, wxString::Format("step %d", percent));
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    EXPECT_GE(loops, 1) << "the first report let the event loop run";
    // A run of 80 ms may see at most 2 + 80 / 40 = 4 loops for its 87 reports.
    EXPECT_LE(loops, 2 + took.count() / 40) << "in " << took.count() << " ms";
}
