// The popup-window list of the main frame: creating windows through its dialog, selecting,
// renaming and deleting them, and following the project's notifications.
#include "actions/COpenPopupWindowBehavior.h"
#include "actions/PopupFixture.h"
#include "model/CGraphDrawModel.h"
#include "model/CMainWindowModel.h"
#include "model/CPopupWindowModel.h"
#include "model/CPopupWindowSetModel.h"
#include "model/CWidget.h"
#include "model/ModelTestSupport.h"
#include "panels/CNewPopupWindowDlg.h"
#include "panels/CPopupWindowListPage.h"
#include "panels/CResourceListPanel.h"
#include "support/ModalAnswerer.h"
#include "wxWidgetsEx/wxColourPicker.h"
#include "wxWidgetsEx/wxCustomButton.h"
#include "wxWidgetsEx/wxStaticPicture.h"
#include "wxWidgetsEx/wxTreeListCtrl.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/cmdproc.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace
{
// What the new-window dialog shows or what is typed into it; an empty text is left as
// offered.
struct Entries
{
    wxString name, width, height, x, y;
    wxColour colour;
};

// Walks the children depth first and adds the text fields in the order they are met. Callers rely
// on that order being name, width, height, x and y.
void CollectFields(wxWindow* parent, std::vector<wxTextCtrl*>& fields)
{
    for (wxWindow* child : parent->GetChildren())
    {
        if (auto* field = dynamic_cast<wxTextCtrl*>(child))
            fields.push_back(field);
        CollectFields(child, fields);
    }
}

// Looks at direct children only, unlike CollectFields(), and returns null if the picker lies
// deeper.
wxColourPicker* FindPicker(wxWindow* parent)
{
    for (wxWindow* child : parent->GetChildren())
        if (auto* picker = dynamic_cast<wxColourPicker*>(child))
            return picker;
    return nullptr;
}

// Answers the next new-window dialog: notes what it offers, types the entries and presses
// OK (the dialog's answer is then whatever OK left), or cancels.
void AnswerNewWindow(ModalAnswerer& answers, Entries* offered, const Entries& typed,
                     bool ok, bool setColour = false)
{
    // The entries are captured by copy because this runs later, when the page opens its dialog.
    // The offered pointer may be null; otherwise its target must still exist then.
    answers.Answer([offered, typed, ok, setColour](wxDialog* dialog) {
        EXPECT_EQ(dialog->GetTitle(), "New Popupwindow");
        // Sends the initialisation that normally comes with showing a dialog, so the fields hold
        // the offered values before they are read.
        dialog->InitDialog();
        std::vector<wxTextCtrl*> fields;
        CollectFields(dialog, fields);
        wxColourPicker* picker = FindPicker(dialog);
        EXPECT_EQ(fields.size(), 5u);
        EXPECT_TRUE(picker);
        // The lambda returns a value, so a fatal assertion cannot be used in it. This check keeps
        // the lines below from reaching missing fields.
        if (fields.size() != 5 || !picker)
            return static_cast<int>(wxID_CANCEL);
        if (offered)
            *offered = {fields[0]->GetValue(), fields[1]->GetValue(), fields[2]->GetValue(),
                        fields[3]->GetValue(),  fields[4]->GetValue(), picker->GetColour()};
        const wxString texts[] = {typed.name, typed.width, typed.height, typed.x, typed.y};
        // An empty text leaves the field as offered, so clearing a field needs the marker
        // "<empty>".
        for (size_t i = 0; i < 5; ++i)
            if (!texts[i].empty())
                fields[i]->SetValue(texts[i] == "<empty>" ? wxString() : texts[i]);
        if (setColour)
            picker->ChangeColour(typed.colour);
        if (!ok)
            return static_cast<int>(wxID_CANCEL);
        // The code is reset first, so wxID_OK afterwards can only come from the dialog's own
        // handler. If the entries are refused, the code is still 0 and the dialog counts as
        // cancelled.
        dialog->SetReturnCode(0);
        wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
        wxWindow* button = dialog->FindWindow(wxID_OK);
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
        return dialog->GetReturnCode() == wxID_OK ? static_cast<int>(wxID_OK)
                                                   : static_cast<int>(wxID_CANCEL);
    });
}

class PopupWindowListTest : public PopupFixture
{
protected:
    // The page is the one inside the main frame, so the frame reacts to its events as well, for
    // example by starting to edit a new window.
    CPopupWindowListPage& Page() const
    {
        return *m_pFrame->m_pResourceListPanel->GetPopupWindowListPage();
    }
    qm::wxTreeListCtrl& List() const { return *Page().GetList(); }
    std::vector<wxTreeItemId> RowIds() const
    {
        std::vector<wxTreeItemId> rows;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId item = List().GetFirstChild(List().GetRootItem(), cookie);
             item.IsOk(); item = List().GetNextChild(List().GetRootItem(), cookie))
            rows.push_back(item);
        return rows;
    }
    std::vector<wxString> Rows() const
    {
        std::vector<wxString> texts;
        for (const wxTreeItemId& item : RowIds())
            texts.push_back(List().GetItemText(item));
        return texts;
    }
    std::vector<wxString> Selected() const
    {
        wxArrayTreeItemIds selected;
        List().GetSelections(selected);
        std::vector<wxString> texts;
        for (const wxTreeItemId& item : selected)
            texts.push_back(List().GetItemText(item));
        return texts;
    }
    wxTreeItemId Row(const wxString& name) const
    {
        for (const wxTreeItemId& item : RowIds())
            if (List().GetItemText(item) == name)
                return item;
        ADD_FAILURE() << "no row " << name;
        return wxTreeItemId();
    }
    // An exact match on the name, null if there is none.
    CPopupWindowModel* Window(const wxString& name) const
    {
        for (CPopupWindowModel* window : m_pDoc->m_pPopupWindowSetModel->m_arrPopupWindows)
            if (window->GetName() == name)
                return window;
        return nullptr;
    }
    CPopupWindowModel* SelectedWindow() const
    {
        return m_pDoc->m_pPopupWindowSetModel->GetSelectPopupWindow();
    }
    // A window put into the project as the actions' dialog does, then shown in the list.
    CPopupWindowModel* AddedElsewhere(const wxString& name)
    {
        auto* window = new CPopupWindowModel;
        window->m_strName = name;
        // The window goes into the project first, and the page is then told to list it, without
        // passing through the new-window dialog.
        m_pDoc->m_pPopupWindowSetModel->AddPopupWindow(window, false);
        Page().AddPopupWindow(window);
        return window;
    }
    void Rename(const wxString& row, const wxString& text)
    {
        List().EditLabel(Row(row), 0);
        ASSERT_TRUE(List().GetEditControl());
        // ChangeValue() sets the text without a text event, and closing the editor with false
        // accepts it, which runs the page's checks.
        List().GetEditControl()->ChangeValue(text);
        List().EndEdit(false);
    }
    // Queues the answer before the click, because the click returns only after the question has
    // been dealt with.
    void Delete(ModalAnswerer& answers, int answer)
    {
        answers.Answer(answer);
        wxCommandEvent click(wxEVT_CUSBUT, CPopupWindowListPage::ID_DELETE);
        wxWindow* button = Page().FindWindow(CPopupWindowListPage::ID_DELETE);
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    }
    // Queues no answer itself, unlike Delete(); the caller has to do that first if the key asks a
    // question.
    void Key(int code)
    {
        wxKeyEvent key(wxEVT_CHAR);
        key.m_keyCode = code;
        key.SetEventObject(&List());
        List().GetEventHandler()->ProcessEvent(key);
    }
};

// Every pixel of the picture is the colour with the alpha.
bool FilledWith(const wxBitmap& picture, const wxColour& colour, unsigned char alpha)
{
    // A picture without an alpha channel counts as not filled, even if its colours match.
    const wxImage image = picture.ConvertToImage();
    if (!image.IsOk() || !image.HasAlpha())
        return false;
    // The colour is compared only where alpha is not 0, so a fully clear picture can be checked
    // with wxNullColour and its channels are never read.
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (image.GetAlpha(x, y) != alpha ||
                (alpha != 0 && (image.GetRed(x, y) != colour.Red() ||
                                image.GetGreen(x, y) != colour.Green() ||
                                image.GetBlue(x, y) != colour.Blue())))
                return false;
    return true;
}
} // namespace

TEST_F(PopupWindowListTest, OpeningListsTheWindowsWithoutStartingToEditThem)
{
    EXPECT_EQ(Rows(), std::vector<wxString>{"InfoWindow"});
    EXPECT_EQ(Selected(), std::vector<wxString>{"InfoWindow"});
    // The first row is selected on opening, but the document stays on the main window. A window
    // added later does start the editing.
    EXPECT_EQ(m_pDoc->m_nEditStatus, EDIT_MAIN_WINDOW);
    EXPECT_EQ(List().GetItemImage(Row("InfoWindow")), 0);
}

TEST_F(PopupWindowListTest, NewWindowDialogProposesAFreeNameAndRemembersWhatWasAccepted)
{
    // The counter is static and keeps its value between tests. From 0, with PopupWindow0 and
    // PopupWindow1 taken, the first free name is PopupWindow2.
    CPopupWindowModel::m_nCount = 0;
    for (const char* name : {"PopupWindow0", "PopupWindow1"})
    {
        auto* window = new CPopupWindowModel;
        window->m_strName = name;
        m_pDoc->m_pPopupWindowSetModel->AddPopupWindow(window, false);
    }
    const size_t before = m_pDoc->m_pPopupWindowSetModel->m_arrPopupWindows.size();
    // The page keeps the last accepted values in static members, so they are set here to make the
    // first offer independent of other tests.
    CPopupWindowListPage::s_clrBG = *wxWHITE;
    CPopupWindowListPage::s_nWidth = 400;
    CPopupWindowListPage::s_nHeight = 300;
    CPopupWindowListPage::s_nX = CPopupWindowListPage::s_nY = 0;

    ModalAnswerer answers;
    Entries offered;
    // Cancelled twice: the second dialog must offer the same name and sizes, which shows that the
    // first neither used up a name nor kept the typed 640.
    for (int i = 0; i < 2; ++i)
    {
        AnswerNewWindow(answers, &offered, {"Ignored", "640"}, false);
        EXPECT_FALSE(Page().AddPopupWindow());
        EXPECT_EQ(offered.name, "PopupWindow2");
        // The four texts joined together: 400, 300, 0 and 0.
        EXPECT_EQ(offered.width + offered.height + offered.x + offered.y, "40030000");
        EXPECT_EQ(offered.colour, *wxWHITE);
    }
    EXPECT_EQ(m_pDoc->m_pPopupWindowSetModel->m_arrPopupWindows.size(), before);
    EXPECT_FALSE(m_pDoc->IsModified());

    const wxColour blue(0, 0, 255);
    AnswerNewWindow(answers, nullptr, {"Gallery", "640", "480", "10", "20", blue}, true, true);
    EventRecorder events;
    ASSERT_TRUE(Page().AddPopupWindow());
    CPopupWindowModel* gallery = Window("Gallery");
    ASSERT_TRUE(gallery);
    // Compared as one rectangle in the order x, y, width, height, while the dialog takes the size
    // before the position.
    EXPECT_EQ(wxRect(gallery->m_nX, gallery->m_nY, gallery->m_nWinWidth, gallery->m_nWinHeight),
              wxRect(10, 20, 640, 480));
    EXPECT_EQ(gallery->m_clrBg, blue);
    EXPECT_EQ(gallery->m_bmpSnapshot.GetSize(), wxSize(640, 480));
    // A new window starts with a snapshot of its full size in the chosen colour, with no
    // transparency.
    EXPECT_TRUE(FilledWith(gallery->m_bmpSnapshot, blue, 255));
    EXPECT_TRUE(m_pDoc->IsModified());
    EXPECT_EQ(Selected(), std::vector<wxString>{"Gallery"});
    EXPECT_EQ(SelectedWindow(), gallery);
    // Searched for anywhere in the list, because the frame's reaction may send further events
    // around it.
    EXPECT_NE(std::find(events.m_events.begin(), events.m_events.end(), EVENT_POPUP_SELECTED),
              events.m_events.end());
    // The frame answers by editing the new window.
    EXPECT_EQ(m_pDoc->m_nEditStatus, EDIT_POPUP_WINDOW);

    // The null colour makes a clear window.
    AnswerNewWindow(answers, &offered, {"Clear", "30", "20", "", "", wxNullColour}, true, true);
    ASSERT_TRUE(Page().AddPopupWindow());
    // The values accepted for Gallery are now the offer. The empty texts for x and y leave 10 and
    // 20 in their fields.
    EXPECT_EQ(offered.width + "," + offered.height + "," + offered.x + "," + offered.y,
              "640,480,10,20");
    EXPECT_EQ(offered.colour, blue);
    ASSERT_TRUE(Window("Clear"));
    EXPECT_TRUE(FilledWith(Window("Clear")->m_bmpSnapshot, wxNullColour, 0));
    // Every queued answer was used, so each call did open its dialog.
    EXPECT_EQ(answers.GetPending(), 0u);
}

TEST_F(PopupWindowListTest, NewWindowDialogStaysOpenForAWrongNameOrSize)
{
    // The texts stand for name, width and height. "Fine" passes the name check so that the size is
    // what gets refused. 4294967696 is 2^32 + 400, which would look like a valid 400 if it were
    // cut to 32 bits.
    const struct
    {
        Entries typed;
        const char* message;
    } cases[] = {
        {{"<empty>"}, "You must type a name."},
        {{"infowindow"}, "Name \"infowindow\" already exists. Please specify a different name."},
        {{"Pier"}, "Name \"Pier\" already exists. Please specify a different name."},
        {{"a/b"}, "Invalid file name or path."},
        {{".."}, "Invalid file name or path."},
        {{"Fine", "0"}, "The width and the height must be between 1 and 4096."},
        {{"Fine", "", "abc"}, "Height: please enter a whole number."},
        {{"Fine", "3.5"}, "Width: please enter a whole number."},
        // Each would be a picture of gigabytes.
        {{"Fine", "100000", "100000"}, "The width and the height must be between 1 and 4096."},
        {{"Fine", "4097"}, "The width and the height must be between 1 and 4096."},
        {{"Fine", "", "4294967696"}, "Height: please enter a whole number."},
    };
    for (const auto& c : cases)
    {
        ModalAnswerer answers;
        // The outer answer plays the user of the new-window dialog, while the inner answerer deals
        // with the message that opens on top of it.
        answers.Answer([&c](wxDialog* dialog) {
            // The refused entry, then the dialog is still there to be cancelled.
            ModalAnswerer inner;
            inner.Answer(wxID_OK);
            std::vector<wxTextCtrl*> fields;
            dialog->InitDialog();
            CollectFields(dialog, fields);
            const wxString texts[] = {c.typed.name, c.typed.width, c.typed.height};
            for (size_t i = 0; i < 3; ++i)
                if (!texts[i].empty())
                    fields[i]->SetValue(texts[i] == "<empty>" ? wxString() : texts[i]);
            // With the code set to 0, any attempt of the OK handler to close the dialog would be
            // visible as another value.
            dialog->SetReturnCode(0);
            wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
            click.SetEventObject(dialog->FindWindow(wxID_OK));
            dialog->FindWindow(wxID_OK)->GetEventHandler()->ProcessEvent(click);
            EXPECT_EQ(dialog->GetReturnCode(), 0) << c.typed.name;
            EXPECT_EQ(inner.GetShown().size(), 1u) << c.typed.name;
            if (!inner.GetShown().empty())
                EXPECT_EQ(inner.GetShown().front().m_strMessage, c.message);
            // Closes the dialog that stayed open, so AddPopupWindow() comes back with nothing
            // added.
            return static_cast<int>(wxID_CANCEL);
        });
        EXPECT_FALSE(Page().AddPopupWindow());
    }
    // Checked after all the cases, so none of them may have left a row or marked the project.
    EXPECT_EQ(Rows(), std::vector<wxString>{"InfoWindow"});
    EXPECT_FALSE(m_pDoc->IsModified());
}

TEST_F(PopupWindowListTest, AWindowMadeElsewhereIsListedAndEdited)
{
    CPopupWindowModel* second = AddedElsewhere("Second");
    EXPECT_EQ(Rows(), (std::vector<wxString>{"InfoWindow", "Second"}));
    EXPECT_EQ(Selected(), std::vector<wxString>{"Second"});
    EXPECT_EQ(SelectedWindow(), second);
    // Adding the window both selects it and opens it for editing.
    EXPECT_EQ(m_pDoc->m_nEditStatus, EDIT_POPUP_WINDOW);

    // A press on the current row only says the window changed.
    EventRecorder events;
    List().SelectItem(Row("Second"));
    // Stops the test if there is no event, as front() must not be called on an empty list.
    ASSERT_FALSE(events.m_events.empty());
    EXPECT_EQ(events.m_events.front(), EVENT_POPUP_CHANGED);
    EXPECT_EQ(std::count(events.m_events.begin(), events.m_events.end(), EVENT_POPUP_SELECTED),
              0);

    // Selected elsewhere: the list follows without selecting again, and the next click
    // on another row is handled.
    events.m_events.clear();
    // The model changes first without the list being told, and the event on the next line is what
    // makes the list follow.
    m_pDoc->m_pPopupWindowSetModel->SetSelectPopupWindow(Window("InfoWindow"), false);
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_POPUP_SELECTED);
    EXPECT_EQ(Selected(), std::vector<wxString>{"InfoWindow"});
    List().SelectItem(Row("Second"));
    EXPECT_EQ(SelectedWindow(), second);

    // Renamed elsewhere: the row follows.
    second->m_strName = "Renamed";
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_POPUP_CHANGED);
    EXPECT_EQ(Rows(), (std::vector<wxString>{"InfoWindow", "Renamed"}));

    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_NEW_PROJECT);
    // The list and the preview are emptied although the set still holds its windows, which is why
    // the next event can list the same two again.
    EXPECT_TRUE(Rows().empty());
    EXPECT_FALSE(Page().GetPreview()->GetBitmap().IsOk());
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_OPEN_PROJECT);
    EXPECT_EQ(Rows(), (std::vector<wxString>{"InfoWindow", "Renamed"}));
    // Opening selects the first window again, not Second, which was selected before.
    EXPECT_EQ(Selected(), std::vector<wxString>{"InfoWindow"});
}

TEST_F(PopupWindowListTest, RenameRewritesReferencesAndRefusesBadNames)
{
    CWidget* button = m_pDoc->m_pMainWindowModel->m_pGraphDrawModel->m_arrWidgets.back();
    auto action = std::make_unique<COpenPopupWindowBehavior>();
    // The action refers to the window by its name, so it has to be rewritten when the window is
    // renamed.
    action->Name = "InfoWindow";
    // Taken before the move, to read the action's name after the button has received it.
    COpenPopupWindowBehavior* opens = action.get();
    button->AddBehavior(std::move(action));

    // "PIER" and "Next" are refused although InfoWindow is the only window, so names used
    // elsewhere in the project count as taken too.
    for (const char* refused : {"", "a/b", "..", "PIER", "Next"})
    {
        ModalAnswerer answers;
        answers.Answer(wxID_OK);
        Rename("InfoWindow", refused);
        EXPECT_EQ(answers.GetShown().size(), 1u) << refused;
        EXPECT_EQ(Rows(), std::vector<wxString>{"InfoWindow"}) << refused;
    }
    // Checked after all the refusals: neither the reference nor the project's mark may have
    // changed.
    EXPECT_EQ(opens->Name, "InfoWindow");
    EXPECT_FALSE(m_pDoc->IsModified());

    EventRecorder events;
    Rename("InfoWindow", "Details");
    EXPECT_EQ(Rows(), std::vector<wxString>{"Details"});
    EXPECT_TRUE(Window("Details"));
    EXPECT_EQ(opens->Name, "Details");
    EXPECT_TRUE(m_pDoc->IsModified());
    ASSERT_FALSE(events.m_events.empty());
    EXPECT_EQ(events.m_events.front(), EVENT_POPUP_CHANGED);
}

TEST_F(PopupWindowListTest, DeleteAsksAndTheLastWindowLeavesNothingSelected)
{
    CWidget* button = m_pDoc->m_pMainWindowModel->m_pGraphDrawModel->m_arrWidgets.back();
    auto action = std::make_unique<COpenPopupWindowBehavior>();
    // The window does not exist yet; the action holds only a name, so it can be set up before
    // Second is added.
    action->Name = "Second";
    COpenPopupWindowBehavior* opens = action.get();
    button->AddBehavior(std::move(action));
    AddedElsewhere("Second");
    // Clears the mark after the setup, so the checks below show what the two answers do.
    m_pDoc->Modify(false);

    ModalAnswerer answers;
    Delete(answers, wxID_NO);
    EXPECT_EQ(Rows(), (std::vector<wxString>{"InfoWindow", "Second"}));
    EXPECT_FALSE(m_pDoc->IsModified());
    ASSERT_EQ(answers.GetShown().size(), 1u);
    EXPECT_EQ(answers.GetShown().front().m_strMessage, "Are you sure to delete selected item?");

    // The window being edited goes with its undo history.
    Delete(answers, wxID_YES);
    EXPECT_EQ(Rows(), std::vector<wxString>{"InfoWindow"});
    EXPECT_EQ(Selected(), std::vector<wxString>{"InfoWindow"});
    // The selection moves to the window that remains, in the list and in the project alike.
    EXPECT_EQ(SelectedWindow(), Window("InfoWindow"));
    // A reference to a deleted window is emptied, not redirected to the one that is left.
    EXPECT_EQ(opens->Name, "");
    EXPECT_TRUE(m_pDoc->IsModified());
    // The processor itself must still exist; only its entries are gone, since they could act on
    // the deleted window.
    ASSERT_TRUE(m_pDoc->GetCommandProcessor());
    EXPECT_FALSE(m_pDoc->GetCommandProcessor()->CanUndo());

    // The key asks the same; the last window held the map viewer.
    ASSERT_TRUE(m_pDoc->m_bHasMapViewer);
    EventRecorder events;
    answers.Answer(wxID_YES);
    Key(WXK_BACK);
    EXPECT_TRUE(Rows().empty());
    EXPECT_FALSE(m_pDoc->m_bHasMapViewer);
    // With no window left, the project's selection is null and the preview has no picture.
    EXPECT_EQ(SelectedWindow(), nullptr);
    EXPECT_FALSE(Page().GetPreview()->GetBitmap().IsOk());
    EXPECT_NE(std::find(events.m_events.begin(), events.m_events.end(), EVENT_POPUP_SET_CHANGED),
              events.m_events.end());
    // The same answerer served the whole test: one refusal, one agreement by button and one by
    // key.
    EXPECT_EQ(answers.GetShown().size(), 3u);
    EXPECT_EQ(answers.GetPending(), 0u);
}
