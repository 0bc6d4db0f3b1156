/*
 * Drives the multi-language dialog over small projects built in a temporary folder and checks what
 * its grid shows, what OK stores in the widgets and which pictures get drawn. The helpers at the
 * top find rows and cells and send real mouse and key input; the fixture adds widgets with
 * recognisable texts and runs the dialog modally with a queued answer. Grid columns 0 and 1 hold a
 * row's label and the widget's own text, so language slot n sits in column 2 + n throughout. A
 * test that uses the fixture's widget pointers has to call BuildProject first, as they are null
 * until then.
 */
#include "Http/UiDriving.h"
#include "dialogs/CMultiLanguage.h"
#include "model/CGoogleMapModel.h"
#include "model/CGraphDrawModel.h"
#include "model/CLoadingWindowModel.h"
#include "model/CMainWindowModel.h"
#include "model/CMap.h"
#include "model/CMapSetModel.h"
#include "model/CPopupWindowModel.h"
#include "model/CPopupWindowSetModel.h"
#include "model/CScene.h"
#include "model/CSceneSetModel.h"
#include "model/ProjectTestSupport.h"
#include "model/Singleton.h"
#include "pages/CHintItemData.h"
#include "prefs/Config.h"
#include "support/ModalAnswerer.h"
#include "support/TestCatalogue.h"
#include "support/TempDirTest.h"
#include "widgets/CButtonCtrl.h"
#include "widgets/CHotspotCtrl.h"
#include "widgets/CHotspotPolyCtrl.h"
#include "widgets/CRadarCtrl.h"
#include "widgets/CStaticImageCtrl.h"
#include "wxWidgetsEx/wxCustomButton.h"
#include "wxWidgetsEx/wxTreeListCtrl.h"

#include <wx/choice.h>
#include <wx/dir.h>
#include <wx/filedlg.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/scrolwin.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <functional>


namespace
{
using qm::wxTreeListCtrl;

// Texts of one widget: own text, hint, selected-state hint.
struct Texts
{
    const char* m_pszText;
    const char* m_pszHint;
    const char* m_pszSelHint;
};

// The language texts of a widget, slot by slot, without the names of their pictures, which
// follow the widget's name when they are drawn.
std::vector<STMultiLanguageItem> Languages(const CWidget& widget)
{
    // The copies leave out the picture names, so a comparison before and after OK reports changed
    // texts and not the drawing of pictures.
    std::vector<STMultiLanguageItem> texts;
    for (const STMultiLanguageItem& item : widget.m_vecLanguage)
        texts.push_back({item.m_strText, item.m_strHint, item.m_strSelHint});
    return texts;
}

// Walks the direct children in display order and does not descend, so a category yields widget
// names and a widget yields the labels of its text rows. With another column the same walk returns
// that column's cells.
std::vector<wxString> ChildLabels(const wxTreeListCtrl* tree, const wxTreeItemId& row,
                                  int column = 0)
{
    std::vector<wxString> labels;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree->GetFirstChild(row, cookie); child.IsOk();
         child = tree->GetNextChild(row, cookie))
        labels.push_back(tree->GetItemText(child, column));
    return labels;
}

// The index counts from 0. Past the last child the loop stops on the invalid item and returns it,
// so a caller can test IsOk().
wxTreeItemId ChildAt(const wxTreeListCtrl* tree, const wxTreeItemId& row, size_t index)
{
    wxTreeItemIdValue cookie;
    wxTreeItemId child = tree->GetFirstChild(row, cookie);
    for (size_t i = 0; i < index && child.IsOk(); ++i)
        child = tree->GetNextChild(row, cookie);
    return child;
}

// The middle of a cell of the shown dialog's list, scrolled into view as a user scrolls.
wxPoint CellMiddle(wxTreeListCtrl* tree, const wxTreeItemId& row, int column)
{
    // This brings the row into view; the column may still lie outside the window and is handled
    // below.
    tree->EnsureVisible(row);
    auto* main = dynamic_cast<wxScrolledCanvas*>(tree->GetMainWindow());
    wxRect cell = tree->GetCellRect(row, column);
    int unit = 0;
    main->GetScrollPixelsPerUnit(&unit, nullptr);
    // A cell beyond the right edge or starting left of the window cannot be clicked. A unit of 0
    // means the canvas does not scroll sideways, and skipping it also avoids dividing by zero.
    if ((cell.GetRight() > main->GetClientSize().x || cell.x < 0) && unit > 0)
    {
        // Scroll takes scroll units, not pixels, and -1 leaves the vertical position alone. With a
        // unit of 10, a view start of 3 and a cell at x = 450, the view goes to 3 + 45 = 48; a
        // negative x moves it back to the left.
        main->Scroll(main->GetViewStart().x + cell.x / unit, -1);
        // The cell has moved with the scrolling, so the rectangle measured before would give a
        // point in another column.
        cell = tree->GetCellRect(row, column);
    }
    return wxPoint(cell.x + cell.width / 2, cell.y + cell.height / 2);
}

// The editor that a gesture opened, within the time a click waits before it edits.
wxTextCtrl* Editor(const wxTreeListCtrl* tree)
{
    // A single click may open the editor after a delay, so the wait is bounded instead of checking
    // at once. When no editor appears the result is null, which tests use to show that a cell
    // takes no text.
    UiDriving::SettleUntil([tree] { return tree->GetEditControl() != nullptr; },
                           std::chrono::milliseconds(1000));
    return tree->GetEditControl();
}

void PressKey(int key)
{
    // The simulator sends the key to whatever has the focus, so the intended editor or list must
    // have it already. Settling afterwards lets the effects arrive before the caller checks them.
    wxUIActionSimulator input;
    input.Char(key);
    UiDriving::Settle();
}

// Types into a cell of the shown dialog as the user does: a double click opens the cell's
// editor, Return keeps the text.
void TypeInto(wxTreeListCtrl* tree, const wxTreeItemId& row, int column, const char* text)
{
    UiDriving::DoubleClickAt(tree->GetMainWindow(), CellMiddle(tree, row, column));
    wxTextCtrl* editor = Editor(tree);
    // A failed ASSERT leaves this helper but not the test that called it, so the caller carries on
    // with the cell unedited.
    ASSERT_NE(editor, nullptr) << "column " << column << " is not editable";
    // Selected as it opens: what is typed replaces the cell's text.
    PressKey(WXK_DELETE);
    // With an empty text nothing is typed after Delete, and Return then stores an empty cell. That
    // is how a test clears a text.
    if (*text)
        UiDriving::TypeInto(editor, text);
    // Return has to close the editor as well as keep the text; the next line catches one that
    // stays open and would receive the input meant for a later cell.
    PressKey(WXK_RETURN);
    EXPECT_EQ(tree->GetEditControl(), nullptr);
}

// Makes `_()` translate into French while it lives. "Hint" and "Select Hint" share one
// French word, as a catalogue may.
class FrenchInterface : public TestInterfaceLanguage
{
public:
    FrenchInterface()
        : TestInterfaceLanguage("fr", {{"Button", "Bouton"},
                                       {"Hint", "Astuce"},
                                       {"Select Hint", "Astuce"},
                                       {"Text", "Texte"}})
    {
        // Confirms that the catalogue is in effect. Without this check a translation that failed
        // to load would let the French cases pass or fail for the wrong reason.
        EXPECT_EQ(_("Select Hint"), "Astuce");
    }
};

class MultiLanguageTest : public TempDirTest
{
protected:
    // The base class sets up its folder before the project is created, since the project's path
    // comes from PathOf.
    void SetUp() override
    {
        TempDirTest::SetUp();
        m_pDoc = m_framework.New(PathOf("Tour.qm"));
        ASSERT_NE(m_pDoc, nullptr);
    }

    // Creates a widget, gives it its own three texts and fills each language slot with a value
    // that names widget, field and slot, such as "Go hint 3". A mixed-up slot, field or widget
    // therefore shows up in a comparison. The widget goes into the layer as a raw pointer, and the
    // returned pointer is the same object.
    template <class Widget>
    Widget* Add(CGraphDrawModel& layer, const wxString& name, const Texts& texts)
    {
        auto* widget = new Widget;
        EXPECT_TRUE(widget->SetWidgetName(name));
        widget->m_strText = texts.m_pszText;
        widget->m_tooltip.m_strHint = texts.m_pszHint;
        widget->m_tooltipSel.m_strHint = texts.m_pszSelHint;
        for (int i = 0; i < CWidget::NUM_LANGUAGES; ++i)
        {
            STMultiLanguageItem& item = widget->m_vecLanguage[i];
            item.m_strText = wxString::Format("%s text %d", name, i);
            item.m_strHint = wxString::Format("%s hint %d", name, i);
            item.m_strSelHint = wxString::Format("%s sel %d", name, i);
        }
        layer.m_arrWidgets.push_back(widget);
        return widget;
    }

    // Widgets in every kind of window: a button with all three texts and one with
    // none plus a still image in the main window, a polygon hotspot in a popup
    // window, a hotspot with only a hint in a scene, a radar in a map, and listed
    // kinds in the loading window and the online map, which the dialog leaves
    // out.
    void BuildProject()
    {
        // The numbers of rows and names used here are relied on by the tests: "Go" is the first
        // button and has three text rows, "Plain" is the second and has none.
        CGraphDrawModel& main = *m_pDoc->m_pMainWindowModel->m_pGraphDrawModel;
        m_pGo = Add<CButtonCtrl>(main, "Go", {"Go", "Next", "Back"});
        m_pPlain = Add<CButtonCtrl>(main, "Plain", {"", "", ""});
        Add<CStaticImageCtrl>(main, "Logo", {"Logo", "Logo hint", ""});

        auto* window = new CPopupWindowModel;
        m_pDoc->m_pPopupWindowSetModel->AddPopupWindow(window, false);
        m_pPoly = Add<CHotspotPolyCtrl>(*window->m_pGraphDrawModel, "Zone", {"", "Area", ""});

        auto* scene = new CScene;
        m_pDoc->m_pSceneSetModel->AddScene(scene);
        m_pSpot = Add<CHotspotCtrl>(*scene->m_pGraphDrawModel, "Spot", {"", "Look", ""});

        auto* map = new CMap;
        // The name matters later, when the hidden list box is expected to show it. A failed ASSERT
        // ends BuildProject here and leaves m_pRadar null.
        ASSERT_TRUE(map->SetMapName("Plan"));
        m_pDoc->m_pMapSetModel->AddMap(map);
        m_pRadar = Add<CRadarCtrl>(*map->m_pGraphDrawModel, "Sweep", {"", "", "Here"});

        // No pointer is kept for these two, since the tests check just that they are absent from
        // the grid.
        Add<CButtonCtrl>(*m_pDoc->m_pLoadingWindowModel->m_pGraphDrawModel, "Loader",
                         {"Wait", "", ""});
        Add<CHotspotCtrl>(*m_pDoc->m_pGoogleMapModel->m_pGraphDrawModel, "Pin", {"", "Pin", ""});
    }

    // The stored picture name is relative to the project folder. If it is still empty the path
    // ends at the folder itself, which wxFileExists does not count as a file.
    wxString Picture(const CWidget* widget, int slot) const
    {
        return m_pDoc->GetProjectDir() + "/" + widget->m_vecLanguage[slot].m_strNormalImg;
    }

    // The user's edits: French text of "Go", its German hint cleared, the
    // hotspot's Japanese hint.
    static void Edit(CMultiLanguage& dialog)
    {
        // Rows are looked up in the live dialog, because they exist once it has filled its list.
        // This edit expects the widgets from BuildProject.
        wxTreeListCtrl* tree = dialog.GetTreeList();
        const wxTreeItemId go = ChildAt(tree, dialog.GetCategoryRow(WIDGET_BUTTON), 0);
        // Row 0 under "Go" is its text and row 1 its hint. Column 2 + 1 is slot 1, so "Allez"
        // should end up in m_vecLanguage[1].m_strText.
        TypeInto(tree, ChildAt(tree, go, 0), 2 + 1, "Allez");
        TypeInto(tree, ChildAt(tree, go, 1), 2 + 3, "");
        const wxTreeItemId spot = ChildAt(tree, dialog.GetCategoryRow(WIDGET_HOTSPOT), 0);
        // "Spot" has a hint and nothing else, so its hint is row 0 here, not row 1 as under "Go".
        TypeInto(tree, ChildAt(tree, spot, 0), 2 + 5, "Miru");
    }

    // Opens the dialog as the publish settings do, makes the edits and clicks
    // `button`.
    static int EditAndClose(int button,
                            const std::function<void(CMultiLanguage&)>& edit = &Edit)
    {
        // The answer is queued before ShowModal, which blocks until the dialog ends. Capturing
        // `edit` by reference is fine because the dialog runs and closes within this call.
        ModalAnswerer answerer;
        answerer.Answer(
            [button, &edit](wxDialog* shown)
            {
                // The cast to a reference throws if some other dialog comes up, so the edits
                // cannot run against the wrong window.
                auto& dialog = dynamic_cast<CMultiLanguage&>(*shown);
                UiDriving::RunShown(&dialog, [&dialog, button, &edit] {
                    edit(dialog);
                    UiDriving::ClickOn(dialog.FindWindow(button));
                });
                // OK ends the dialog with its own handler, which the dialog's records miss.
                return button;
            });
        // The dialog is created after its answer is queued, and its size gives the simulated mouse
        // enough room to reach the rows.
        CMultiLanguage dialog(nullptr, wxID_ANY, "Multi Language", wxDefaultPosition,
                              wxSize(600, 600));
        return dialog.ShowModal();
    }

    // Creates the project; the fixture does not delete m_pDoc itself.
    ProjectFramework m_framework;
    QuillmereDoc* m_pDoc = nullptr;
    // Set by BuildProject. Tests that build their own widgets leave these five null and must not
    // use them.
    CWidget* m_pGo = nullptr;
    CWidget* m_pPlain = nullptr;
    CWidget* m_pPoly = nullptr;
    CWidget* m_pSpot = nullptr;
    CWidget* m_pRadar = nullptr;
};
} // namespace

TEST_F(MultiLanguageTest, ListsTheWidgetsOfMainPopupSceneAndMapWindowsWithTheirTexts)
{
    BuildProject();
    CMultiLanguage dialog(nullptr, wxID_ANY, "Multi Language");
    // Fills the grid without showing the window, which is enough for reading rows and cells.
    dialog.InitDialog();
    wxTreeListCtrl* tree = dialog.GetTreeList();

    // Still images have no category at all, so "Logo" cannot appear under the root either.
    EXPECT_EQ(ChildLabels(tree, tree->GetRootItem()),
              (std::vector<wxString>{"Button", "Hotspot", "Poly Hotspot", "Radar"}));
    EXPECT_EQ(ChildLabels(tree, dialog.GetCategoryRow(WIDGET_BUTTON)),
              (std::vector<wxString>{"Go", "Plain"}))
        << "the loading window's button and the still image are not listed";
    EXPECT_EQ(ChildLabels(tree, dialog.GetCategoryRow(WIDGET_HOTSPOT)),
              (std::vector<wxString>{"Spot"}))
        << "the online map's hotspot is not listed";
    EXPECT_EQ(ChildLabels(tree, dialog.GetCategoryRow(WIDGET_POLYGON_HOTSPOT)),
              (std::vector<wxString>{"Zone"}));
    EXPECT_EQ(ChildLabels(tree, dialog.GetCategoryRow(WIDGET_RADAR)),
              (std::vector<wxString>{"Sweep"}));

    const wxTreeItemId go = ChildAt(tree, dialog.GetCategoryRow(WIDGET_BUTTON), 0);
    EXPECT_EQ(tree->GetItemText(go, 1), "Go");
    EXPECT_EQ(static_cast<CHintItemData*>(tree->GetItemData(go))->GetWidget(), m_pGo);
    EXPECT_EQ(ChildLabels(tree, go), (std::vector<wxString>{"Text", "Hint", "Select Hint"}));
    EXPECT_EQ(ChildLabels(tree, go, 1), (std::vector<wxString>{"Go", "Next", "Back"}));
    // Column 2 + 4 = 6 is slot 4, and its cells come from the language item, whereas column 1
    // shows the widget's own texts.
    EXPECT_EQ(ChildLabels(tree, go, 2 + 4),
              (std::vector<wxString>{"Go text 4", "Go hint 4", "Go sel 4"}));
    EXPECT_FALSE(tree->HasChildren(ChildAt(tree, dialog.GetCategoryRow(WIDGET_BUTTON), 1)))
        << "a button without texts has no rows under it";

    const wxTreeItemId spot = ChildAt(tree, dialog.GetCategoryRow(WIDGET_HOTSPOT), 0);
    EXPECT_EQ(ChildLabels(tree, spot), (std::vector<wxString>{"Hint"}));
    for (int slot = 0; slot < CWidget::NUM_LANGUAGES; ++slot)
        EXPECT_EQ(tree->GetItemText(ChildAt(tree, spot, 0), 2 + slot),
                  wxString::Format("Spot hint %d", slot));
    // A row exists for each own text that is not empty. "Sweep" has nothing but a selected-state
    // hint, so it gets this one row.
    EXPECT_EQ(ChildLabels(tree, ChildAt(tree, dialog.GetCategoryRow(WIDGET_RADAR), 0)),
              (std::vector<wxString>{"Select Hint"}));
    EXPECT_TRUE(tree->IsExpanded(spot));

    // Only the six language columns take edits.
    EXPECT_EQ(tree->GetColumnCount(), 8u);
    for (int column = 0; column < 8; ++column)
    {
        tree->EditLabel(ChildAt(tree, go, 0), column);
        EXPECT_EQ(tree->GetEditControl() != nullptr, column >= 2) << "column " << column;
        // Ends the edit before the next column is tried; an editor left open would make that
        // column look editable too.
        tree->EndEdit(true);
    }

    // Showing the dialog again lists every widget once.
    dialog.InitDialog();
    // The second fill has to replace the rows: 2 buttons remain, where appending would give 4.
    // Passing false counts direct children without their text rows.
    EXPECT_EQ(tree->GetChildrenCount(dialog.GetCategoryRow(WIDGET_BUTTON), false), 2u);

    // The hidden source part: the maps in the list box, the controls as shown.
    EXPECT_EQ(dialog.GetListBox()->GetStrings(), wxArrayString(1, "Plan"));
    EXPECT_EQ(dialog.GetListBox()->GetSelection(), 0);
    EXPECT_FALSE(dialog.GetListBox()->IsShown());
    EXPECT_FALSE(dialog.GetSourceChoice()->IsShown());
    EXPECT_FALSE(dialog.GetOpenButton()->IsEnabled());
    EXPECT_FALSE(dialog.GetDeleteButton()->IsEnabled());
    // The size is asserted first because front() on an empty set is undefined.
    ASSERT_EQ(dialog.GetTADataSet()->size(), 1u);
    EXPECT_EQ(dialog.GetTADataSet()->front().m_strImgName, "Plan");
}

TEST_F(MultiLanguageTest, OkWritesTheCellsIntoTheLanguageItemsAndRedrawsThePictures)
{
    BuildProject();
    // Taken before the dialog opens, so the fields it has no rows for can be compared with their
    // earlier values.
    const auto spotBefore = Languages(*m_pSpot);
    const auto plainBefore = Languages(*m_pPlain);
    // No picture may exist yet, otherwise the check at the end could pass on old files without OK
    // drawing anything.
    for (const CWidget* widget : {m_pGo, m_pPlain})
        ASSERT_FALSE(wxFileExists(Picture(widget, 1)));
    // Clears the flag that building the project may have set, so the last check sees the effect of
    // the dialog alone.
    m_pDoc->Modify(false);

    EXPECT_EQ(EditAndClose(wxID_OK), wxID_OK);

    EXPECT_EQ(m_pGo->m_vecLanguage[1].m_strText, "Allez");
    EXPECT_EQ(m_pGo->m_vecLanguage[3].m_strHint, "") << "a cleared cell clears the text";
    // The neighbouring field of the same slot and another slot of the same widget stay as they
    // were, so writing one cell does not spill over.
    EXPECT_EQ(m_pGo->m_vecLanguage[3].m_strSelHint, "Go sel 3");
    EXPECT_EQ(m_pGo->m_vecLanguage[0].m_strText, "Go text 0");
    EXPECT_EQ(m_pSpot->m_vecLanguage[5].m_strHint, "Miru");
    for (int slot = 0; slot < CWidget::NUM_LANGUAGES; ++slot)
    {
        EXPECT_EQ(m_pSpot->m_vecLanguage[slot].m_strText, spotBefore[slot].m_strText)
            << "a hotspot with only a hint keeps its other texts";
        EXPECT_EQ(m_pSpot->m_vecLanguage[slot].m_strSelHint, spotBefore[slot].m_strSelHint);
    }
    // "Plain" has no rows to read, and its language texts must not be emptied for that reason. It
    // still gets its pictures, as the loop below checks.
    EXPECT_EQ(Languages(*m_pPlain), plainBefore);
    // Both buttons were collected and drew their pictures in every language.
    for (const CWidget* widget : {m_pGo, m_pPlain})
        for (int slot = 0; slot < CWidget::NUM_LANGUAGES; ++slot)
            EXPECT_TRUE(wxFileExists(Picture(widget, slot)))
                << widget->GetWidgetName() << " slot " << slot;
    EXPECT_FALSE(m_pDoc->IsModified()) << "the dialog marks nothing modified";
}

// A language the author left without texts shows the widget's own in its pictures, as one
// given the same texts does: the tour, which starts in its first language, keeps every
// caption and hint when only another language was typed.
TEST_F(MultiLanguageTest, ALanguageWithoutTextsShowsTheWidgetsOwn)
{
    CGraphDrawModel& main = *m_pDoc->m_pMainWindowModel->m_pGraphDrawModel;
    const std::vector<CWidget*> widgets = {
        Add<CButtonCtrl>(main, "Go", {"Go", "Next", "Back"}),
        Add<CHotspotCtrl>(main, "Spot", {"Look", "Over there", ""}),
        Add<CHotspotPolyCtrl>(main, "Zone", {"Area", "The garden", ""}),
        Add<CRadarCtrl>(main, "Sweep", {"", "You are here", ""})};
    // Empties every slot that Add filled, then gives slot 1 the widget's own texts outright. Slot
    // 0 stays empty and has to fall back on those same texts, so its pictures should match those
    // of slot 1 pixel for pixel.
    for (CWidget* widget : widgets)
    {
        for (STMultiLanguageItem& item : widget->m_vecLanguage)
            item.m_strText = item.m_strHint = item.m_strSelHint = wxString();
        STMultiLanguageItem& french = widget->m_vecLanguage[1];
        french.m_strText = widget->m_strText;
        french.m_strHint = widget->m_tooltip.m_strHint;
        french.m_strSelHint = widget->m_tooltipSel.m_strHint;
    }
    // Nothing is typed: pressing OK is enough to draw the pictures.
    EXPECT_EQ(EditAndClose(wxID_OK, [](CMultiLanguage&) {}), wxID_OK);

    for (CWidget* widget : widgets)
    {
        // Copied after OK, when the drawing has given the items their picture names.
        STMultiLanguageItem english = widget->m_vecLanguage[0];
        STMultiLanguageItem french = widget->m_vecLanguage[1];
        // Two widgets sharing one file would overwrite each other's pictures, and the comparison
        // below might then look at the wrong one.
        EXPECT_TRUE(english.m_strHintImg.Contains(widget->GetWidgetName()))
            << "each widget draws pictures of its own: " << english.m_strHintImg;
        int compared = 0;
        using Item = STMultiLanguageItem;
        // Pointers to members let one loop compare the same field of both items for all five kinds
        // of picture.
        for (auto picture : {&Item::m_strNormalImg, &Item::m_strOverImg, &Item::m_strPressImg,
                             &Item::m_strHintImg, &Item::m_strSelHintImg})
        {
            const wxString frenchFile = m_pDoc->GetProjectDir() + "/" + french.*picture;
            // Not each widget has every kind of picture, so a missing one is skipped. The counter
            // below makes sure that at least one was compared.
            if (!wxFileExists(frenchFile))
                continue;
            wxImage drawn(m_pDoc->GetProjectDir() + "/" + english.*picture);
            wxImage expected(frenchFile);
            ASSERT_TRUE(drawn.IsOk()) << english.*picture;
            EXPECT_EQ(drawn.GetSize(), expected.GetSize()) << english.*picture;
            // The sizes are tested again because the EXPECT above does not stop the test, and
            // comparing buffers of different sizes could read past the end of the shorter one.
            // wxImage stores three bytes for each pixel, so a 100 by 20 picture compares 6000
            // bytes.
            EXPECT_TRUE(drawn.GetSize() == expected.GetSize() &&
                        std::equal(drawn.GetData(), drawn.GetData() + drawn.GetWidth() *
                                                                         drawn.GetHeight() * 3,
                                   expected.GetData()))
                << english.*picture << " differs from " << french.*picture;
            ++compared;
        }
        EXPECT_GT(compared, 0) << widget->GetWidgetName();
    }
}

TEST_F(MultiLanguageTest, CancelLeavesEveryWidgetAndPictureAlone)
{
    BuildProject();
    // Filled in the same widget order as the loop after the dialog, which pairs the entries by
    // position. Both lists must change together.
    std::vector<std::vector<STMultiLanguageItem>> before;
    for (const CWidget* widget : {m_pGo, m_pPlain, m_pPoly, m_pSpot, m_pRadar})
        before.push_back(Languages(*widget));

    EXPECT_EQ(EditAndClose(wxID_CANCEL), wxID_CANCEL);

    size_t i = 0;
    for (const CWidget* widget : {m_pGo, m_pPlain, m_pPoly, m_pSpot, m_pRadar})
        EXPECT_EQ(Languages(*widget), before[i++]) << widget->GetWidgetName();
    wxArrayString drawn;
    // A folder that was not created counts as no pictures; the test also avoids wxDir reporting an
    // error for it.
    if (wxDirExists(m_pDoc->GetProjectDir() + "/multilanguage"))
        wxDir::GetAllFiles(m_pDoc->GetProjectDir() + "/multilanguage", &drawn);
    EXPECT_EQ(drawn.size(), 0u) << "Cancel draws no picture";
}

TEST_F(MultiLanguageTest, StoredTextsDoNotDependOnTheInterfaceLanguage)
{
    // Whether the interface is French while the grid is filled and while OK reads
    // it.
    const struct
    {
        bool m_bFrenchFill;
        bool m_bFrenchOk;
    } cases[] = {{true, true}, {true, false}, {false, true}};
    // The cases cover French throughout and a change of language in either direction between
    // filling the grid and reading it.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "fill " << c.m_bFrenchFill << " ok " << c.m_bFrenchOk);
        // Empties the layer so that "Go" is the one button of this pass and sits at child 0 of its
        // category.
        m_pDoc->m_pMainWindowModel->m_pGraphDrawModel->m_arrWidgets.clear();
        CWidget* go = Add<CButtonCtrl>(*m_pDoc->m_pMainWindowModel->m_pGraphDrawModel, "Go",
                                       {"Go", "Next", "Back"});
        // Deletes the widget at the end of the pass. The layer holds the same raw pointer and has
        // to be emptied before that, or the next pass and the project would see a deleted widget.
        std::unique_ptr<CWidget> owner(go);

        // Has to exist before the dialog, since the row labels are translated as the grid is
        // filled. Null leaves the interface in English.
        auto french = c.m_bFrenchFill ? std::make_unique<FrenchInterface>() : nullptr;
        CMultiLanguage dialog(nullptr, wxID_ANY, "Multi Language");
        // Shown without a modal loop, so that the test can type into the cells and change the
        // interface language before the grid is read.
        dialog.Show();
        UiDriving::Settle();
        wxTreeListCtrl* tree = dialog.GetTreeList();
        const wxTreeItemId row = ChildAt(tree, dialog.GetCategoryRow(WIDGET_BUTTON), 0);
        // In French, hint and selected-state hint carry the same label, so a label cannot tell the
        // two rows apart.
        const std::vector<wxString> labels =
            c.m_bFrenchFill ? std::vector<wxString>{"Texte", "Astuce", "Astuce"}
                            : std::vector<wxString>{"Text", "Hint", "Select Hint"};
        EXPECT_EQ(ChildLabels(tree, row), labels);
        // The keys stored with the rows are the same in each language and differ for all three
        // rows. They are what identifies the field a row belongs to.
        std::vector<wxString> keys;
        for (size_t k = 0; k < 3; ++k)
            keys.push_back(
                static_cast<CHintItemData*>(tree->GetItemData(ChildAt(tree, row, k)))->GetKey());
        EXPECT_EQ(keys, (std::vector<wxString>{"Text", "Hint", "SelHint"}));

        // Column 2 is slot 0. The three one-letter texts differ, so a hint written into the
        // selected-state hint would be noticed.
        TypeInto(tree, ChildAt(tree, row, 0), 2, "T");
        TypeInto(tree, ChildAt(tree, row, 1), 2, "H");
        TypeInto(tree, ChildAt(tree, row, 2), 2, "S");
        // The old catalogue has to go before the new one is made. Assigning directly would build
        // the new object first and destroy the old one after it, which could undo the new
        // language.
        french.reset();
        if (c.m_bFrenchOk)
            french = std::make_unique<FrenchInterface>();
        // Reads the grid into the widgets directly, so the interface language is in effect for
        // just this step.
        dialog.SearchData();
        french.reset();
        dialog.Hide();

        EXPECT_EQ(go->m_vecLanguage[0].m_strText, "T");
        EXPECT_EQ(go->m_vecLanguage[0].m_strHint, "H");
        EXPECT_EQ(go->m_vecLanguage[0].m_strSelHint, "S");
        // Must come before `owner` goes out of scope, as the layer would otherwise keep a pointer
        // to the deleted button.
        m_pDoc->m_pMainWindowModel->m_pGraphDrawModel->m_arrWidgets.clear();
    }
}

TEST(MultiLanguage, WithoutAProjectShowsFourEmptyCategories)
{
    // This test does without the fixture because the fixture opens a project; one left open by
    // another test would spoil it.
    ASSERT_EQ(QuillmereDoc::GetCurrent(), nullptr);
    CMultiLanguage dialog(nullptr, wxID_ANY, "Multi Language");
    dialog.InitDialog();
    wxTreeListCtrl* tree = dialog.GetTreeList();
    // Direct and recursive counts are both 4, so the categories are there and none has a row under
    // it.
    EXPECT_EQ(tree->GetChildrenCount(tree->GetRootItem(), false), 4u);
    EXPECT_EQ(tree->GetChildrenCount(tree->GetRootItem(), true), 4u);
    EXPECT_TRUE(dialog.GetListBox()->IsEmpty());
    EXPECT_TRUE(tree->IsShown());
    // A kind of widget without a category gives an invalid item, not another category's row.
    EXPECT_FALSE(dialog.GetCategoryRow(WIDGET_STATIC_IMAGE).IsOk());
}

TEST_F(MultiLanguageTest, SourceChoiceAndOpenButtonOfTheHiddenSourcePart)
{
    BuildProject();
    CMultiLanguage dialog(nullptr, wxID_ANY, "Multi Language");
    dialog.InitDialog();

    wxChoice* source = dialog.GetSourceChoice();
    // Setting a wxChoice from code sends no event, so the handler is called by hand after each
    // SetSelection.
    wxCommandEvent choose(wxEVT_CHOICE, source->GetId());
    source->SetSelection(CMultiLanguage::SOURCE_MAP);
    dialog.OnChoice(choose);
    EXPECT_TRUE(dialog.GetOpenButton()->IsEnabled());
    EXPECT_FALSE(dialog.GetTreeList()->IsShown());
    EXPECT_TRUE(dialog.GetListBox()->IsShown());
    ASSERT_EQ(dialog.GetTADataSet()->size(), 1u) << "the map list has its own items";

    // Going back has to reverse each of the three changes, not just show the grid again.
    source->SetSelection(CMultiLanguage::SOURCE_COMPONENT_HINT);
    dialog.OnChoice(choose);
    EXPECT_FALSE(dialog.GetOpenButton()->IsEnabled());
    EXPECT_TRUE(dialog.GetTreeList()->IsShown());
    EXPECT_FALSE(dialog.GetListBox()->IsShown());

    // The open button remembers the chosen file's folder; cancelling keeps the
    // old one.
    wxString& remembered = Singleton<Config>::Get()->m_strUserPath[USER_PATH_TEXT_AREA];
    // The configuration is a singleton that outlives this test, so its value is put back at the
    // end.
    const wxString saved = remembered;
    remembered = Dir();
    ModalAnswerer answerer;
    // Answers are used in the order queued: the first opening is cancelled, the second picks a
    // file.
    answerer.Answer(wxID_CANCEL);
    answerer.Answer(
        [this](wxDialog* shown)
        {
            auto& files = dynamic_cast<wxFileDialog&>(*shown);
            // This is the second opening, so it also shows that the cancelled one did not change
            // the starting folder.
            EXPECT_EQ(files.GetDirectory(), Dir());
            // The native dialog takes the path asynchronously.
            const wxString sky = WriteFile("pictures/sky.png", "png");
            files.SetPath(sky);
            // Waits until the path has been taken, at most 200 rounds of 5 ms, about a second,
            // plus the event handling. Without the wait the dialog could close before it reports
            // the new file.
            for (int i = 0; i < 200 && files.GetPath() != sky; ++i)
            {
                wxYield();
                wxMilliSleep(5);
            }
            return static_cast<int>(wxID_OK);
        });
    wxCommandEvent click(wxEVT_CUSBUT);
    dialog.OnCusBtnOpen(click);
    EXPECT_EQ(remembered, Dir());
    dialog.OnCusBtnOpen(click);
    // The folder of the picked file is kept, not the file's path: "pictures/sky.png" leaves
    // "pictures".
    EXPECT_EQ(remembered, PathOf("pictures"));
    remembered = saved;
}

// Opened as the publish settings open it: tall enough for a dozen rows of the list, and no
// label for the source choice that is not offered.
TEST_F(MultiLanguageTest, OpensShowingTwelveRowsAndNoLoneSourceLabel)
{
    BuildProject();
    CMultiLanguage dialog(nullptr, wxID_ANY, "Multi Language", wxDefaultPosition,
                          wxSize(600, 600));
    dialog.Show();
    UiDriving::Settle();
    const wxTreeListCtrl* tree = dialog.GetTreeList();
    // Measures the client area of the list's main window, so the dialog's other controls do not
    // count. With rows 20 pixels high it needs at least 240.
    EXPECT_GE(tree->GetMainWindow()->GetClientSize().y, 12 * tree->GetRowHeight());
    auto* label = dynamic_cast<wxStaticText*>(dialog.FindWindow(wxID_STATIC));
    ASSERT_NE(label, nullptr);
    // The label is found by a general id, so its text confirms that the right control is the
    // hidden one.
    EXPECT_EQ(label->GetLabel(), "Source:");
    EXPECT_FALSE(label->IsShown());
    dialog.Hide();
}

// Real pointer and keys: a click on a language cell of the selected text row, F2 and
// Return edit; Escape, even in a dialog, drops only the text; the rows of the categories
// and of the widgets themselves take no text.
TEST_F(MultiLanguageTest, LanguageCellsTakeTextsByMouseAndKeyboard)
{
    BuildProject();
    ModalAnswerer answerer;
    // The whole exchange runs inside ShowModal, because Escape and Return could also act on the
    // dialog itself there, and the editor must get them first.
    answerer.Answer([this](wxDialog* shown) {
        auto& dialog = dynamic_cast<CMultiLanguage&>(*shown);
        wxTreeListCtrl* tree = dialog.GetTreeList();
        wxWindow* main = tree->GetMainWindow();
        UiDriving::RunShown(&dialog, [&] {
            // Rows as the dialog lists them when shown.
            const wxTreeItemId go = ChildAt(tree, dialog.GetCategoryRow(WIDGET_BUTTON), 0);
            const wxTreeItemId text = ChildAt(tree, go, 0);
            const wxTreeItemId hint = ChildAt(tree, go, 1);
            const int france = 2 + 1, german = 2 + 3;
            // Column 1 takes no text, so this click can select the row without any risk of editing
            // it.
            UiDriving::ClickAt(main, CellMiddle(tree, text, 1));
            EXPECT_EQ(Editor(tree), nullptr) << "the click selects the row";
            UiDriving::ClickAt(main, CellMiddle(tree, text, france));
            wxTextCtrl* editor = Editor(tree);
            ASSERT_NE(editor, nullptr) << "a click on the selected row's cell edits it";
            EXPECT_EQ(editor->GetValue(), "Go text 1");
            PressKey(WXK_DELETE);
            UiDriving::TypeInto(editor, "Allez");
            PressKey(WXK_RETURN);
            EXPECT_EQ(tree->GetItemText(text, france), "Allez");

            // The edit before this one was in the French column; F2 still has to open the first
            // language column.
            PressKey(WXK_F2);
            editor = Editor(tree);
            ASSERT_NE(editor, nullptr);
            EXPECT_EQ(editor->GetValue(), "Go text 0") << "F2 edits the first language";
            UiDriving::TypeInto(editor, "dropped");
            // Checks two things at once: the dialog stays open and the typed text does not reach
            // the cell.
            PressKey(WXK_ESCAPE);
            EXPECT_TRUE(dialog.IsShown()) << "Escape ends the edit, not the dialog";
            EXPECT_EQ(tree->GetItemText(text, 2), "Go text 0");

            UiDriving::ClickAt(main, CellMiddle(tree, hint, 1));
            PressKey(WXK_RETURN);
            editor = Editor(tree);
            ASSERT_NE(editor, nullptr) << "Return edits the first language";
            PressKey(WXK_ESCAPE);
            for (const wxTreeItemId& row : {go, dialog.GetCategoryRow(WIDGET_BUTTON)})
            {
                // For each of these rows the check waits for an editor that must not come, so one
                // that opens late is caught as well.
                UiDriving::DoubleClickAt(main, CellMiddle(tree, row, german));
                EXPECT_EQ(Editor(tree), nullptr) << tree->GetItemText(row);
            }
            // Leaves an editor open on purpose, with its text not yet confirmed by Return, for the
            // click on OK below.
            UiDriving::DoubleClickAt(main, CellMiddle(tree, hint, german));
            ASSERT_NE(Editor(tree), nullptr);
            PressKey(WXK_DELETE);
            UiDriving::TypeInto(tree->GetEditControl(), "Weiter");
            // A click on OK while the editor is open keeps its text.
            UiDriving::ClickOn(dialog.FindWindow(wxID_OK));
        });
        return static_cast<int>(wxID_OK);
    });
    CMultiLanguage dialog(nullptr, wxID_ANY, "Multi Language", wxDefaultPosition,
                          wxSize(600, 600));
    dialog.ShowModal();
    // Read from the widget after the dialog has closed, so these prove that the texts were stored
    // and not merely shown in the grid. Slot 0 still has its old text after the dropped edit.
    EXPECT_EQ(m_pGo->m_vecLanguage[1].m_strText, "Allez");
    EXPECT_EQ(m_pGo->m_vecLanguage[0].m_strText, "Go text 0");
    EXPECT_EQ(m_pGo->m_vecLanguage[3].m_strHint, "Weiter");
}
