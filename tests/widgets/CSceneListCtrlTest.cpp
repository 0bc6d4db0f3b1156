/*
 * Checks the combo box, list box and thumbnail strip that list the project's scenes. Most tests
 * change the scenes directly and then send a notification through the shared QMSubject; the
 * attached widgets bring their records into line and in turn announce a changed selection. The
 * records are held by shared pointers, so copies of a widget see the same ones, and it matters
 * whether a test compares pointers or contents. The remaining tests cover reading and writing the
 * project element, measuring and drawing rows, and the exported element with its pictures. A
 * widget made while scenes exist starts with them, so scenes are added first.
 */
#include "widgets/SceneListFixture.h"

#include "model/ImageOps.h"

#include "widgets/CComboBoxCtrl.h"
#include "widgets/CListBoxCtrl.h"
#include "widgets/CThumbnailCtrl.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// Lets one test body run over three widget types whose item lists cannot be reached through
// CWidget. m_items returns a reference to the widget's own list, so it shows later updates and
// must not be used after the widget is gone.
struct ListKind
{
    const char* m_szName;
    std::function<std::unique_ptr<CWidget>()> m_make;
    std::function<const CThumbDataList&(CWidget&)> m_items;
};

// The static_cast in each row is valid only for the type made in the same row. The return types
// are spelled out because a deduced one would be a copy, leaving the caller with a reference to a
// dead temporary.
const ListKind KINDS[] = {
    {"combo", [] { return std::make_unique<CComboBoxCtrl>(); },
     [](CWidget& w) -> const CThumbDataList& { return static_cast<CComboBoxCtrl&>(w).m_dataSet; }},
    {"list", [] { return std::make_unique<CListBoxCtrl>(); },
     [](CWidget& w) -> const CThumbDataList& { return static_cast<CListBoxCtrl&>(w).m_dataSet; }},
    {"strip", [] { return std::make_unique<CThumbnailCtrl>(); },
     [](CWidget& w) -> const CThumbDataList& {
         return static_cast<CThumbnailCtrl&>(w).GetDataSet();
     }},
};

// Marks an unchecked item with a trailing "-", so a single comparison covers names, order and
// check marks.
std::vector<wxString> Names(const CThumbDataList& items)
{
    std::vector<wxString> names;
    for (const CThumbDataPtr& item : items)
        names.push_back(item->m_strName + (item->m_bChecked ? "" : "-"));
    return names;
}
} // namespace

TEST_F(SceneListTest, ItemsFollowSceneAddRenameMoveDelete)
{
    for (const ListKind& kind : KINDS)
    {
        SCOPED_TRACE(kind.m_szName);
        // The project outlives each pass of the loop, so the scenes of the previous kind have to
        // go.
        m_project->m_scenes.clear();
        AddScene("Alpha");
        AddScene("Bravo");
        AddScene("Charlie");
        std::unique_ptr<CWidget> widget = kind.m_make();
        const CThumbDataList& items = kind.m_items(*widget);
        ASSERT_EQ(Names(items), (std::vector<wxString>{"Alpha", "Bravo", "Charlie"}));
        // A mark that is not taken from the scene: it shows below whether a record was kept or
        // built anew.
        items[1]->m_bChecked = false;
        // Holding the pointer keeps the record alive, so a new record cannot turn up at the same
        // address and pass for the old one.
        const CThumbDataPtr bravo = items[1];

        // Made after the widget, so the count starts at zero for this kind.
        SelectionCounter selections;
        AddScene("Delta");
        SceneListChanged();
        EXPECT_EQ(Names(items), (std::vector<wxString>{"Alpha", "Bravo-", "Charlie", "Delta"}));
        EXPECT_EQ(selections.m_nCount, 1);

        // The name changes in place, so records cannot be matched to scenes by name; a match by
        // name would lose the unchecked mark.
        m_project->m_scenes[1].m_strName = "Bravissimo";
        SceneListChanged();
        EXPECT_EQ(Names(items),
                  (std::vector<wxString>{"Alpha", "Bravissimo-", "Charlie", "Delta"}));
        EXPECT_EQ(items[1], bravo) << "a renamed scene keeps its record";

        // Swaps Alpha and Delta. The items must take the scenes' order, and the mark stays with
        // Bravissimo.
        std::swap(m_project->m_scenes[0], m_project->m_scenes[3]);
        SceneListChanged();
        EXPECT_EQ(Names(items),
                  (std::vector<wxString>{"Delta", "Bravissimo-", "Charlie", "Alpha"}));

        m_project->m_scenes.erase(m_project->m_scenes.begin() + 2);
        SceneListChanged();
        EXPECT_EQ(Names(items), (std::vector<wxString>{"Delta", "Bravissimo-", "Alpha"}));

        // Any other event leaves the items and notifies nobody.
        const int before = selections.m_nCount;
        // The project now has two scenes while the widget still lists three, which shows that this
        // event is not taken as a change of the list.
        m_project->m_scenes.pop_back();
        Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_SCENE_CHANGED);
        EXPECT_EQ(items.size(), 3u);
        EXPECT_EQ(selections.m_nCount, before);
    }
}

TEST_F(SceneListTest, CopiesFollowTheScenesOnlyOncePlaced)
{
    AddScene("Alpha");
    CComboBoxCtrl combo;
    CListBoxCtrl list;
    CThumbnailCtrl strip;
    EXPECT_TRUE(combo.IsAttached() && list.IsAttached() && strip.IsAttached());
    // Copying carries over the contents but not the registration, so a scratch copy does not react
    // to scene events. Equality ignores that difference.
    CComboBoxCtrl comboCopy(combo);
    CListBoxCtrl listCopy(list);
    CThumbnailCtrl stripCopy(strip);
    EXPECT_FALSE(comboCopy.IsAttached() || listCopy.IsAttached() || stripCopy.IsAttached());
    EXPECT_TRUE(comboCopy == combo && listCopy == list && stripCopy == strip);
    EXPECT_EQ(comboCopy.m_dataSet[0], combo.m_dataSet[0]) << "copies share the records";

    std::unique_ptr<CWidget> placed[] = {combo.Create({5, 5}), list.Create({5, 5}),
                                         strip.Create({5, 5})};
    EXPECT_EQ(placed[0]->GetWidgetName(), "ComboBox1");
    EXPECT_EQ(placed[1]->GetWidgetName(), "ListBox1");
    EXPECT_TRUE(placed[2]->GetWidgetName().StartsWith("Thumbnail"));
    EXPECT_TRUE(static_cast<CComboBoxCtrl&>(*placed[0]).IsAttached());
    EXPECT_TRUE(static_cast<CThumbnailCtrl&>(*placed[2]).IsAttached());
    // Initialize gives a new name every time it runs: the widget named ComboBox1 by Create becomes
    // ComboBox2.
    placed[0]->Initialize(wxPoint(5, 5));
    EXPECT_EQ(placed[0]->GetWidgetName(), "ComboBox2");

    AddScene("Bravo");
    const size_t observers = Singleton<QMSubject>::Get()->GetCount();
    SceneListChanged();
    // The unattached copy keeps its single record, while the placed widget takes up Bravo.
    EXPECT_EQ(comboCopy.m_dataSet.size(), 1u);
    EXPECT_EQ(static_cast<CComboBoxCtrl&>(*placed[0]).m_dataSet.size(), 2u);
    EXPECT_EQ(Singleton<QMSubject>::Get()->GetCount(), observers) << "attached at most once";
}

// An observer that, told of the selection, destroys a list widget still waiting for its
// turn in the same notification.
class WidgetDropper : public QMObserver
{
public:
    WidgetDropper() { Singleton<QMSubject>::Get()->Attach(this); }
    // Detaching here keeps the subject from calling an observer that no longer exists. The victim
    // is still alive at this point, as members are destroyed after the destructor's body.
    ~WidgetDropper() { Singleton<QMSubject>::Get()->Detach(this); }
    void OnUpdate(Event_Type event) override
    {
        // The selection event comes more than once in the test; resetting an empty pointer does
        // nothing.
        if (event == EVENT_SELECTION_CHANGED)
            m_pVictim.reset();
    }
    std::unique_ptr<CListBoxCtrl> m_pVictim;
};

// The order of the declarations matters, since each object attaches when it is made. The first
// combo box updates and sends the selection event from within the outer notification, the dropper
// then deletes the list box, and the outer loop must go on to the strip without touching the
// deleted observer.
TEST_F(SceneListTest, NestedNotificationsMayRemoveWidgets)
{
    AddScene("Alpha");
    CComboBoxCtrl first;
    WidgetDropper dropper;
    dropper.m_pVictim = std::make_unique<CListBoxCtrl>();
    CThumbnailCtrl last;
    SelectionCounter selections;
    AddScene("Bravo");
    SceneListChanged();
    EXPECT_FALSE(dropper.m_pVictim);
    // The combo box and the strip each notified once; the dropped list box never ran.
    EXPECT_EQ(selections.m_nCount, 2);
    EXPECT_EQ(first.m_dataSet.size(), 2u);
    EXPECT_EQ(last.GetDataSet().size(), 2u);
}

TEST_F(SceneListTest, VisibleRowsWhenReading)
{
    struct Case
    {
        const char* m_szRows; // null: no "VisibleRow" element
        int m_nItems;
        int m_nCombo;
        int m_nList;
    };
    // The combo box results follow min(items, max(rows, 4)): with "2" and 10 items it shows 4,
    // with "2" and 2 items it shows 2, with "10" and 3 items it shows 3. The list box takes the
    // number as it stands, and 0 when it is absent or unreadable.
    const Case cases[] = {{"10", 3, 3, 10}, {nullptr, 10, 4, 0}, {"7", 10, 7, 7},
                          {"2", 10, 4, 2},  {"2", 2, 2, 2},      {"x", 0, 0, 0}};
    // Without a project the item lists hold just what the document supplies.
    m_project.reset();
    for (const Case& c : cases)
    {
        wxString xml = "<ComboBox><Name>C</Name>";
        if (c.m_szRows)
            xml += wxString("<VisibleRow>") + c.m_szRows + "</VisibleRow>";
        // The unknown "Other" element between the items must be skipped and not counted. The
        // element names are matched as spelled here, "ComboBoxlItem" included.
        xml += "<ComboBoxData>";
        for (int i = 0; i < c.m_nItems; ++i)
            xml += wxString::Format("<ComboBoxlItem><Name>S%d</Name><IsChecked>x</IsChecked>"
                                    "</ComboBoxlItem><Other/>",
                                    i);
        xml += "</ComboBoxData></ComboBox>";
        wxStringInputStream in(xml);
        wxXmlDocument doc(in);
        ASSERT_TRUE(doc.IsOk());
        CComboBoxCtrl combo;
        CListBoxCtrl list;
        // Both widgets read the same root, so the list box must accept the element named for the
        // combo box.
        combo.Read(doc.GetRoot());
        list.Read(doc.GetRoot());
        EXPECT_EQ(combo.m_nVisibleRow, c.m_nCombo) << xml;
        EXPECT_EQ(list.m_nVisibleRow, c.m_nList) << xml;
        ASSERT_EQ(combo.m_dataSet.size(), static_cast<size_t>(c.m_nItems));
        if (c.m_nItems > 0)
            EXPECT_TRUE(combo.m_dataSet[0]->m_bChecked) << "unreadable flag reads as checked";
    }
}

TEST_F(SceneListTest, ProjectElementRoundTrip)
{
    AddScene("Alpha");
    AddScene("Bravo");
    CListBoxCtrl list;
    list.SetNormalWidgetRect(wxRect(10, 20, 130, 90));
    list.m_clrBg = wxColour(1, 2, 3, 4);
    list.m_bShowMode = false;
    list.m_nVisibleRow = 2;
    list.m_fontItem.m_strFaceName = "DejaVu Sans";
    list.m_fontItem.m_bBold = true;
    // Both fields are changed so that a reader which drops them gives a record unlike the
    // original.
    list.m_dataSet[1]->m_bChecked = false;
    list.m_dataSet[1]->m_nMainType = 1000;

    wxXmlNode root(wxXML_ELEMENT_NODE, "Root");
    list.Write(&root);
    EXPECT_EQ(ChildNames(root.GetChildren()),
              (std::vector<wxString>{"Index", "Name", "X", "Y", "Width", "Height", "Anchor",
                                     "alpha", "bgColor", "borderColor", "scrollColor",
                                     "SelItemBGColor", "showMode", "VisibleRow", "HintFont",
                                     "ComboBoxData"}));
    // Colours are written with alpha first, then red, green and blue.
    EXPECT_EQ(ChildText(root.GetChildren(), "bgColor"), "4,1,2,3");

    m_project->m_scenes.clear(); // a file's items are all the reader keeps
    CListBoxCtrl again;
    RoundTrip(list, again);
    EXPECT_EQ(again.GetNormalWidgetRect(), wxRect(10, 20, 130, 90));
    EXPECT_EQ(again.m_clrBg, list.m_clrBg);
    EXPECT_FALSE(again.m_bShowMode);
    EXPECT_EQ(again.m_nVisibleRow, 2);
    EXPECT_TRUE(again.m_fontItem == list.m_fontItem);
    ASSERT_EQ(again.m_dataSet.size(), 2u);
    // Compares what the records hold. Widget equality compares the record pointers instead, so a
    // widget read back is never equal to its source although a plain copy is.
    EXPECT_EQ(*again.m_dataSet[1], *list.m_dataSet[1]);
    EXPECT_FALSE(again == list) << "equal contents, different records";
}

TEST_F(SceneListTest, ListBoxMeasuresItsRows)
{
    m_project.reset();
    CListBoxCtrl list;
    const int row = list.GetRowHeight();
    ASSERT_GT(row, 0);
    CThumbDataList items;
    auto add = [&](const wxString& name, int type = 0) {
        auto item = std::make_shared<CThumbData>();
        item->m_strName = name;
        item->m_bChecked = true;
        item->m_nMainType = type;
        items.push_back(item);
    };
    // Rows as high as the width test text: enough to pass 105 with a few more.
    const int fit = (120 - 15) / (row + 1);
    // With a row height of 16, for example, fit is 105 / 17 = 6: six rows take 102, and a seventh
    // would need 119. The 15 taken off the height of 120 is not available to rows.
    for (int i = 0; i < fit; ++i)
        add("S");
    list.SetDataSet(items);
    EXPECT_FALSE(list.IsVertOverflow());
    // The same count with a placeholder added still fits, so the overflow after the next real row
    // comes from that row alone.
    add("S", 1000); // placeholders are not measured
    list.SetDataSet(items);
    EXPECT_FALSE(list.IsVertOverflow());
    add("S");
    list.SetDataSet(items);
    EXPECT_TRUE(list.IsVertOverflow());
    EXPECT_FALSE(list.IsHorzOverflow());
    add("A name much too wide for a list box of one hundred and twenty pixels");
    list.SetDataSet(items);
    EXPECT_TRUE(list.IsHorzOverflow());

    // The canvas shows the rows inside the widget, with its scroll bars.
    list.SetWidgetRect(wxRect(10, 10, 120, 120));
    wxBitmap canvas(200, 200);
    {
        wxMemoryDC dc(canvas);
        dc.SetBackground(*wxBLUE_BRUSH);
        dc.Clear();
        list.Draw(dc);
    }
    const wxImage image = canvas.ConvertToImage();
    EXPECT_EQ(image.GetBlue(5, 5), 255) << "nothing drawn outside the widget";
    // The blue background has no red, so full red here means the row area was painted.
    EXPECT_EQ(image.GetRed(12, 12 + row * 2), 255) << "white rows";
}

TEST_F(SceneListTest, ComboBoxDrawsItsNameAndDropButton)
{
    m_project.reset();
    CComboBoxCtrl combo;
    combo.SetWidgetRect(wxRect(20, 10, 80, 20));
    wxBitmap canvas(120, 40);
    {
        wxMemoryDC dc(canvas);
        dc.SetBackground(*wxBLUE_BRUSH);
        dc.Clear();
        combo.Draw(dc);
    }
    const wxImage image = canvas.ConvertToImage();
    EXPECT_EQ(image.GetBlue(19, 15), 255);
    EXPECT_EQ(image.GetRed(20, 15), 0) << "black border";
    EXPECT_EQ(image.GetRed(21, 11), 255) << "white box";
    // The drop button starts at x + 80 - 1 - 17 and is not white.
    EXPECT_NE(image.GetRed(20 + 62 + 8, 20), 255);
    // Two pixels left of the button the box must still be white.
    EXPECT_EQ(image.GetRed(20 + 60, 12), 255);
}

class SceneListExportTest : public SceneListTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to run first, because the scenes are added to the project it
        // prepares. Each test makes its widget afterwards and so starts with all five names.
        SceneListTest::SetUp();
        for (const char* name : {"Alpha", "Bravo", "Charlie", "Delta", "Echo"})
            AddScene(name);
    }
};

TEST_F(SceneListExportTest, ComboBoxElementAndPictures)
{
    CComboBoxCtrl combo;
    combo.SetWidgetName("ComboBox1");
    combo.SetNormalWidgetRect(wxRect(0, 0, 80, 20));
    // Alpha and Delta are left out of the export, which leaves Bravo, Charlie and Echo and makes
    // the visible row count 3.
    combo.m_dataSet[0]->m_bChecked = false;
    combo.m_dataSet[3]->m_bChecked = false;
    const wxXmlNode* element = Export(combo);
    ASSERT_TRUE(element);
    EXPECT_EQ(element->GetName(), "QMCombobox");
    std::vector<wxString> expected = {
        "className",   "name",     "alpha",    "zOrder",           "location",
        "bounds",      "bgColor",  "borderColor", "itemHeight",    "BoxDataSourceType",
        "isShowAll",   "isShowScrollbar", "normalImg", "overImg",  "selectImg",
        "listen",      "HScrollbar", "VScrollbar", "showItem",     "BoxItem",
        "BoxItem",     "BoxItem",  "ScrollbarButton"};
    EXPECT_EQ(ChildNames(element), expected);
    EXPECT_EQ(ChildText(element, "showItem"), "3");
    EXPECT_EQ(combo.m_nVisibleRow, 3);
    EXPECT_EQ(ChildText(element, "normalImg"), "resources/ComboBox1_normal.png");
    const auto items = Children(element, "BoxItem");
    EXPECT_EQ(ChildText(items[0], "dataName"), "Bravo");
    EXPECT_EQ(ChildText(items[2], "dataName"), "Echo");

    const wxXmlNode* vbar = Children(element, "VScrollbar")[0];
    // The two bars differ in the spelling of their class name, QMScrollbar and QMScrollBar, and
    // the test holds both as they are.
    EXPECT_EQ(ChildText(vbar, "className"), "QMScrollbar");
    EXPECT_EQ(ChildText(Children(element, "HScrollbar")[0], "className"), "QMScrollBar");
    const wxXmlNode* down = Children(vbar, "QMScrollbarButton")[1];
    const wxXmlNode* drop = Children(element, "ScrollbarButton")[0];
    // The drop button reuses the pictures of the vertical bar's second button. The pressed
    // picture's element is "pressImg" in one and "presslImg" in the other.
    EXPECT_EQ(ChildText(drop, "normalImg"), ChildText(down, "normalImg"));
    EXPECT_EQ(ChildText(drop, "pressImg"), ChildText(down, "presslImg"));

    EXPECT_EQ(ZipEntries(m_strOut + "resources_tour.zip"),
              (std::set<wxString>{"resources/ComboBox1_normal.png", "resources/ComboBox1_Over.png",
                                  "resources/ComboBox1_Down.png"}));
    EXPECT_EQ(ZipEntries(m_strOut + "images_tour.zip").size(), 12u);

    // Three rows, each as high as the widget, wide enough for the widest name whole.
    wxImage normal(ProjectFile("Window/MainWindow/ComboBox1_normal.png"));
    ASSERT_TRUE(normal.IsOk());
    EXPECT_EQ(normal.GetHeight(), 60);
    int widest = 0, h = 0;
    for (const char* name : {"Bravo", "Charlie", "Echo"})
    {
        int w = 0;
        CalTextSize(name, combo.m_fontItem, w, h);
        widest = std::max(widest, w);
    }
    // The unchecked names do not count towards the width. If the widest name takes 41 pixels, the
    // picture is 47 wide, and columns 44 to 46 are checked to be white below.
    EXPECT_EQ(normal.GetWidth(), widest + 6);
    for (int y = 0; y < normal.GetHeight(); ++y)
        for (int x = normal.GetWidth() - 3; x < normal.GetWidth(); ++x)
            ASSERT_EQ(normal.GetRed(x, y), 255) << "text cut off at " << x << "," << y;
    wxImage selected(ProjectFile("Window/MainWindow/ComboBox1_Down.png"));
    EXPECT_EQ(selected.GetGreen(0, 0), 255);
    EXPECT_EQ(selected.GetRed(0, 0), 0);
}

TEST_F(SceneListExportTest, ListBoxElement)
{
    CListBoxCtrl list;
    list.SetWidgetName("ListBox1");
    // The long name is set on the record alone; it is what makes the row too wide and the scroll
    // bar flag true.
    list.m_dataSet[4]->m_strName = "A name much too wide for a list box of its width";
    const wxXmlNode* element = Export(list);
    ASSERT_TRUE(element);
    EXPECT_EQ(element->GetName(), "QMListBox");
    // Unlike the combo box, the list box writes itemHeight last, has no showItem and no
    // ScrollbarButton, and lists all five items because none is unchecked.
    std::vector<wxString> expected = {
        "className", "name",      "alpha",   "zOrder",   "location",  "bounds",
        "bgColor",   "borderColor", "BoxDataSourceType", "isShowAll", "isShowScrollbar",
        "normalImg", "overImg",   "selectImg", "listen", "HScrollbar", "VScrollbar",
        "BoxItem",   "BoxItem",   "BoxItem", "BoxItem",  "BoxItem",   "itemHeight"};
    EXPECT_EQ(ChildNames(element), expected);
    EXPECT_EQ(ChildText(element, "isShowScrollbar"), "true");
    EXPECT_EQ(ChildText(element, "itemHeight"), wxString::Format("%d", list.GetRowHeight()));
    EXPECT_EQ(ZipEntries(m_strOut + "images_tour.zip").size(), 12u);
    EXPECT_EQ(ZipEntries(m_strOut + "resources_tour.zip").size(), 3u);
}

TEST_F(SceneListExportTest, NothingWithoutAProject)
{
    CComboBoxCtrl combo;
    CListBoxCtrl list;
    // The widgets were made with a project and outlive it, so the export has to look for the
    // project itself and give no element.
    m_project.reset();
    EXPECT_FALSE(Export(combo));
    EXPECT_FALSE(Export(list));
}
