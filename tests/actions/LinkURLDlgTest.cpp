/*
 * Checks the link dialog from both sides: which field values enable OK, and how a link behavior is
 * read into the controls and written back. The plain tests create the dialog without a project and
 * inspect its controls directly. The fixture tests run it modally inside a project, where pressing
 * OK also brings a local page into the project's folder before GetBehavior reads the address.
 */
#include "DialogDriving.h"
#include "PopupFixture.h"

#include "actions/CActLinkURLDlg.h"
#include "actions/CLinkURLBehavior.h"
#include "wxWidgetsEx/wxFilePicker.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/filename.h>
#include <wx/textctrl.h>

namespace
{
using LinkURLDlgTest = PopupFixture;

// The address as the picker's field reports it.
void Enter(CActLinkURLDlg& dialog, const wxString& url)
{
    // SetValue sends a text event, as typing does, so the dialog can update its OK button.
    dialog.GetPicker()->GetTextCtrl()->SetValue(url);
}
} // namespace

TEST(LinkURLDlg, OkNeedsAnAddressAndANamedFrame)
{
    CActLinkURLDlg dialog(nullptr, wxID_ANY, "Link URL");
    EXPECT_EQ(dialog.GetPicker()->GetPath(), "http://");
    EXPECT_EQ(dialog.GetDestinationChoice()->GetStringSelection(), "_blank");
    EXPECT_FALSE(dialog.GetFrameNameCtrl()->IsShown());

    struct Case
    {
        const char* url;
        int destination;
        const char* frame;
        bool ok;
    };
    const Case cases[] = {
        {"http://", 0, "", false},          {"http://a.org", 0, "", true},
        {"HTTP://", 2, "", true},           {"", 1, "", false},
        {"http://a.org", 4, "", false},     {"http://a.org", 4, "side", true},
        {"http://", 4, "side", false},      {"page.htm", 3, "", true},
    };
    for (const Case& c : cases)
    {
        // One dialog serves all cases, so each sets all three fields and nothing carries over from
        // the case before.
        Enter(dialog, c.url);
        Choose(dialog.GetDestinationChoice(), c.destination);
        dialog.GetFrameNameCtrl()->SetValue(c.frame);
        EXPECT_EQ(dialog.GetOkButton()->IsEnabled(), c.ok) << c.url << " " << c.destination;
        EXPECT_EQ(dialog.GetFrameNameCtrl()->IsShown(), c.destination == 4);
    }

    CLinkURLBehavior link;
    Enter(dialog, "http://a.org");
    Choose(dialog.GetDestinationChoice(), "_top");
    dialog.GetBehavior(link);
    EXPECT_EQ(link.URL, "http://a.org");
    EXPECT_EQ(link.Target, "_top");
    EXPECT_FALSE(link.IsFrame);
}

TEST(LinkURLDlg, AFrameTargetOpensWithItsName)
{
    CLinkURLBehavior link;
    link.URL = "http://b.org";
    link.Target = "side";
    link.IsFrame = true;
    CActLinkURLDlg dialog(nullptr, wxID_ANY, "Link URL");
    dialog.SetBehavior(&link);
    // "side" is none of the fixed targets, so the dialog selects the named-frame entry and puts
    // the name in its field.
    EXPECT_EQ(dialog.GetDestinationChoice()->GetSelection(), 4);
    EXPECT_TRUE(dialog.GetFrameNameCtrl()->IsShown());
    EXPECT_EQ(dialog.GetFrameNameCtrl()->GetValue(), "side");
    EXPECT_TRUE(dialog.GetOkButton()->IsEnabled());

    CLinkURLBehavior result;
    dialog.GetBehavior(result);
    EXPECT_EQ(result.Target, "side");
    EXPECT_TRUE(result.IsFrame);
}

TEST(LinkURLDlg, OkWithoutAProjectKeepsTheDialogOpen)
{
    CActLinkURLDlg dialog(nullptr, wxID_ANY, "Link URL");
    Enter(dialog, "http://a.org");
    // OK is enabled for this address, but the press does not end the dialog, so its return code
    // stays at the 0 that PressOK set.
    EXPECT_FALSE(PressOK(dialog));
}

TEST_F(LinkURLDlgTest, ALocalPageIsCopiedIntoTheProject)
{
    const wxString page = WriteFile("pages/welcome.htm", "<html>hi</html>");
    CLinkURLBehavior link;
    CActLinkURLDlg dialog(nullptr, wxID_ANY, "Link URL");
    EXPECT_EQ(ShowAndDrive(dialog,
                           [&page](wxDialog& d) {
                               Enter(static_cast<CActLinkURLDlg&>(d), page);
                               return PressOK(d);
                           }),
              wxID_OK);
    dialog.GetBehavior(link);
    // The address becomes relative to the project folder: the file lands in
    // Tour/Window/MainWindow, and the link leaves out "Tour/".
    EXPECT_EQ(link.URL, "Window/MainWindow/welcome.htm");
    EXPECT_EQ(ReadFile(PathOf("Tour/Window/MainWindow/welcome.htm")), "<html>hi</html>");

    // A web address is no file: it stays as typed.
    CActLinkURLDlg web(nullptr, wxID_ANY, "Link URL");
    ShowAndDrive(web, [](wxDialog& d) {
        Enter(static_cast<CActLinkURLDlg&>(d), "http://c.org/x.htm");
        return PressOK(d);
    });
    // The link still holds the first dialog's local path, so this also shows that GetBehavior
    // overwrites an old address.
    web.GetBehavior(link);
    EXPECT_EQ(link.URL, "http://c.org/x.htm");
}
