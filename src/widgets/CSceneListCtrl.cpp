/*
 * Holds what the list widgets showing the project's scenes have in common: their properties, their
 * scene items, reading and writing the project XML, and publishing. The object registers itself
 * with the shared QMSubject and reloads its items when the scene list changes. Publishing draws
 * the scroll bar and item pictures into the main window folder, stages them for the output, and
 * builds a player element that refers to them by relative path. The pictures have to be saved
 * before they are staged, and both sides build the file names from the same base and suffixes.
 */
#include "widgets/CSceneListCtrl.h"

#include "model/ImageOps.h"
#include "model/ModelReading.h"
#include "model/ProjectContext.h"
#include "model/Singleton.h"
#include "model/Subject.h"
#include "model/XmlNode.h"
#include "publish/CPublishProgressDialog.h"
#include "widgets/PictureStaging.h"
#include "widgets/WidgetExport.h"
#include "widgets/WidgetReading.h"

#include <wx/log.h>
#include <wx/xml/xml.h>

#include <memory>

namespace
{
// Skips an invalid bitmap, and the result of the save is not passed on, so a picture can be absent
// without stopping the export.
void SaveIfOk(const wxBitmap& bitmap, const wxString& path)
{
    if (bitmap.IsOk())
        bitmap.SaveFile(path, wxBITMAP_TYPE_PNG);
}

// Arrow pictures of the export: file suffix, vertical buttons, pressed background, arrow.
struct ArrowPicture
{
    const char* m_szSuffix;
    bool m_bVertical;
    bool m_bPressed;
    // Index into the arrows array of SaveScrollBarPictures; the two orders must agree.
    int m_nArrow; // 0 left, 1 right, 2 up, 3 down
};
// The up and down arrows carry "_hor_" as well although they belong to the vertical bar.
// BuildScrollBar and ExportList spell out the same names, so a suffix changed here must change
// there too.
const ArrowPicture ARROWS[8] = {
    {"_hor_left_normal.png", false, false, 0},  {"_hor_left_press.png", false, true, 0},
    {"_hor_right_normal.png", false, false, 1}, {"_hor_right_press.png", false, true, 1},
    {"_hor_up_normal.png", true, false, 2},     {"_hor_up_press.png", true, true, 2},
    {"_hor_down_normal.png", true, false, 3},   {"_hor_down_press.png", true, true, 3},
};
} // namespace

CSceneListCtrl::CSceneListCtrl(WidgetType type, const wxString& element, const wxString& name,
                               const wxSize& defaultSize, const wxColour& selectedColour)
    : m_clrBg(255, 255, 255, 255), m_clrBorder(0, 0, 0, 255), m_clrScroll(0, 0, 0, 255),
      m_clrSelItemBg(selectedColour), m_bShowMode(true), m_nVisibleRow(0),
      m_strElement(element), m_bAttached(false)
{
    SetUpKind(type, name, defaultSize);
    m_fontItem.m_clrText = wxColour(0, 0, 0, 255);
    LoadScrollBarRes();
    AttachOnce();
    LoadAllScene(m_dataSet);
}

// Copies only the members listed; the base, the items and the item font start at their defaults
// until CopyListProperties brings them over. The copy is not registered with the subject, whatever
// the state of the source, and PlaceAndName registers it later.
CSceneListCtrl::CSceneListCtrl(const CSceneListCtrl& other)
    : CWidget(), Observer(), m_clrBg(other.m_clrBg), m_clrBorder(other.m_clrBorder),
      m_clrScroll(other.m_clrScroll), m_clrSelItemBg(other.m_clrSelItemBg),
      m_bShowMode(other.m_bShowMode), m_nVisibleRow(other.m_nVisibleRow),
      m_strElement(other.m_strElement), m_bAttached(false)
{
}

CSceneListCtrl::~CSceneListCtrl()
{
    // The subject holds a plain pointer to this object, so it must be taken off before the object
    // goes. A copy that was never attached has nothing to detach.
    if (m_bAttached)
        Singleton<QMSubject>::Get()->Detach(this);
}

void CSceneListCtrl::AttachOnce()
{
    // The constructor and PlaceAndName both come through here; the flag keeps one object from
    // being registered twice.
    if (m_bAttached)
        return;
    Singleton<QMSubject>::Get()->Attach(this);
    m_bAttached = true;
}

// Leaves m_strElement and the registration alone: the first is fixed at construction, the second
// belongs to each object.
void CSceneListCtrl::CopyListProperties(const CSceneListCtrl& other)
{
    CopyKindAndPlace(other);
    m_rectNormal = other.m_rectNormal;
    m_nAnchor = other.m_nAnchor;
    m_nAlpha = other.m_nAlpha;
    m_clrBg = other.m_clrBg;
    m_clrBorder = other.m_clrBorder;
    m_clrScroll = other.m_clrScroll;
    m_clrSelItemBg = other.m_clrSelItemBg;
    m_bShowMode = other.m_bShowMode;
    m_dataSet = other.m_dataSet;
    m_fontItem = other.m_fontItem;
    m_nVisibleRow = other.m_nVisibleRow;
    // The scroll bar bitmaps are loaded afresh instead of being taken from the other list.
    LoadScrollBarRes();
}

bool CSceneListCtrl::IsEqualList(const CSceneListCtrl& other) const
{
    // The scroll bar bitmaps, the XML element name and the registration take no part in the
    // comparison.
    return m_rect == other.m_rect && m_rectNormal == other.m_rectNormal &&
           m_strName == other.m_strName && m_nType == other.m_nType &&
           m_nAnchor == other.m_nAnchor && m_sizeDefault == other.m_sizeDefault &&
           m_nAlpha == other.m_nAlpha && m_clrBg == other.m_clrBg &&
           m_clrBorder == other.m_clrBorder && m_clrScroll == other.m_clrScroll &&
           m_clrSelItemBg == other.m_clrSelItemBg && m_bShowMode == other.m_bShowMode &&
           m_nVisibleRow == other.m_nVisibleRow && m_dataSet == other.m_dataSet &&
           m_fontItem == other.m_fontItem;
}

void CSceneListCtrl::PlaceAndName(const wxPoint& point, const wxString& prefix)
{
    // A list made by the copy constructor is registered here, so from now on it follows changes to
    // the scenes.
    AttachOnce();
    PlaceAndCount(point, m_nIndex, prefix);
}

wxFont CSceneListCtrl::ItemFont() const
{
    return TooltipFont(m_fontItem);
}

CThumbDataList CSceneListCtrl::ShownItems() const
{
    CThumbDataList shown;
    // Keeps the stored order and passes over null entries as well as unchecked ones.
    for (const CThumbDataPtr& item : m_dataSet)
        if (item && item->m_bChecked)
            shown.push_back(item);
    return shown;
}

void CSceneListCtrl::Optimize(wxArrayString&)
{
}

void CSceneListCtrl::DynamicLang()
{
}

void CSceneListCtrl::OnUpdate(Event_Type event)
{
    // This also drops the selection event sent below, should the subject deliver it back to this
    // list, so the notification cannot go round in circles.
    if (event != EVENT_SCENE_LIST_CHANGED)
        return;
    LoadAllScene(m_dataSet);
    // Sent after the reload, so observers that react to it find the new items.
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_SELECTION_CHANGED);
}

bool CSceneListCtrl::Read(const wxXmlNode* node)
{
    // Tells a missing VisibleRow element from one that holds 0, which the number alone cannot do.
    bool visibleRowFound = false;
    // Called back by ReadWidgetElement for the properties of this class. The names must match
    // those used in Write, including the spelling "ComboBoxlItem", or saved values are not found
    // again.
    const auto property = [this, &visibleRowFound](wxXmlNode* child, const wxString& name) {
        if (name == L"Anchor")
            m_nAnchor = ReadInt(child);
        else if (name == L"alpha")
            m_nAlpha = ReadInt(child);
        else if (name == L"bgColor")
            wxParseNode(child, m_clrBg, *wxWHITE);
        else if (name == L"borderColor")
            wxParseNode(child, m_clrBorder, *wxWHITE);
        else if (name == L"scrollColor")
            wxParseNode(child, m_clrScroll, *wxWHITE);
        else if (name == L"SelItemBGColor")
            wxParseNode(child, m_clrSelItemBg, *wxWHITE);
        else if (name == L"showMode")
            wxParseNode(child, m_bShowMode, true);
        else if (name == L"VisibleRow")
        {
            m_nVisibleRow = ReadInt(child);
            visibleRowFound = true;
        }
        else if (name == L"HintFont")
            ReadTooltipFont(child, m_fontItem);
        else if (name == L"ComboBoxData")
            ReadItemList(child, "ComboBoxlItem", m_dataSet);
    };
    if (!ReadWidgetElement(*this, node, property))
        return false;
    // Runs after the whole element has been read, because the elements may come in any order and
    // the items may follow the row count.
    SettleVisibleRows(visibleRowFound);
    return true;
}

bool CSceneListCtrl::Write(wxXmlNode* parent)
{
    wxXmlNode* node = NewProjectElement(m_strElement, *this);
    node->AddChild(wxCreateNode("Anchor", m_nAnchor));
    node->AddChild(wxCreateNode("alpha", m_nAlpha));
    node->AddChild(wxCreateNode("bgColor", m_clrBg, true));
    node->AddChild(wxCreateNode("borderColor", m_clrBorder, true));
    node->AddChild(wxCreateNode("scrollColor", m_clrScroll, true));
    node->AddChild(wxCreateNode("SelItemBGColor", m_clrSelItemBg, true));
    node->AddChild(wxCreateNode("showMode", m_bShowMode));
    node->AddChild(wxCreateNode("VisibleRow", m_nVisibleRow));
    node->AddChild(BuildTooltipFont(m_fontItem));
    node->AddChild(BuildItemList(m_dataSet, "ComboBoxData", "ComboBoxlItem", false));
    // The parent node owns the new element from here on.
    parent->AddChild(node);
    return true;
}

void CSceneListCtrl::MergerBmp(wxBitmap* back, wxBitmap* front, wxBitmap* out)
{
    MergePictures(back, front, out);
}

void CSceneListCtrl::SaveScrollBarPictures(const wxString& folder, const wxString& base)
{
    // The colour is applied before the first save, so the files are written with the list's
    // current scroll colour.
    SetScrollBarColour(m_clrScroll);
    // The folder is joined to the name as it stands, so it must end in a path separator.
    SaveIfOk(m_bmpHsbBar, folder + base + "_hor_bar.png");
    SaveIfOk(m_bmpVsbBar, folder + base + "_ver_bar.png");
    SaveIfOk(m_bmpHsbTrack, folder + base + "_hor_bg.png");
    SaveIfOk(m_bmpVsbTrack, folder + base + "_ver_bg.png");
    const wxBitmap* arrows[4] = {&m_bmpHsbLeft, &m_bmpHsbRight, &m_bmpVsbUp, &m_bmpVsbDown};
    for (const ArrowPicture& arrow : ARROWS)
    {
        // Local copies, because MergerBmp takes pointers to non-const bitmaps. The background
        // depends on the bar's direction and the pressed state, the arrow only on its index.
        wxBitmap back = arrow.m_bVertical ? (arrow.m_bPressed ? m_bmpVsbBtnPressed : m_bmpVsbBtnNormal)
                                          : (arrow.m_bPressed ? m_bmpHsbBtnPressed : m_bmpHsbBtnNormal);
        wxBitmap front = *arrows[arrow.m_nArrow];
        // A missing background or arrow leaves out this one picture; the others are still made.
        if (!back.IsOk() || !front.IsOk())
            continue;
        wxBitmap composed;
        MergerBmp(&back, &front, &composed);
        SaveIfOk(composed, folder + base + arrow.m_szSuffix);
    }
}

// Gives back a node that nobody owns yet, so the caller has to attach it or hold it. The pressed
// picture's key is a parameter because scroll bar buttons use "presslImg" and the drop button
// "pressImg".
wxXmlNode* CSceneListCtrl::BuildImageButton(const wxString& element, const wxString& name,
                                            const wxString& normal, const wxString& pressKey,
                                            const wxString& press) const
{
    auto* button = new wxXmlNode(wxXML_ELEMENT_NODE, element);
    button->AddChild(wxCreateNode("className", wxString("QMButton")));
    button->AddChild(wxCreateNode("name", name));
    button->AddChild(wxCreateNode("alpha", m_nAlpha));
    button->AddChild(wxCreateNode("normalImg", normal));
    button->AddChild(wxCreateNode(pressKey, press));
    return button;
}

wxXmlNode* CSceneListCtrl::BuildScrollBar(bool vertical, const wxString& base,
                                          const wxString& folder, const wxString& outFolder,
                                          const wxString& zipName) const
{
    auto* bar = new wxXmlNode(wxXML_ELEMENT_NODE, vertical ? "VScrollbar" : "HScrollbar");
    bar->AddChild(wxCreateNode("className", wxString(vertical ? "QMScrollbar" : "QMScrollBar")));
    bar->AddChild(wxCreateNode("name", wxString(vertical ? "vbar" : "hbar")));
    bar->AddChild(wxCreateNode("alpha", m_nAlpha));
    bar->AddChild(
        wxCreateNode("ScrollBarDirection", wxString(vertical ? "vertical" : "horizontal")));
    const wxString side = vertical ? "_ver" : "_hor";
    const wxString bg = base + side + "_bg.png", thumb = base + side + "_bar.png";
    // Stages files that SaveScrollBarPictures has written before; nothing is drawn here. For a
    // base of "list1" the vertical bar takes list1_ver_bg.png and list1_ver_bar.png.
    StagePictures({folder + bg, folder + thumb}, outFolder, "images", zipName);
    bar->AddChild(wxCreateNode("bgImg", "images/" + bg));
    bar->AddChild(wxCreateNode("barImg", "images/" + thumb));
    // The first button goes up or left, the second down or right; they are named scrollbutton1 and
    // scrollbutton2.
    const wxString arrows[2] = {vertical ? "_hor_up" : "_hor_left",
                                vertical ? "_hor_down" : "_hor_right"};
    for (int i = 0; i < 2; ++i)
    {
        const wxString normal = base + arrows[i] + "_normal.png";
        const wxString press = base + arrows[i] + "_press.png";
        StagePictures({folder + normal, folder + press}, outFolder, "images", zipName);
        bar->AddChild(BuildImageButton("QMScrollbarButton",
                                       wxString::Format("scrollbutton%d", i + 1),
                                       "images/" + normal, "presslImg", "images/" + press));
    }
    return bar;
}

bool CSceneListCtrl::ExportList(wxXmlNode* parent, CPublishProgressDialog* progress,
                                const wxString& outFolder, const wxString& tourName,
                                const ListExport& how)
{
    CPublishProgressDialog slice(progress, 0, 100);
    slice.Update(10, true, wxString());
    // Held by the unique_ptr until the parent takes it at the end, so the early return frees it.
    std::unique_ptr<wxXmlNode> element(NewPlayerElement(how.m_strClass));
    slice.Update(20, true, wxString());
    AddPlayerIdentity(element.get(), *this);
    AddPlayerBounds(element.get(), *this);
    element->AddChild(wxCreateNode("bgColor", m_clrBg, true));
    element->AddChild(wxCreateNode("borderColor", m_clrBorder, true));
    // The item height has two possible places, here with the fixed value 20 or after the items
    // with a value from the caller; the caller's settings choose.
    if (how.m_bItemHeightFirst)
        element->AddChild(wxCreateNode("itemHeight", 20));
    element->AddChild(wxCreateNode("BoxDataSourceType", wxString("None")));
    element->AddChild(wxCreateNode("isShowAll", m_bShowMode));
    element->AddChild(wxCreateNode("isShowScrollbar", how.m_bShowScrollbar));

    const ProjectContext* context = ProjectContext::Current();
    const wxString folder = context ? context->GetMainWindowFolder() : wxString();
    // Without a main window folder the list is left out: nothing is added to the parent, yet the
    // result is true, so the caller cannot tell this from a full export.
    if (folder.empty())
        return true;
    EnsurePublishFolder(outFolder + "images");
    EnsurePublishFolder(outFolder + "resources");
    // The widget's name becomes part of file names, so it is cleaned once and the same base is
    // used for all the pictures.
    const wxString base = MakeSafeFileName(m_strName);
    // Must come before the scroll bars and the drop button are built, as those stage the files
    // written here.
    SaveScrollBarPictures(folder, base);

    wxBitmap normal, selected;
    RenderItemPictures(normal, selected);
    SaveIfOk(normal, folder + base + "_normal.png");
    // The picture for the pointer being over an item is the normal one again; only the selected
    // state looks different.
    SaveIfOk(normal, folder + base + "_Over.png");
    SaveIfOk(selected, folder + base + "_Down.png");
    const wxString pictures[3] = {base + "_normal.png", base + "_Over.png", base + "_Down.png"};
    StagePictures({folder + pictures[0], folder + pictures[1], folder + pictures[2]}, outFolder, "resources",
                  "resources_" + MakeSafeFileName(tourName) + ".zip");
    element->AddChild(wxCreateNode("normalImg", "resources/" + pictures[0]));
    element->AddChild(wxCreateNode("overImg", "resources/" + pictures[1]));
    element->AddChild(wxCreateNode("selectImg", "resources/" + pictures[2]));

    element->AddChild(NewListenElement("SceneViewer", "SCENE_CHANGE"));

    const wxString imagesZip = "images_" + MakeSafeFileName(tourName) + ".zip";
    element->AddChild(BuildScrollBar(false, base, folder, outFolder, imagesZip));
    element->AddChild(BuildScrollBar(true, base, folder, outFolder, imagesZip));

    const CThumbDataList shown = ShownItems();
    std::unique_ptr<wxXmlNode> dropButton;
    if (how.m_bDropButton)
    {
        const int n = static_cast<int>(shown.size());
        // Up to 4 items all show; with more, at least 4 rows do. For 3 items the result is 3, for
        // 10 items a stored 0 gives 4 and a stored 6 stays 6. The result goes back into the
        // member, so publishing changes the value that a later Write saves.
        m_nVisibleRow = n <= 4 ? n : std::max(m_nVisibleRow, 4);
        element->AddChild(wxCreateNode("showItem", m_nVisibleRow));
        const wxString down = base + "_hor_down_normal.png";
        const wxString downPress = base + "_hor_down_press.png";
        StagePictures({folder + down, folder + downPress}, outFolder, "images", imagesZip);
        // Built here but added only after the items, which keeps the button behind them in the
        // element.
        dropButton.reset(BuildImageButton("ScrollbarButton", "button", "images/" + down,
                                          "pressImg", "images/" + downPress));
    }
    // One entry for each checked scene, in list order; the player gets the scene's name only, as
    // dataName.
    for (const CThumbDataPtr& item : shown)
    {
        auto* boxItem = new wxXmlNode(wxXML_ELEMENT_NODE, "BoxItem");
        boxItem->AddChild(wxCreateNode("className", wxString("QMListItem")));
        boxItem->AddChild(wxCreateNode("dataName", item->m_strName));
        boxItem->AddChild(wxCreateNode("alpha", m_nAlpha));
        element->AddChild(boxItem);
    }
    if (dropButton)
        element->AddChild(dropButton.release());
    // A negative height means that no trailing element is wanted; 0 is still written.
    if (how.m_nTrailingItemHeight >= 0)
        element->AddChild(wxCreateNode("itemHeight", how.m_nTrailingItemHeight));
    // Added last, so the parent receives the element only once it is complete.
    parent->AddChild(element.release());
    return true;
}
