// Radars, maps, thumbnail bars and popup windows of the HTML5 configuration.
#include "html5/CQMFile2Html5ConfigFile.h"

#include "model/CGoogleMapModel.h"
#include "model/CGraphDrawModel.h"
#include "model/CMainWindowModel.h"
#include "model/CMap.h"
#include "model/CMapSetModel.h"
#include "model/CPopupWindowModel.h"
#include "model/CPopupWindowSetModel.h"
#include "model/CThumbData.h"
#include "model/CWidgetArray.h"
#include "model/NumberText.h"
#include "model/PictureLoader.h"
#include "model/QuillmereDoc.h"
#include "publish/CPublishProgressDialog.h"
#include "publish/PublishHelpers.h"
#include "widgets/CGoogleMapViewerCtrl.h"
#include "widgets/CMapViewerCtrl.h"
#include "widgets/CRadarCtrl.h"
#include "widgets/CThumbnailCtrl.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/xml/xml.h>

#include <algorithm>

namespace
{
// A colour that is unset or fully transparent stands for none.
wxString ColourOrEmpty(const wxColour& colour)
{
    // IsOk has to come first, since an unset colour has no alpha to ask for. Only alpha 0 counts
    // as transparent: a colour with alpha 1 is already written as a full hex value.
    return colour.IsOk() && colour.Alpha() != 0 ? wxRGBToHexRRGGBB(colour) : wxString();
}

// A number typed on a page; -1 when the text is no number.
int Number(const wxString& text)
{
    // ToCLong succeeds only when the whole string is a number, and it ignores the user's locale.
    // So "12" gives 12, while "12px" and an empty string both give -1.
    long value = 0;
    return text.ToCLong(&value) ? static_cast<int>(value) : -1;
}

wxSize PictureSize(const wxString& path)
{
    // Loads the complete picture just to measure it. The result of Load is not looked at, because
    // an image that failed to load is not Ok and gives -1 by -1.
    wxImage image;
    PictureLoader::Load(path, image);
    return image.IsOk() ? image.GetSize() : wxSize(-1, -1);
}

// Shared by the two map viewers. The position comes from the anchor calculation, while the size
// comes straight from the rectangle.
void AddPlacement(wxXmlNode* node, const Html5Placement& place, const wxRect& rect)
{
    node->AddAttribute("left", FormatCInt(place.m_nLeft));
    node->AddAttribute("top", FormatCInt(place.m_nTop));
    node->AddAttribute("width", FormatCInt(rect.width));
    node->AddAttribute("height", FormatCInt(rect.height));
}
} // namespace

// Writes the radar markers of one map. BuildMapImage calls it once per map with the picture's base
// name as prefix, and BuildGoogleMap calls it with "gmap"; the prefix starts the file names of the
// markers, which tells the maps' pictures apart. The progress dialog and the popup flag are not
// used, since a radar is placed on its map and not on a window.
wxXmlNode* CQMFile2Html5ConfigFile::BuildRadars(CPublishProgressDialog*,
                                                const wxString& outputFolder,
                                                const wxString& prefix, CWidgetArray& widgets,
                                                bool)
{
    auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, "radars");
    const wxString images = Html5TourFolder(outputFolder, "images");
    for (CWidget* widget : widgets)
    {
        // The cast is tried only for widgets with the radar tag, and a null result from either
        // test skips the widget.
        auto* radar = widget->GetType() == WIDGET_RADAR ? dynamic_cast<CRadarCtrl*>(widget) : nullptr;
        if (!radar)
            continue;
        auto* element = new wxXmlNode(wxXML_ELEMENT_NODE, "radar");
        // A radar on the online map is located by longitude and latitude and has no size in the
        // XML. On a picture map it gets its plain rectangle, without any anchor calculation.
        if (radar->m_bOnlineMap)
        {
            element->AddAttribute("lng", FormatCDouble(radar->m_dLng));
            element->AddAttribute("lat", FormatCDouble(radar->m_dLat));
        }
        else
        {
            const wxRect& rect = radar->GetNormalWidgetRect();
            element->AddAttribute("left", FormatCInt(rect.x));
            element->AddAttribute("top", FormatCInt(rect.y));
            element->AddAttribute("width", FormatCInt(rect.width));
            element->AddAttribute("height", FormatCInt(rect.height));
        }
        element->AddAttribute("sceneid", radar->m_strLinkScene);
        element->AddAttribute("pan", FormatCDouble(radar->m_dLinkPan, 0));
        element->AddAttribute("initAngle", FormatCDouble(radar->m_dRadarAngle, 0));
        const wxColour& border = radar->m_clrBorder;
        // The alpha is rescaled from 0..255 to a percentage. Multiplying before dividing matters
        // in integer arithmetic: alpha 128 gives 12800 / 255 = 50, whereas 128 / 255 alone would
        // already be 0.
        element->AddAttribute("scancolor", FormatCInts({border.Red(), border.Green(), border.Blue(),
                                                        border.Alpha() * 100 / 255}));
        // Generated markers are drawn into the tour rather than into the project.
        auto marker = [&](const wxString& path, const wxString& stored, int kind,
                          const char* suffix) -> wxString
        {
            // Outside colour mode the marker is an existing picture that is copied. The path wins,
            // and the stored string is used only when the path is empty. An empty copy result
            // stays empty.
            if (!radar->m_bColorMode)
            {
                const wxString name =
                    CopyPicture(path.empty() ? stored : path, images, prefix + "_");
                return name.empty() ? name : "images/" + name;
            }
            // The kind is part of the identity, so the normal marker (0) and the hover marker (2)
            // of one radar are two drawings. With the prefix gmap and the safe name R1 they ask
            // for gmap_R1_radar1.png and gmap_R1_radar3.png.
            const wxString drawing = wxString::Format("%p/%d", static_cast<void*>(radar), kind);
            const wxString name = ClaimName(
                images, prefix + "_" + CWidget::MakeSafeFileName(radar->GetWidgetName()) + suffix,
                drawing);
            if (!radar->SaveToBmp(images + name, radar->m_strText, kind))
                wxLogError("Cannot write the radar picture %s", images + name);
            // Returned even when the write failed; the error in the log is then the only sign of
            // it.
            return "images/" + name;
        };
        element->AddAttribute("common", marker(radar->GetMouseNormalImage(),
                                               radar->m_strColorNormal, 0, "_radar1.png"));
        element->AddAttribute(
            "hover", marker(radar->m_strDownImage, radar->m_strColorDown, 2, "_radar3.png"));
        element->AddChild(BuildActions(radar->GetBehaviors()));
        node->AddChild(element);
    }
    return node;
}

// Shortcut for the main window: passes that window's layer to the overload below. Popup windows
// call the other overload with a layer of their own.
wxXmlNode* CQMFile2Html5ConfigFile::BuildMapNode(CPublishProgressDialog* progress,
                                                 const wxString& outputFolder,
                                                 const wxString& name, bool popup)
{
    return BuildMapNode(progress, outputFolder, name,
                        m_pDoc->m_pMainWindowModel->m_pGraphDrawModel.get(), popup);
}

// Builds the mapo element from two independent halves, the picture maps and the online map. Both
// children are added in every case; each builder decides for itself whether its element stays
// empty, so a null layer gives two empty elements.
wxXmlNode* CQMFile2Html5ConfigFile::BuildMapNode(CPublishProgressDialog* progress,
                                                 const wxString& outputFolder,
                                                 const wxString& name, CGraphDrawModel* layer,
                                                 bool popup)
{
    auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, "mapo");
    Html5Report(progress, 10);
    node->AddChild(BuildMapSet(progress, outputFolder, name, layer, popup));
    Html5Report(progress, 50);
    node->AddChild(BuildGoogleMap(progress, outputFolder, name, layer, popup));
    Html5Report(progress, 100);
    return node;
}

// Describes the viewer that shows the picture maps and, inside it, the maps themselves. The viewer
// comes from the given layer, while the maps come from the document.
wxXmlNode* CQMFile2Html5ConfigFile::BuildMapSet(CPublishProgressDialog* progress,
                                                const wxString& outputFolder,
                                                const wxString& name, CGraphDrawModel* layer,
                                                bool popup)
{
    auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, "custom");
    // A null layer, a layer without a map viewer and a widget of another class all end up as a
    // null viewer.
    auto* viewer = layer ? dynamic_cast<CMapViewerCtrl*>(
                               FindHtml5Widget(layer->m_arrWidgets, WIDGET_MAP_VIEWER))
                         : nullptr;
    // A fully transparent viewer is treated like a missing one. Returning here also means that
    // BuildMapImage is not called, so no map pictures are written on behalf of this layer.
    if (!viewer || viewer->m_nOpacity == 0)
        return node;
    const Html5Placement place = WidgetPlacement(*viewer, popup);
    AddPlacement(node, place, viewer->GetNormalWidgetRect());
    node->AddAttribute("zindex", FormatCInt(viewer->GetPriority()));
    node->AddAttribute("relativeposition", FormatCInt(place.m_nRelative));
    node->AddAttribute("opacity", FormatCInt(viewer->m_nOpacity));
    node->AddAttribute("bgcolor", wxRGBToHexRRGGBB(viewer->m_clrBackground));
    node->AddAttribute("bolder", wxRGBToHexRRGGBB(viewer->m_clrBorder));
    // Added last, once the viewer is known to be needed. BuildMapImage walks the whole map set of
    // the document, so it runs once for every layer that has a visible viewer.
    node->AddChild(BuildMapImage(progress, outputFolder, name));
    return node;
}

// Converts the picture of each map to JPEG in the tour's map folder, and adds the hotspots and
// radars that lie on that map.
wxXmlNode* CQMFile2Html5ConfigFile::BuildMapImage(CPublishProgressDialog* progress,
                                                  const wxString& outputFolder, const wxString&)
{
    auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, "cmaps");
    const wxString folder = Html5TourFolder(outputFolder, "map");
    const CMapArray maps = m_pDoc->m_pMapSetModel->GetMaps();
    for (CMap* map : maps)
    {
        const wxString source = ResolvePath(map->m_strImage);
        wxImage picture;
        // Checked before a name is claimed and before the element is created, so a map that cannot
        // be loaded leaves neither a file nor a cmap behind, and the loop goes on with the next
        // map.
        if (PictureLoader::Load(source, picture) != PictureLoader::Result::LOADED)
        {
            wxLogMessage("The map picture %s cannot be loaded; the map is left out.", source);
            continue;
        }
        // Two maps' pictures of one file name get two names.
        const wxString name =
            ClaimName(folder, wxFileName(source).GetName() + ".jpg", source);
        // The file is JPEG whatever format the source had, which is why the claimed name ends in
        // .jpg. The option has to be set before SaveFile, which reads it. JPEG has no alpha
        // channel, so transparency is not kept.
        picture.SetOption(wxIMAGE_OPTION_QUALITY, 75);
        if (!picture.SaveFile(folder + name, wxBITMAP_TYPE_JPEG))
            wxLogError("Cannot write the map picture %s", folder + name);
        auto* element = new wxXmlNode(wxXML_ELEMENT_NODE, "cmap");
        element->AddAttribute("id", map->GetName());
        element->AddAttribute("uri", "map/" + name);
        // Pixel size of the loaded picture, not of the viewer that shows it.
        element->AddAttribute("width", FormatCInt(picture.GetWidth()));
        element->AddAttribute("height", FormatCInt(picture.GetHeight()));
        // Taken from the claimed name and not from the source file, so that maps whose pictures
        // share a file name still hand different prefixes to the builders below. A claimed
        // floor.jpg gives the prefix floor.
        const wxString prefix = wxFileName(name).GetName();
        // The three builders below go through this same list, and each picks out its own kind of
        // widget.
        CWidgetArray& widgets = map->m_pGraphDrawModel->m_arrWidgets;
        element->AddChild(
            BuildHotspots(progress, outputFolder, prefix, widgets, "map", nullptr, 0, 0));
        element->AddChild(
            BuildCusHotspots(progress, outputFolder, prefix, widgets, "map", nullptr, 0, 0));
        element->AddChild(BuildRadars(progress, outputFolder, prefix, widgets, false));
        node->AddChild(element);
    }
    return node;
}

// Describes the online map viewer of the given layer and the markers on the online map. As with
// the picture maps, the viewer belongs to the layer but the markers belong to the document, so
// every layer with such a viewer gets the same markers.
wxXmlNode* CQMFile2Html5ConfigFile::BuildGoogleMap(CPublishProgressDialog* progress,
                                                   const wxString& outputFolder, const wxString&,
                                                   CGraphDrawModel* layer, bool popup)
{
    auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, "google");
    auto* viewer = layer ? dynamic_cast<CGoogleMapViewerCtrl*>(
                               FindHtml5Widget(layer->m_arrWidgets, WIDGET_ONLINE_MAP_VIEWER))
                         : nullptr;
    // Only a missing viewer leaves the element empty. There is no opacity test as in BuildMapSet.
    if (!viewer)
        return node;
    const Html5Placement place = WidgetPlacement(*viewer, popup);
    AddPlacement(node, place, viewer->GetNormalWidgetRect());
    // The centre is given as x and y, so longitude comes first and latitude second.
    node->AddAttribute("cx", FormatCDouble(viewer->m_dLng));
    node->AddAttribute("cy", FormatCDouble(viewer->m_dLat));
    node->AddAttribute("zoom", FormatCInt(viewer->m_nLevel));
    node->AddAttribute("zindex", FormatCInt(viewer->GetPriority()));
    node->AddAttribute("relativeposition", FormatCInt(place.m_nRelative));
    // These are the widgets of the document's online map, not those of the layer that holds the
    // viewer.
    CWidgetArray& widgets = m_pDoc->m_pGoogleMapModel->m_pGraphDrawModel->m_arrWidgets;
    node->AddChild(
        BuildHotspots(progress, outputFolder, "gmap", widgets, "gmap", nullptr, 0, 0));
    node->AddChild(
        BuildCusHotspots(progress, outputFolder, "gmap", widgets, "gmap", nullptr, 0, 0));
    node->AddChild(BuildRadars(progress, outputFolder, "gmap", widgets, false));
    return node;
}

// Writes one thumbnail element per bar: its look, the two navigator arrows, a BoxItem with a
// rendered picture for every checked entry, and finally the area between the arrows. Arrow
// pictures are copied and entry pictures are rendered, both into the Thumbnail folder.
wxXmlNode* CQMFile2Html5ConfigFile::BuildThumbnailSet(CPublishProgressDialog* progress,
                                                      const wxString& tourFolder,
                                                      CWidgetArray& widgets, bool inPopup)
{
    auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, "thumbnailso");
    Html5Report(progress, 10);
    for (CWidget* widget : widgets)
    {
        auto* bar = widget->GetType() == WIDGET_THUMBNAIL_BAR ? dynamic_cast<CThumbnailCtrl*>(widget)
                                                              : nullptr;
        if (!bar)
            continue;
        const wxRect& rect = bar->GetNormalWidgetRect();
        const Html5Placement place = WidgetPlacement(*bar, inPopup);
        const bool horizontal = bar->m_bHorizon;
        auto* element = new wxXmlNode(wxXML_ELEMENT_NODE, "thumbnail");
        element->AddAttribute("id", bar->GetWidgetName());
        element->AddAttribute("zindex", FormatCInt(bar->GetPriority()));
        element->AddAttribute("relativeposition", FormatCInt(place.m_nRelative));
        element->AddAttribute("ishorizontal", Html5Bool(horizontal));
        // The border, background and cell background may be absent and are then written as empty
        // strings. The three state colours below are written as hex without that test.
        element->AddAttribute("bordcolor", ColourOrEmpty(bar->m_clrBorder));
        element->AddAttribute("bgcolor", ColourOrEmpty(bar->m_clrBg));
        element->AddAttribute("opacity", FormatCInt(bar->m_nAlpha));
        element->AddAttribute("cellwidth", bar->m_strCellWidth);
        element->AddAttribute("cellheight", bar->m_strCellHeight);
        element->AddAttribute("cellbgcolor", ColourOrEmpty(bar->m_clrCell));
        element->AddAttribute("normalcolor", wxRGBToHexRRGGBB(bar->m_clrSelectBg));
        element->AddAttribute("overcolor", wxRGBToHexRRGGBB(bar->m_clrOver));
        element->AddAttribute("downcolor", wxRGBToHexRRGGBB(bar->m_clrDown));
        element->AddAttribute("namevisible", Html5Bool(bar->m_bNameVisible));
        element->AddAttribute("cellspace", bar->m_strCellDistance);
        element->AddAttribute("buttonspace", bar->m_strButtonDistance);
        element->AddAttribute("style", bar->m_strStyle);
        element->AddAttribute("issingleline", Html5Bool(bar->m_bSingleLine));
        element->AddChild(BuildFont(bar->m_fontRecord, true));

        const wxString thumbs = Html5TourFolder(tourFolder, "Thumbnail");
        // The distance is stored as text. It goes unchanged into buttonspace above, and is needed
        // as a number here for the layout.
        const int space = Number(bar->m_strButtonDistance);
        // Only the normal picture of each arrow is measured. The over and select pictures have no
        // influence on the layout.
        const wxSize left = PictureSize(ResolvePath(bar->m_strLeftNormalImg));
        const wxSize right = PictureSize(ResolvePath(bar->m_strRightNormalImg));
        // Adds one arrow element with its size and the pictures for its three states. url1 is the
        // normal picture, url2 the over picture and url3 the pressed one, so the order of the
        // arguments matters.
        auto navigator = [&](const char* tag, int width, int height, const wxString& normal,
                             const wxString& over, const wxString& down)
        {
            auto* item = new wxXmlNode(wxXML_ELEMENT_NODE, tag);
            item->AddAttribute("width", FormatCInt(width));
            item->AddAttribute("height", FormatCInt(height));
            const wxString paths[] = {normal, over, down};
            for (int i = 0; i < 3; ++i)
            {
                const wxString name = CopyPicture(paths[i], thumbs, "");
                // The attribute is written even without a picture, with an empty value, so the
                // numbering of the states never shifts.
                item->AddAttribute(wxString::Format("url%d", i + 1),
                                   name.empty() ? name : "Thumbnail/" + name);
            }
            element->AddChild(item);
        };
        if (horizontal)
        {
            // In a horizontal bar the arrows stand at the ends and take the full height. Each is
            // as wide as its picture plus the button distance: a 20 pixel picture and a distance
            // of 5 give 25.
            navigator("leftNavigator", left.x + space, rect.height, bar->m_strLeftNormalImg,
                      bar->m_strLeftOverImg, bar->m_strLeftSelectImg);
            navigator("rightNavigator", right.x + space, rect.height, bar->m_strRightNormalImg,
                      bar->m_strRightOverImg, bar->m_strRightSelectImg);
        }
        else
        {
            // In a vertical bar the left arrow is the upper one, and the distance is added to the
            // height instead of the width. The main area further down starts below this arrow.
            navigator("leftNavigator", left.x, left.y + space, bar->m_strLeftNormalImg,
                      bar->m_strLeftOverImg, bar->m_strLeftSelectImg);
            navigator("rightNavigator", rect.width, right.y + space, bar->m_strRightNormalImg,
                      bar->m_strRightOverImg, bar->m_strRightSelectImg);
        }

        int iw = 0;
        int ih = 0;
        // Fills in the picture size of a cell, which is the same for all entries of the bar. It is
        // used for rendering here and written as imgwidth and imgheight at the end.
        bar->ComputerCellImgSize(iw, ih);
        const wxString safe = CWidget::MakeSafeFileName(bar->GetWidgetName());
        const CThumbDataList& items = bar->GetDataSet();
        for (size_t i = 0; i < items.size(); ++i)
        {
            const CThumbData& item = *items[i];
            // Skipped entries still count in the index, so file numbers can have gaps: with
            // entries 0 and 2 checked, the requested names end in _0.png and _2.png.
            if (!item.m_bChecked)
                continue;
            // Rendered straight into the tour under a name no other picture of the run has.
            const wxString drawing = wxString::Format("%p/%d", static_cast<void*>(bar), int(i));
            const wxString name =
                ClaimName(thumbs, wxString::Format("%s_%d.png", safe, int(i)), drawing);
            wxImage picture;
            // A picture held in memory takes precedence. The file is read only when there is none.
            if (item.m_bmpPicture.IsOk())
                picture = item.m_bmpPicture.ConvertToImage();
            else
                PictureLoader::Load(ResolvePath(item.m_strFullPath), picture);
            // The order of the tests matters: Rescale needs a valid image and a positive size, so
            // it is reached only after both have been checked. The picture is stretched to exactly
            // iw by ih, whatever its own proportions are. Any failure on the way ends in the same
            // log message.
            if (!picture.IsOk() || iw <= 0 || ih <= 0 ||
                !picture.Rescale(iw, ih, wxIMAGE_QUALITY_HIGH)
                     .SaveFile(thumbs + name, wxBITMAP_TYPE_PNG))
                wxLogError("Cannot write the thumbnail picture %s", thumbs + name);
            // The scene name and picture path are written whether or not the rendering succeeded,
            // so the number of boxes matches the number of checked entries.
            auto* box = new wxXmlNode(wxXML_ELEMENT_NODE, "BoxItem");
            box->AddAttribute("scenename", item.m_strName);
            box->AddAttribute("image", "Thumbnail/" + name);
            element->AddChild(box);
        }

        if (horizontal)
        {
            // The main area is what the two arrows leave over. For a bar 400 wide, arrow pictures
            // 20 wide and a distance of 5, it starts 25 to the right of the bar's left edge and is
            // 400 - 20 - 20 - 10 = 350 wide, which leaves 25 for the right arrow.
            element->AddAttribute("mainleft", FormatCInt(place.m_nLeft + left.x + space));
            element->AddAttribute("maintop", FormatCInt(place.m_nTop));
            element->AddAttribute("mainwidth", FormatCInt(rect.width - left.x - right.x - 2 * space));
            element->AddAttribute("mainheight", FormatCInt(rect.height));
        }
        else
        {
            element->AddAttribute("mainleft", FormatCInt(place.m_nLeft));
            element->AddAttribute("maintop", FormatCInt(place.m_nTop + left.y + space));
            element->AddAttribute("mainwidth", FormatCInt(rect.width));
            element->AddAttribute("mainheight", FormatCInt(rect.height - left.y - 2 * space));
        }
        element->AddAttribute("imgwidth", FormatCInt(iw));
        element->AddAttribute("imgheight", FormatCInt(ih));
        // Centres a cell in the full bar, not in the main area. A bar 400 wide with cells 100 wide
        // gives (400 - 100) / 2 = 150. A cell larger than the bar is clamped to 0 before halving,
        // so the margin is never negative.
        element->AddAttribute(
            "marginleft", FormatCInt(std::max(0, rect.width - Number(bar->m_strCellWidth)) / 2));
        element->AddAttribute(
            "margintop", FormatCInt(std::max(0, rect.height - Number(bar->m_strCellHeight)) / 2));
        node->AddChild(element);
    }
    Html5Report(progress, 100);
    return node;
}

// Writes every popup window with its own widgets. It reuses the builders of the main widgets with
// inPopup set to true and passes the popup's layer where a builder needs one.
wxXmlNode* CQMFile2Html5ConfigFile::BuildPopupwindow(CPublishProgressDialog* progress,
                                                     const wxString& tourFolder)
{
    auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, "qmpopupwindows");
    for (CPopupWindowModel* window : m_pDoc->m_pPopupWindowSetModel->m_arrPopupWindows)
    {
        auto* element = new wxXmlNode(wxXML_ELEMENT_NODE, "qmpopupWindow");
        element->AddAttribute("id", window->GetName());
        element->AddAttribute("type", "popWindow");
        element->AddAttribute("bgcolor", ColourOrEmpty(window->m_clrBg));
        element->AddAttribute("name", "qm");
        // The window itself stands on the main window, so it is anchored even though
        // its widgets are not.
        const Html5Placement place =
            AnchoredPlacement(wxPoint(window->m_nX, window->m_nY), window->m_nAnchor, false);
        wxLogMessage("rc before -- x: %d, y: %d\n", window->m_nX, window->m_nY);
        // Logs how far the placement moved the stored position, and only for an anchored window. A
        // stored x of 500 that is placed at left 100 logs 400.
        if (place.m_nRelative != 0)
            wxLogMessage("point-- x: %d, y: %d\n", window->m_nX - place.m_nLeft,
                         window->m_nY - place.m_nTop);
        wxLogMessage("rc after-- x: %d, y: %d\n", place.m_nLeft, place.m_nTop);
        element->AddAttribute("relativeposition", FormatCInt(place.m_nRelative));
        element->AddAttribute("opacity", FormatCInt(window->m_nAlpha));
        // The model stores whether the window starts hidden; the attribute says whether it starts
        // visible, hence the negation.
        element->AddAttribute("isInit", Html5Bool(!window->m_bInitialHide));
        // Without a background picture the attribute is left out altogether, unlike the picture
        // attributes of the widgets, which are written empty.
        if (!window->m_strBgImage.empty())
            element->AddAttribute(
                "bgimage",
                "images/" + CopyPicture(window->m_strBgImage, Html5TourFolder(tourFolder, "images"), ""));

        auto* properties = new wxXmlNode(wxXML_ELEMENT_NODE, "properties");
        // A popup has its position and size in child elements with text content, not in attributes
        // as the widgets do. Position comes from the anchor calculation and size directly from the
        // model.
        const std::pair<const char*, int> sides[] = {{"top", place.m_nTop},
                                                     {"left", place.m_nLeft},
                                                     {"width", window->m_nWinWidth},
                                                     {"height", window->m_nWinHeight}};
        for (const auto& side : sides)
        {
            auto* child = new wxXmlNode(wxXML_ELEMENT_NODE, side.first);
            // The number sits in a text node, which has no name of its own; the element around it
            // carries the name.
            child->AddChild(new wxXmlNode(wxXML_TEXT_NODE, wxString(), FormatCInt(side.second)));
            properties->AddChild(child);
        }
        element->AddChild(properties);

        CGraphDrawModel* layer = window->m_pGraphDrawModel.get();
        CWidgetArray& widgets = layer->m_arrWidgets;
        // Has to run before the builders below, because they write GetPriority as zindex. The
        // builders group the widgets by kind, so their order in the XML no longer shows which one
        // covers which; the index keeps that. The third widget gets 2 and so ranks above the first
        // two. This changes the widgets in the document, not copies.
        for (size_t i = 0; i < widgets.size(); ++i)
            widgets[i]->SetPriority(static_cast<int>(i));
        // From here on each builder scans the same widget list for its own kind. A kind that does
        // not occur still adds its empty element.
        element->AddChild(BuildButtons(progress, tourFolder, widgets, true));
        element->AddChild(BuildThumbnailSet(progress, tourFolder, widgets, true));
        element->AddChild(BuildTextareas(progress, tourFolder, widgets, true));
        element->AddChild(BuildTexts(progress, tourFolder, widgets, true));
        element->AddChild(BuildImages(progress, tourFolder, widgets, true));
        element->AddChild(BuildSceneViewer(progress, tourFolder, m_strTourName, layer));
        // The layer has to be passed explicitly. The overload without it would take the viewers of
        // the main window instead of those in this popup.
        element->AddChild(BuildMapNode(progress, tourFolder, window->GetName(), layer, true));
        node->AddChild(element);
    }
    return node;
}
