/*
 * Runs the text area content dialog modally over a small project and checks what it shows and what
 * it leaves in the widget. A test sets a text area's source and items, OpenContent loads them into
 * the dialog and lets a lambda work the controls, and after OK the source and items are copied
 * back for the final checks. With the component hint source the result lies elsewhere: OK changes
 * the hint bindings of buttons, hotspots and radars, and the text area ends up without items.
 */
#include "pages/CTAContentDlg.h"

#include "actions/DialogDriving.h"
#include "model/QuillmereDoc.h"
#include "model/Singleton.h"
#include "pages/CTooltipDlgBase.h"
#include "pages/ContentDialogDriving.h"
#include "pages/ContentDialogFixture.h"
#include "pages/SettingDialogDriving.h"
#include "prefs/Config.h"
#include "support/ModalAnswerer.h"
#include "support/TestCatalogue.h"
#include "widgets/CButtonCtrl.h"
#include "widgets/CHotspotCtrl.h"
#include "widgets/CRadarCtrl.h"
#include "widgets/CTextAreaCtrl.h"
#include "wxWidgetsEx/wxCustomButton.h"
#include "wxWidgetsEx/wxStaticPicture.h"
#include "wxWidgetsEx/wxTreeListCtrl.h"

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

#include <functional>
#include <tuple>

namespace
{
using qm::wxTreeListCtrl;

// The transfer target held by components bound to the text area under test. The dialog receives it
// beside the bare widget name, and a component counts as bound only if its stored target matches,
// so "TextArea2" does not.
const wxString kTarget = "PopupWindow1.TextArea1";

CTAData Item(const wxString& name, const wxString& path, const wxString& text)
{
    CTAData item;
    item.m_strImgName = name;
    item.m_strImgPath = path;
    item.m_strTextValue = text;
    return item;
}

std::vector<wxString> Rows(const wxListBox* list)
{
    std::vector<wxString> rows;
    for (unsigned int i = 0; i < list->GetCount(); ++i)
        rows.push_back(list->GetString(i));
    return rows;
}

// Name, place and check mark of every row under a group.
std::vector<std::tuple<wxString, wxString, bool>> GroupRows(const wxTreeListCtrl* tree,
                                                            const wxTreeItemId& group)
{
    std::vector<std::tuple<wxString, wxString, bool>> rows;
    // The cookie carries the position between the two calls, so the same variable must be passed
    // to both. Only direct children of the group are visited.
    wxTreeItemIdValue cookie;
    for (wxTreeItemId row = tree->GetFirstChild(group, cookie); row.IsOk();
         row = tree->GetNextChild(group, cookie))
        rows.emplace_back(tree->GetItemText(row, 0), tree->GetItemText(row, 1),
                          tree->IsItemChecked(row));
    return rows;
}

// Walks the rows from the one after the root and returns the first whose first column matches, or
// an invalid id if none does. Group rows are compared too, so a name looked up here must be unique
// in the whole tree.
wxTreeItemId RowNamed(const wxTreeListCtrl* tree, const wxString& name)
{
    for (wxTreeItemId row = tree->GetNext(tree->GetRootItem()); row.IsOk(); row = tree->GetNext(row))
        if (tree->GetItemText(row, 0) == name)
            return row;
    return wxTreeItemId();
}

class TAContentTest : public ContentDialogTest
{
protected:
    void SetUp() override
    {
        ContentDialogTest::SetUp();
        BuildProject();
    }

    // Opens the dialog as the text area's page does and takes the source and items back
    // after OK. Each of `files` answers one file dialog, in order.
    static int OpenContent(CTextAreaCtrl& area, const std::function<int(CTAContentDlg&)>& drive,
                           const std::vector<wxString>& files = {})
    {
        // Answers are queued in the order the modal windows appear: first the drive for the
        // content dialog itself, then one file per press of Open inside that drive.
        ModalAnswerer answers;
        DriveShown<CTAContentDlg>(answers, drive);
        for (const wxString& file : files)
            ChooseFile(answers, file);
        CTAContentDlg dialog(nullptr, wxID_ANY, "Content", wxDefaultPosition, wxDefaultSize,
                             wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
        // The source and items must be in the dialog before ShowModal, since the drive inspects
        // the controls as soon as it is shown.
        dialog.SetSourceType(area.GetWidgetName(), kTarget, area.m_strDataSource, area.m_arrData);
        const int result = dialog.ShowModal();
        if (result == wxID_OK)
        {
            // The items are copied while the dialog is still alive, as GetTADataSet only points at
            // them. After Cancel the widget keeps its former source and items.
            area.m_strDataSource = dialog.GetSourceType();
            area.m_arrData = *dialog.GetTADataSet();
        }
        return result;
    }
};

TEST_F(TAContentTest, SceneAndMapListsMatchItemsByPositionAndAddTheMissingOnes)
{
    const struct
    {
        const wxString* m_pSource;
        // The rows the list box shows on opening, as opposed to m_names, the item names found in
        // the widget after OK. The two differ for the map source.
        std::vector<wxString> m_rows;
        std::vector<wxString> m_names;
    } cases[] = {
        // A renamed scene keeps its stored name; a renamed map shows its new one.
        {&CTextAreaCtrl::SOURCE_SCENE, {"Old hall", "Garden", "Roof"}, {"Old hall", "Garden", "Roof"}},
        {&CTextAreaCtrl::SOURCE_MAP, {"Ground", "Upper"}, {"Old hall", "Upper"}},
    };
    for (const auto& c : cases)
    {
        CTextAreaCtrl& area = *m_pTextArea1;
        area.m_strDataSource = *c.m_pSource;
        // One item meets three scenes or two maps. It goes to the first row by position although
        // its name matches none, and the remaining rows get new items named after their scene or
        // map: for maps, "Old hall" stays stored under the row "Ground" and "Upper" is added.
        area.m_arrData = {Item("Old hall", wxString(), "Welcome")};
        ASSERT_EQ(OpenContent(area,
                              [&c](CTAContentDlg& dialog) {
                                  EXPECT_EQ(Rows(dialog.GetListBox()), c.m_rows);
                                  // The first row is selected without a click, which is why its
                                  // text "Welcome" is already in the field.
                                  EXPECT_EQ(dialog.GetListBox()->GetSelection(), 0);
                                  EXPECT_TRUE(dialog.GetTextField()->IsShown());
                                  EXPECT_EQ(dialog.GetTextField()->GetValue(), "Welcome");
                                  EXPECT_FALSE(dialog.GetTree()->IsShown());
                                  return ClickButton(dialog, wxID_OK);
                              }),
                  wxID_OK);
        EXPECT_EQ(area.m_strDataSource, *c.m_pSource);
        std::vector<wxString> names;
        for (const CTAData& item : area.m_arrData)
            names.push_back(item.m_strImgName);
        EXPECT_EQ(names, c.m_names) << *c.m_pSource;
    }
}

TEST_F(TAContentTest, OpenTakesTextsByEncodingPicturesAndMoviesByExtension)
{
    // The literal is split before "e" because a hex escape takes in every hex digit that follows,
    // and "e" is one. The upper-case extension must still count as a text file.
    const wxString utf8 = WriteFile("in/Notes.TXT", "Gr\xC3\xBC\xC3\x9F" "e\nzwei");
    // These bytes are not valid UTF-8, so the expected text can only come from decoding them in
    // the other encoding.
    const wxString gb2312 = WriteFile("in/old.txt", "\xC4\xE3\xBA\xC3");
    const wxString empty = WriteFile("in/empty.txt", "");
    // The extension alone decides here: the content is no picture, yet the path is accepted and
    // the Flash picture is shown. The equally unreadable broken.png is refused, because a .png is
    // really loaded.
    const wxString movie = WriteFile("in/clip.jpeg", "not read");
    const wxString broken = WriteFile("in/broken.png", "not a picture");
    const wxString photo = PathOf("in/photo.png");
    // SaveFile creates no folders, so this comes after the files written to "in". It also needs
    // the PNG handler to be registered, or the assertion stops the test. The size 17 by 9 is
    // recognisable when the picture is shown.
    ASSERT_TRUE(wxImage(17, 9).SaveFile(photo, wxBITMAP_TYPE_PNG));
    // What the field, the picture, Delete and the item show after each file.
    struct Expected
    {
        bool m_bText;
        wxString m_strTextValue;
        wxString m_strImgPath;
        // Compared only when a picture is expected; the text entries fill it with wxDefaultSize.
        wxSize m_pictureSize;
        bool m_bDelete;
    };
    const wxSize flash = CTooltipDlgBase::FlashPicture().GetSize();
    // One entry per press of Open, in the order of the file list passed to OpenContent below.
    // Texts and pictures alternate so that each switch shows the other kind being cleared: a text
    // leaves no path, a picture leaves no text. The empty file comes last and leaves nothing to
    // delete.
    const std::vector<Expected> expected = {
        {true, wxString::FromUTF8("Grüße\nzwei"), "", wxDefaultSize, true},
        {false, "", movie, flash, true},
        {true, wxString::FromUTF8("你好"), "", wxDefaultSize, true},
        {false, "", photo, wxSize(17, 9), true},
        {false, "", photo, wxSize(17, 9), true}, // a picture that does not load changes nothing
        {true, "", "", wxDefaultSize, false},
    };
    CTextAreaCtrl& area = *m_pTextArea1;
    ASSERT_EQ(OpenContent(
                  area,
                  [&expected](CTAContentDlg& dialog) {
                      for (size_t i = 0; i < expected.size(); ++i)
                      {
                          const Expected& e = expected[i];
                          EXPECT_TRUE(Press(dialog.GetOpenButton()));
                          // With no source chosen there is a single item, which each file
                          // overwrites. The size check after the dialog confirms that six files
                          // did not make six items.
                          const CTAData& item = dialog.GetTADataSet()->at(0);
                          EXPECT_EQ(item.m_strTextValue, e.m_strTextValue) << i;
                          EXPECT_EQ(item.m_strImgPath, e.m_strImgPath) << i;
                          EXPECT_EQ(dialog.GetTextField()->IsShown(), e.m_bText) << i;
                          EXPECT_EQ(dialog.GetPicture()->IsShown(), !e.m_bText) << i;
                          if (e.m_bText)
                              EXPECT_EQ(dialog.GetTextField()->GetValue(), e.m_strTextValue) << i;
                          else
                              EXPECT_EQ(dialog.GetPicture()->GetBitmap().GetSize(), e.m_pictureSize)
                                  << i;
                          EXPECT_EQ(dialog.GetDeleteButton()->IsEnabled(), e.m_bDelete) << i;
                      }
                      return ClickButton(dialog, wxID_OK);
                  },
                  {utf8, movie, gb2312, photo, broken, empty}),
              wxID_OK);
    EXPECT_EQ(area.m_strDataSource, CTextAreaCtrl::SOURCE_NONE);
    ASSERT_EQ(area.m_arrData.size(), 1u);
    // The folder of the chosen files is remembered in the shared configuration; all six lie in
    // "in", so the order does not affect this value.
    EXPECT_EQ(Singleton<Config>::Get()->m_strUserPath[USER_PATH_TEXT_AREA], PathOf("in"));
}

TEST_F(TAContentTest, ItemsShowAsTextOrPictureAndDeleteEmptiesThem)
{
    const struct
    {
        CTAData m_item;
        bool m_bText;
        bool m_bPicture; // a picture is shown
        bool m_bDelete;
    } cases[] = {
        {Item("", "", "Hello"), true, false, true},
        {Item("", "", ""), true, false, false},
        {Item("", "clip.swf", ""), false, true, true},
        // A text file item shows the picture area without loading anything.
        {Item("", "notes.txt", ""), false, false, true},
    };
    for (const auto& c : cases)
    {
        CTextAreaCtrl& area = *m_pTextArea1;
        area.m_strDataSource = CTextAreaCtrl::SOURCE_NONE;
        // The test writes no file for either path. The .swf item still gets a valid bitmap, so its
        // picture does not depend on the movie being there, while the .txt item shows the picture
        // control with no bitmap in it.
        area.m_arrData = {c.m_item};
        ASSERT_EQ(OpenContent(area,
                              [&c](CTAContentDlg& dialog) {
                                  wxTextCtrl* field = dialog.GetTextField();
                                  EXPECT_EQ(field->IsShown(), c.m_bText);
                                  EXPECT_EQ(dialog.GetPicture()->IsShown(), !c.m_bText);
                                  EXPECT_EQ(dialog.GetPicture()->GetBitmap().IsOk(), c.m_bPicture);
                                  EXPECT_EQ(dialog.GetDeleteButton()->IsEnabled(), c.m_bDelete);
                                  // The result of the press is ignored, unlike for Open, because
                                  // the empty item has its Delete button disabled. The state
                                  // expected afterwards is the same for all four cases.
                                  Press(dialog.GetDeleteButton());
                                  EXPECT_TRUE(field->IsShown());
                                  EXPECT_TRUE(field->IsEmpty());
                                  EXPECT_FALSE(dialog.GetPicture()->IsShown());
                                  EXPECT_FALSE(dialog.GetDeleteButton()->IsEnabled());
                                  // Typing must both enable Delete again and reach the item: after
                                  // OK it holds "Typed" and no path, even where it began as a
                                  // file.
                                  UserTypes(field, "Typed");
                                  EXPECT_TRUE(dialog.GetDeleteButton()->IsEnabled());
                                  return ClickButton(dialog, wxID_OK);
                              }),
                  wxID_OK);
        ASSERT_EQ(area.m_arrData.size(), 1u);
        EXPECT_EQ(area.m_arrData[0].m_strTextValue, "Typed");
        EXPECT_EQ(area.m_arrData[0].m_strImgPath, "");
    }
}

TEST_F(TAContentTest, ComponentHintOkChangesOnlyTheBindingsToThisTextArea)
{
    // Keeps the flag and the target in step: an empty target means the component passes its hint
    // to no text area.
    const auto bind = [](CWidget* widget, const wxString& target) {
        widget->m_bTransferHint = !target.empty();
        widget->m_strTransferTarget = target;
    };
    // The same edits are made twice, closed once with OK and once with Cancel. The bindings are
    // therefore set afresh at the top of each pass, as the OK pass changes them.
    for (int button : {wxID_OK, wxID_CANCEL})
    {
        bind(m_pNext, "TextArea2");
        bind(m_pClose, kTarget);
        bind(m_pDoor, "");
        bind(m_pGate, kTarget);
        bind(m_pSweep, "");
        // Clears the modified flag after the bindings are prepared, so that a set flag later on
        // can only stem from the dialog.
        m_pDoc->Modify(false);
        CTextAreaCtrl& area = *m_pTextArea1;
        area.m_strDataSource = CTextAreaCtrl::SOURCE_SCENE;
        area.m_arrData = {Item("Hall", "", "Welcome")};
        const int result = OpenContent(area, [button, this](CTAContentDlg& dialog) {
            wxTreeListCtrl* tree = dialog.GetTree();
            using Row = std::tuple<wxString, wxString, bool>;
            // The groups are filled even though the source is still the scene list. Next is
            // unchecked although it has a binding, because that binding is to the other text area.
            EXPECT_EQ(GroupRows(tree, dialog.GetGroupRow(WIDGET_BUTTON)),
                      (std::vector<Row>{{"Next", "MainWindow", false},
                                        {"Close", "PopupWindow:PopupWindow1", true}}));
            EXPECT_EQ(GroupRows(tree, dialog.GetGroupRow(WIDGET_HOTSPOT)),
                      (std::vector<Row>{{"Door", "Scene:Hall", false},
                                        {"Gate", "Map:Ground", true}}));
            EXPECT_EQ(GroupRows(tree, dialog.GetGroupRow(WIDGET_RADAR)),
                      (std::vector<Row>{{"Sweep", "Map:Ground", false}}));
            Choose(dialog.GetSourceChoice(), CTAContentDlg::SOURCE_COMPONENT_HINT);
            EXPECT_TRUE(tree->IsShown());
            EXPECT_FALSE(dialog.GetListBox()->IsShown());
            EXPECT_FALSE(dialog.GetOpenButton()->IsEnabled());
            EXPECT_FALSE(dialog.GetDeleteButton()->IsEnabled());
            // One change in each direction: Door gains a binding and Close loses one. Gate stays
            // checked and Sweep unchecked, to show that untouched rows keep their state.
            tree->SetItemChecked(RowNamed(tree, "Door"), true);
            tree->SetItemChecked(RowNamed(tree, "Close"), false);
            EXPECT_FALSE(m_pDoc->IsModified()) << "only OK changes the components";
            return ClickButton(dialog, button);
        });
        EXPECT_EQ(result, button);
        const bool ok = button == wxID_OK;
        EXPECT_EQ(m_pDoc->IsModified(), ok);
        EXPECT_EQ(m_pDoor->m_bTransferHint, ok);
        EXPECT_EQ(m_pDoor->m_strTransferTarget, ok ? kTarget : "");
        // Close began bound, so its expectation is the reverse of Door's: OK clears the flag and
        // target, Cancel leaves both.
        EXPECT_EQ(m_pClose->m_bTransferHint, !ok);
        EXPECT_EQ(m_pClose->m_strTransferTarget, ok ? "" : kTarget);
        EXPECT_TRUE(m_pNext->m_bTransferHint) << "bound to the other text area";
        EXPECT_EQ(m_pNext->m_strTransferTarget, "TextArea2");
        EXPECT_EQ(m_pGate->m_strTransferTarget, kTarget);
        EXPECT_FALSE(m_pSweep->m_bTransferHint);
        EXPECT_EQ(area.m_strDataSource, ok ? CTextAreaCtrl::SOURCE_COMPONENT_HINT
                                           : CTextAreaCtrl::SOURCE_SCENE);
        // The component hint source keeps no items, so OK drops the one item given above, while
        // Cancel keeps it.
        EXPECT_EQ(area.m_arrData.size(), ok ? 0u : 1u);
    }
}

TEST_F(TAContentTest, SelectingAComponentShowsItWithItsHintBelow)
{
    // Door gets a long hint and Gate none, so the two previews differ in whether there is text to
    // draw.
    m_pDoor->m_tooltip.m_strHint = "Open the door to the garden and walk on";
    m_pGate->m_tooltip.m_strHint = "";
    CTextAreaCtrl& area = *m_pTextArea1;
    area.m_strDataSource = CTextAreaCtrl::SOURCE_COMPONENT_HINT;
    EXPECT_EQ(OpenContent(area,
                          [](CTAContentDlg& dialog) {
                              wxTreeListCtrl* tree = dialog.GetTree();
                              EXPECT_EQ(dialog.GetSourceChoice()->GetSelection(),
                                        CTAContentDlg::SOURCE_COMPONENT_HINT);
                              tree->SelectItem(RowNamed(tree, "Door"));
                              const wxBitmap door = dialog.GetPicture()->GetBitmap();
                              EXPECT_TRUE(door.IsOk());
                              // Measured against the 40 by 30 that Gate's preview has without a
                              // hint: the text must add height and must not make the picture
                              // narrower.
                              EXPECT_GT(door.GetHeight(), 30) << "the hint below the hotspot";
                              EXPECT_GE(door.GetWidth(), 40);
                              tree->SelectItem(RowNamed(tree, "Gate"));
                              EXPECT_EQ(dialog.GetPicture()->GetBitmap().GetSize(),
                                        wxSize(40, 30));
                              // A group row is no component, so selecting it must clear the
                              // preview left by Gate.
                              tree->SelectItem(dialog.GetGroupRow(WIDGET_RADAR));
                              EXPECT_FALSE(dialog.GetPicture()->GetBitmap().IsOk());
                              return ClickButton(dialog, wxID_CANCEL);
                          }),
              wxID_CANCEL);
}

TEST_F(TAContentTest, TheSourceIsStoredUntranslatedUnderAnotherInterfaceLanguage)
{
    // Being a named local, this lasts until the end of the test and so covers every dialog opened
    // in the loop.
    TestInterfaceLanguage french("fr", {{"None", "Aucune"},
                                        {"Scene", "Scène"},
                                        {"Map", "Carte"},
                                        {"Component Hint", "Astuce de composant"}});
    // The given source may be the untranslated name or its translation; both are recognised and
    // stored as the constant. An unknown name falls back to the None entry, shown as "Aucune".
    const struct
    {
        wxString m_strGiven;
        wxString m_strShown;
        // Points at the constant itself, which lets the last check of the loop tell the None case
        // by address.
        const wxString* m_pStored;
    } cases[] = {
        {"Scene", wxString::FromUTF8("Scène"), &CTextAreaCtrl::SOURCE_SCENE},
        {"Carte", "Carte", &CTextAreaCtrl::SOURCE_MAP},
        {"Unknown", "Aucune", &CTextAreaCtrl::SOURCE_NONE},
    };
    for (const auto& c : cases)
    {
        CTextAreaCtrl& area = *m_pTextArea2;
        area.m_strDataSource = c.m_strGiven;
        area.m_arrData = {Item("Hall", "", "Bonjour")};
        ASSERT_EQ(OpenContent(area,
                              [&c](CTAContentDlg& dialog) {
                                  EXPECT_EQ(dialog.GetSourceChoice()->GetStringSelection(),
                                            c.m_strShown);
                                  return ClickButton(dialog, wxID_OK);
                              }),
                  wxID_OK);
        EXPECT_EQ(area.m_strDataSource, *c.m_pStored) << c.m_strGiven;
        // Stops the test before the first item is read from an empty array.
        ASSERT_FALSE(area.m_arrData.empty());
        // Falling back to None drops the item's text but still leaves an item; the scene and map
        // sources keep "Bonjour".
        EXPECT_EQ(area.m_arrData[0].m_strTextValue,
                  c.m_pStored == &CTextAreaCtrl::SOURCE_NONE ? "" : "Bonjour");
    }
}
} // namespace
