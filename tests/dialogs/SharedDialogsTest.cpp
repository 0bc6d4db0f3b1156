/*
 * Tests the program's small shared dialogs and its help pages: the message box that switches
 * between a native and an own window, the reminder with a help link, and the chooser for hotspot
 * types. Each modal dialog gets its answer from a ModalAnswerer, which must be queued before the
 * code that opens the dialog, since that call blocks until the dialog ends. The message box tests
 * need a current project in a given edit status, which OpenProject supplies for the length of a
 * scope. The last test reads the help folder from disk and follows the links in its pages.
 */
#include "dialogs/CTypeSelectDlg.h"
#include "dialogs/PromptUserDlg.h"
#include "dialogs/wxGPMessageBoxDlg.h"
#include "model/QuillmereDoc.h"
#include "prefs/Config.h"
#include "support/ModalAnswerer.h"
#include "wxWidgetsEx/wxCustomButton.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/hyperlink.h>
#include <wx/listbox.h>
#include <wx/stattext.h>
#include <wx/textdlg.h>

#include <regex>
#include <string>

namespace
{
// OnDraw is pure virtual in wxView, so even a view that draws nothing has to define it.
class TestView : public wxView
{
public:
    void OnDraw(wxDC*) override {}
};

// An open project whose editor is in `status`.
class OpenProject
{
public:
    // wxDocManager finds its current document through the active view, so adding the document
    // alone would not be enough. The status is set first, before anything can see the document as
    // current.
    explicit OpenProject(int status) : m_doc(new QuillmereDoc)
    {
        m_doc->m_nEditStatus = status;
        m_manager.AddDocument(m_doc);
        auto* view = new TestView;
        view->SetDocument(m_doc);
        m_manager.ActivateView(view);
    }
    // Passing true closes the document even if it objects. Closing also deletes it, so m_doc must
    // not be deleted here.
    ~OpenProject() { m_manager.CloseDocuments(true); }

private:
    wxDocManager m_manager;
    QuillmereDoc* m_doc;
};
} // namespace

TEST(GPMessageBox, NativeBoxOutsideOnlineMapEditing)
{
    {
        // The inner block closes this project before the second half, which needs to run without
        // one.
        OpenProject project(EDIT_SCENE);
        ModalAnswerer answerer;
        answerer.Answer(wxID_OK);
        EXPECT_EQ(QuillmereDoc::GetCurrent()->m_nEditStatus, EDIT_SCENE);
        wxGPMessageBox("Scene name exists.", "Caller", wxOK | wxICON_ERROR);
        // Asserted, because the next lines read entry 0.
        ASSERT_EQ(answerer.GetShown().size(), 1u);
        EXPECT_EQ(answerer.GetShown()[0].m_strTitle, "Caller");
        EXPECT_EQ(answerer.GetShown()[0].m_strMessage, "Scene name exists.");
    }
    // Without a project the message still reaches the user.
    ModalAnswerer answerer;
    answerer.Answer(wxID_OK);
    EXPECT_EQ(QuillmereDoc::GetCurrent(), nullptr);
    // No caption is given, so the default one is expected.
    wxGPMessageBox("No project.");
    ASSERT_EQ(answerer.GetShown().size(), 1u);
    EXPECT_EQ(answerer.GetShown()[0].m_strTitle, "Lumidrax Quillmere");
}

TEST(GPMessageBox, OwnDialogDuringOnlineMapEditing)
{
    OpenProject project(EDIT_ONLINE_MAP);
    ModalAnswerer answerer;
    answerer.Answer([](wxDialog* dialog) {
        auto* box = dynamic_cast<wxGPMessageBoxDlg*>(dialog);
        EXPECT_NE(box, nullptr);
        // EXPECT does not stop the lambda, so it leaves by hand before using a null pointer.
        // ASSERT cannot be used in a lambda that returns a value.
        if (!box)
            return static_cast<int>(wxID_CANCEL);
        EXPECT_EQ(box->GetTitle(), "Lumidrax Quillmere") << "the caller's caption is not used";
        EXPECT_EQ(box->GetMessageText()->GetLabel(), "Hotspot needs a name.");
        EXPECT_NE(box->FindWindow(wxGPMessageBoxDlg::ID_BUTTON), nullptr);
        EXPECT_TRUE(box->HasFlag(wxSTAY_ON_TOP));
        EXPECT_LT(box->GetSize().y, 300) << "fitted to the text";
        return static_cast<int>(wxID_OK);
    });
    // The answer given to the own dialog must come back to the caller unchanged, as it would from
    // a native box.
    EXPECT_EQ(wxGPMessageBox("Hotspot needs a name.", "Caller", wxOK | wxICON_INFORMATION),
              wxID_OK);
}

TEST(PromptUserDlg, TextsFollowTheOutputAndReminderIsRead)
{
    for (bool html5 : {true, false})
    {
        PromptUserDlg dialog(nullptr, html5);
        EXPECT_EQ(dialog.GetTitle(), "Lumidrax Quillmere");
        auto* link = dynamic_cast<wxHyperlinkCtrl*>(dialog.FindWindow("hyperlink"));
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->GetLabel(), html5 ? "Help Topics." : "See detail");
        EXPECT_TRUE(link->GetURL().EndsWith(html5 ? "/help/html5_tour.htm"
                                                  : "/help/publishing_settings.htm"))
            << link->GetURL();
        EXPECT_TRUE(link->GetURL().StartsWith("file://"));
        // Turns the link back into a file path to show that the page it names exists, not just
        // that the address looks right.
        EXPECT_TRUE(wxFileExists(wxFileName::URLToFileName(link->GetURL()).GetFullPath()))
            << link->GetURL();

        ModalAnswerer answerer;
        answerer.Answer([](wxDialog* d) {
            auto* check = dynamic_cast<wxCheckBox*>(d->FindWindow(PromptUserDlg::ID_CHECK));
            EXPECT_NE(check, nullptr);
            if (check)
                check->SetValue(true);
            return static_cast<int>(wxID_OK);
        });
        // The box asks not to be reminded, so ticking it turns the result from true to false.
        // Reading it before and after shows that the change comes from the tick.
        EXPECT_TRUE(dialog.AlertNextTime());
        EXPECT_EQ(dialog.ShowModal(), wxID_OK);
        EXPECT_FALSE(dialog.AlertNextTime());
    }

    PromptUserDlg closed(nullptr, false);
    ModalAnswerer answerer;
    answerer.Answer(wxID_CANCEL); // the window's close box
    // Closing without OK and without a tick must keep the reminder on.
    EXPECT_NE(closed.ShowModal(), wxID_OK);
    EXPECT_TRUE(closed.AlertNextTime());
}

class TypeSelectTest : public testing::Test
{
protected:
    // Presses the add button; `answer` drives the name dialog.
    void Add(CTypeSelectDlg& dialog, ModalAnswerer::Driver answer)
    {
        // The handler opens the name dialog and waits for it, so the answer is queued before the
        // handler is called.
        ModalAnswerer answerer;
        answerer.Answer(std::move(answer));
        wxCommandEvent click(wxEVT_CUSBUT);
        dialog.OnCusBtnAdd(click);
    }
    static ModalAnswerer::Driver Enter(const wxString& name, wxString* offered = nullptr)
    {
        // The name is copied because the driver runs after Enter has returned. `offered` is a
        // pointer and must stay valid until then.
        return [name, offered](wxDialog* d) {
            auto* ask = dynamic_cast<wxTextEntryDialog*>(d);
            EXPECT_NE(ask, nullptr);
            if (!ask)
                return static_cast<int>(wxID_CANCEL);
            EXPECT_EQ(ask->GetTitle(), "Add Hotspot Type");
            // Read before SetValue replaces the suggested name.
            if (offered)
                *offered = ask->GetValue();
            ask->SetValue(name);
            return static_cast<int>(wxID_OK);
        };
    }
};

TEST_F(TypeSelectTest, OffersTheFirstFreeDefaultName)
{
    // The lowest free number is offered: "Type2" alone leaves 1 free and gives "Type1", while
    // "Type1" and "Type2" give "Type3". Case counts, so "type1" does not block "Type1".
    struct Case
    {
        std::vector<wxString> types;
        const char* offered;
    } cases[] = {{{}, "Type1"}, {{"Type1", "Type2"}, "Type3"}, {{"Type2"}, "Type1"},
                 {{"type1"}, "Type1"}};
    for (const Case& c : cases)
    {
        wxArrayString types;
        for (const wxString& t : c.types)
            types.Add(t);
        wxString current;
        CTypeSelectDlg dialog(nullptr, types, current);
        EXPECT_EQ(dialog.NextDefaultName(), c.offered);
        wxString offered;
        // Checks that the name dialog really opens with the suggestion, not just that the method
        // computes it.
        Add(dialog, Enter("x", &offered));
        EXPECT_EQ(offered, c.offered);
    }
}

TEST_F(TypeSelectTest, AddSelectAndOk)
{
    wxArrayString types;
    types.Add("Door");
    wxString current = "Door";
    CTypeSelectDlg dialog(nullptr, types, current);
    EXPECT_EQ(dialog.GetTitle(), "Hotspot Type");
    EXPECT_EQ(dialog.GetListBox()->GetStringSelection(), "Door");
    EXPECT_FALSE(dialog.GetDeleteButton()->IsEnabled()) << "one type: nothing to delete";

    Add(dialog, Enter("Window"));
    EXPECT_TRUE(dialog.GetDeleteButton()->IsEnabled());
    EXPECT_EQ(dialog.GetCurrentType(), "Door") << "adding does not select";

    // Cancelling the name dialog adds nothing.
    Add(dialog, [](wxDialog*) { return static_cast<int>(wxID_CANCEL); });
    EXPECT_EQ(dialog.GetTypes().size(), 2u);

    ModalAnswerer answerer;
    answerer.Answer([](wxDialog* d) {
        auto* list = static_cast<CTypeSelectDlg*>(d)->GetListBox();
        // Selecting a list entry from code sends no event, so the event a user's click would cause
        // is built and sent by hand. Without it the dialog would not learn of the new selection.
        list->SetSelection(1);
        wxCommandEvent select(wxEVT_LISTBOX, list->GetId());
        select.SetEventObject(list);
        select.SetString(list->GetString(1));
        select.SetInt(1);
        list->GetEventHandler()->ProcessEvent(select);
        return static_cast<int>(wxID_OK);
    });
    ASSERT_EQ(dialog.ShowModal(), wxID_OK);
    EXPECT_EQ(dialog.GetCurrentType(), "Window");
    ASSERT_EQ(dialog.GetTypes().size(), 2u);
    EXPECT_EQ(dialog.GetTypes()[1], "Window");
    // The dialog works on its own copies, so even after OK the caller's list and current type are
    // as before.
    EXPECT_EQ(types.size(), 1u) << "the caller's list changes only when it copies back";
    EXPECT_EQ(current, "Door");
}

TEST(HelpPages, TheProgramsPagesAreShippedAndLinkOnlyToShippedFiles)
{
    const wxString folder = Config::GetAppDir() + "help/";
    // The Help menu and the start page open the first; the reminders link to the others.
    for (const char* page : {"quillmere.htm", "html5_tour.htm", "publishing_settings.htm"})
        EXPECT_TRUE(wxFileExists(folder + page)) << page;
    wxArrayString pages;
    // Searches the folder itself without subfolders, so pages beyond the three named above are
    // checked too.
    wxDir::GetAllFiles(folder, &pages, "*.htm", wxDIR_FILES);
    ASSERT_GE(pages.size(), 3u);
    // Group 1 is the value between the double quotes of an href or src attribute.
    const std::regex reference("(?:href|src)=\"([^\"]*)\"");
    for (const wxString& page : pages)
    {
        wxString text;
        ASSERT_TRUE(wxFFile(page).ReadAll(&text, wxConvUTF8)) << page;
        // The regex iterator keeps positions inside this string, so it has to be a named variable
        // that lives as long as the loop.
        const std::string html = text.utf8_string();
        for (std::sregex_iterator it(html.begin(), html.end(), reference), end; it != end; ++it)
        {
            // Cuts off the anchor: "a.htm#top" becomes "a.htm". A bare "#top" becomes empty and is
            // rejected, and so is a target with a colon, such as a web address.
            const wxString target = wxString::FromUTF8((*it)[1].str()).BeforeFirst('#');
            EXPECT_FALSE(target.empty() || target.Contains(":")) << page << ": " << target;
            EXPECT_TRUE(wxFileExists(folder + target)) << page << ": " << target;
        }
    }
}
