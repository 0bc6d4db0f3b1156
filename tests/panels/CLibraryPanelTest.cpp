// The library panel's notebook of three fixed pages.
#include "panels/CLibraryAudioPage.h"
#include "panels/CLibraryImagePage.h"
#include "panels/CLibraryPanel.h"
#include "panels/CLibraryWidgetPage.h"
#include "wxWidgetsEx/wxCustomButton.h"

#include <gtest/gtest.h>
#include <wx/aui/auibook.h>
#include <wx/frame.h>
#include <wx/sizer.h>

// Puts the panel into a frame that is asked to be too small, then checks size, tabs and page
// buttons.
TEST(LibraryPanelTest, ThreeTabsWithoutCloseButtonsAndAMinimumSize)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "library", wxDefaultPosition, wxSize(120, 150));
    auto* panel = new CLibraryPanel(frame);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(panel, 1, wxEXPAND);
    frame->SetSizer(sizer);
    // Takes the frame's minimum size from the panel. It has to come before the SetSize call below,
    // which asks for 120 by 150 and must be held at that minimum.
    sizer->SetSizeHints(frame);
    frame->Show();
    frame->SetSize(wxSize(120, 150));
    frame->Layout();

    wxAuiNotebook* notebook = nullptr;
    for (wxWindow* child : panel->GetChildren())
        if (auto* book = dynamic_cast<wxAuiNotebook*>(child))
            notebook = book;
    // Stops the test here, since everything after it goes through this pointer.
    ASSERT_NE(nullptr, notebook);
    ASSERT_EQ(3u, notebook->GetPageCount());
    EXPECT_EQ("Image", notebook->GetPageText(0));
    EXPECT_EQ("Sound", notebook->GetPageText(1));
    EXPECT_EQ("Component", notebook->GetPageText(2));
    EXPECT_EQ(0, notebook->GetSelection());
    EXPECT_NE(nullptr, dynamic_cast<CLibraryImagePage*>(notebook->GetPage(0)));
    EXPECT_NE(nullptr, dynamic_cast<CLibraryAudioPage*>(notebook->GetPage(1)));
    EXPECT_NE(nullptr, dynamic_cast<CLibraryWidgetPage*>(notebook->GetPage(2)));
    EXPECT_EQ(0, notebook->GetWindowStyleFlag() &
                     (wxAUI_NB_CLOSE_BUTTON | wxAUI_NB_CLOSE_ON_ACTIVE_TAB |
                      wxAUI_NB_CLOSE_ON_ALL_TABS));
    // The frame cannot be made smaller than the notebook may become.
    EXPECT_GE(notebook->GetSize().x, 200);
    EXPECT_GE(notebook->GetSize().y, 300);
    EXPECT_GE(panel->GetMinSize().x, 200);
    EXPECT_GE(panel->GetMinSize().y, 300);

    // Each page has its three buttons; adding does nothing yet.
    for (size_t i = 0; i < notebook->GetPageCount(); ++i)
    {
        // The ids are the same on all three pages, so each button is looked up within its own page
        // and not from the frame.
        wxWindow* page = notebook->GetPage(i);
        for (int id : {6699, 6700, 6701})
            EXPECT_NE(nullptr, dynamic_cast<wxCustomButton*>(page->FindWindow(id))) << id;
        wxCommandEvent add(wxEVT_CUSBUT, 6699);
        add.SetEventObject(page->FindWindow(6699));
        // True means that a handler took the event, even though nothing is added.
        EXPECT_TRUE(page->GetEventHandler()->ProcessEvent(add));
    }
    // The panel goes with the frame, which owns it as its parent.
    frame->Destroy();
}
