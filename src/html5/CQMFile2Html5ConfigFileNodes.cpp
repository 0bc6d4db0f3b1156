// Actions, hotspots and polygon hotspots of the HTML5 configuration.
#include "html5/CQMFile2Html5ConfigFile.h"

#include "actions/CControlBehavior.h"
#include "actions/COpenPopupWindowBehavior.h"
#include "actions/CPopupWindowBehavior.h"
#include "actions/CShowHidePopupWindowBehavior.h"
#include "actions/CSwitchToSceneBehavior.h"
#include "model/CScene.h"
#include "model/CWidgetArray.h"
#include "model/NumberText.h"
#include "publish/PublishHelpers.h"
#include "widgets/CHotspotCtrl.h"
#include "widgets/CHotspotPolyCtrl.h"

#include <wx/bitmap.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/xml/xml.h>

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

namespace
{
// Numbers pass through here because Html5ObjectText takes text for its values; the player's script
// therefore receives '5' in quotes, not the number 5.
wxString Int(int value)
{
    return FormatCInt(value);
}

wxString RgbaText(const wxColour& colour)
{
    return wxString::Format("rgba(%s,%s,%s,%s)", Int(colour.Red()), Int(colour.Green()),
                            Int(colour.Blue()), Int(colour.Alpha()));
}

// 9: at given coordinates; else the player's order of the nine cells.
int PosSelect(int isPosition, int position)
{
    // With isPosition 0 the cell is ignored. The row-by-row numbering runs from 0 to 8, so 9
    // cannot be mistaken for a cell; the editor's centre cell 8, for instance, becomes 4.
    return isPosition == 0 ? 9 : MkAuchForHtml5_2(position);
}

// Shared by the open and the show/hide action. The base class reference supplies the common
// fields; the position pair comes separately because the callers read it from their own derived
// types. "posflag" goes out as stored, while "posselect" already has the flag folded in.
wxString PopupParam(const CPopupWindowBehavior& popup, int isPosition, int position)
{
    return Html5ObjectText(
        {{"id", popup.Name},
         {"dispmode", Int(PopupwinActionMode2Int(popup.Mode))},
         {"effect", Int(CPopupWindowBehavior::PopupwinActionEffect2Int(popup.Effect))},
         {"duration", Int(popup.Duration)},
         {"flyselect", Int(MkAuchForHtml5_1(popup.FlyFrom))},
         {"posflag", Int(isPosition)},
         {"posselect", Int(PosSelect(isPosition, position))}});
}

// The "click" attributes of one action; nothing for kinds the player does not know.
void AddClick(wxXmlNode* click, CBehavior& action)
{
    // The action's name picks the player function and the dynamic type supplies the parameters.
    // Where both are tested and one does not match, the click element stays without attributes.
    const wxString& name = action.ActionName;
    auto is = [&name](const char* english)
    {
        // ActionName is compared with the translation of the English name, so it has to be in the
        // language the program currently runs in; a name in another language matches nothing here.
        return name == wxGetTranslation(english);
    };
    static const struct
    {
        const char* m_pszName;
        const char* m_pszFunc;
    } motions[] = {{"Left", "left"}, {"Right", "right"},    {"Up", "up"},
                   {"Down", "down"}, {"Zoom in", "zoomin"}, {"Zoom out", "zoomout"}};
    for (const auto& motion : motions)
    {
        // The table is searched before the other kinds. Once a motion name matches, the function
        // returns even if the action is not a CControlBehavior, so no later branch sees it.
        if (!is(motion.m_pszName))
            continue;
        if (auto* control = dynamic_cast<CControlBehavior*>(&action))
        {
            click->AddAttribute("func", motion.m_pszFunc);
            click->AddAttribute("param", Html5ObjectText({{"speed", Int(control->Speed)}}));
        }
        return;
    }
    if (is("Stop"))
        click->AddAttribute("func", "stop");
    else if (is("Previous scene") || is("Next scene"))
    {
        // The empty "param" is written on purpose of form: unlike "stop", these two functions
        // carry the attribute although they have no arguments.
        click->AddAttribute("func", is("Next scene") ? "nextScene" : "previousScene");
        click->AddAttribute("param", wxString());
    }
    else if (auto* link = dynamic_cast<CSwitchToSceneBehavior*>(&action);
             link && is("Link to scene"))
    {
        // The object text has the form {'id':'Hall','pan':'90','tilt':'0','fov':'70'}; the scene
        // is found by its name, which BuildSceneSet writes as the scene's "id".
        click->AddAttribute("func", "changeScene");
        click->AddAttribute("param", Html5ObjectText({{"id", link->DestSceneName},
                                                      {"pan", Int(link->SrcPan1)},
                                                      {"tilt", Int(link->SrcTilt1)},
                                                      {"fov", Int(link->SrcFov1)}}));
    }
    else if (auto* open = dynamic_cast<COpenPopupWindowBehavior*>(&action);
             open && is("Open Popupwindow"))
    {
        click->AddAttribute("func", "displayFunc");
        click->AddAttribute("param", PopupParam(*open, open->IsPosition, open->Position));
    }
    else if (auto* toggle = dynamic_cast<CShowHidePopupWindowBehavior*>(&action);
             toggle && is("Show/Hide Popupwindow"))
    {
        click->AddAttribute("func", "displayOrHideFunc");
        click->AddAttribute("param", PopupParam(*toggle, toggle->IsPosition, toggle->Position));
    }
    else if (auto* close = dynamic_cast<CPopupWindowBehavior*>(&action);
             close && is("Close Popupwindow"))
    {
        // COpenPopupWindowBehavior and CShowHidePopupWindowBehavior also convert to
        // CPopupWindowBehavior, so the cast alone would accept them; the name test and the place
        // at the end of the popup branches keep the three kinds apart.
        click->AddAttribute("func", "hidePopWindow");
        click->AddAttribute(
            "param",
            Html5ObjectText(
                {{"id", close->Name},
                 {"effect", Int(CPopupWindowBehavior::PopupwinActionEffect2Int(close->Effect))},
                 {"duration", Int(close->Duration)},
                 {"dispmode", Int(PopupwinActionMode2Int(close->Mode))},
                 {"flyselect", Int(close->FlyFrom)}}));
    }
    else if (is("Show/hide hotspot"))
    {
        // Same player function as for showing or hiding a popup window, but the parameter holds
        // just the id, with no effect, duration or position.
        click->AddAttribute("func", "displayOrHideFunc");
        click->AddAttribute("param", Html5ObjectText({{"id", action.GetName()}}));
    }
}

// Pan and tilt of a rectangle's centre on a scene's panorama of width × height.
void CentreAngles(const wxRect& r, SceneType type, int width, int height, double& pan, double& tilt)
{
    // Worked case for a spherical 4000 x 2000 panorama: a rectangle at 900,400 of size 200 x 200
    // has its centre at 1000,500, which gives pan 1000 / 4000 * 360 = 90 and tilt (2000 - 800 -
    // 200) / 2000 * 90 = 45.
    constexpr double PI = 3.1415926;
    pan = 0;
    tilt = 0;
    // A picture without a size would lead to a division by zero below; both results stay 0
    // instead.
    if (width <= 0 || height <= 0)
        return;
    switch (type)
    {
    case SCENE_SPHERICAL:
        // The factor 0.5 makes the pan a floating-point division. The tilt has integers
        // throughout, so it needs the cast, or the quotient would be cut to a whole number. Tilt
        // is positive above the middle of the picture and negative below it.
        pan = (r.x + r.width * 0.5) / width * 360;
        tilt = static_cast<double>(height - 2 * r.y - r.height) / height * 90;
        break;
    case SCENE_CYLINDRICAL:
        pan = (r.x + r.width * 0.5) / width * 360;
        // The picture is wrapped round a cylinder of radius width / (2 * PI), and the height above
        // the middle divided by that radius is the tangent of the tilt. With width 6283, height
        // 2400, y 100 and a rectangle 200 high, the quotient is about 1 and the tilt about 45
        // degrees.
        tilt = std::atan((height - 2 * r.y - r.height) * PI / width) * 180 / PI;
        break;
    case SCENE_CUBIC:
        calCubicPT(r.x, r.y, r.width, r.height, width, height, pan, tilt);
        break;
    default:
        // A still picture has no angles: the centre's place in per cent of the picture.
        pan = (r.x + r.width * 0.5) * 100 / width;
        tilt = (r.y + r.height * 0.5) * 100 / height;
        break;
    }
}
} // namespace

wxString Html5QuotedText(const wxString& text)
{
    wxString escaped;
    for (const wxUniChar c : text)
    {
        const wxUint32 code = c.GetValue();
        if (code == '\'' || code == '\\')
            escaped << '\\' << c;
        else if (code < 0x20 || code == 0x7f || code == '<')
            escaped += wxString::Format("\\u%04x", code);
        else
            escaped += c;
    }
    return escaped;
}

wxString Html5ObjectText(std::initializer_list<std::pair<const char*, wxString>> entries)
{
    wxString text = "{";
    for (const auto& entry : entries)
    {
        // A length above 1 means an entry already follows the opening brace, so the comma goes
        // between entries and not before the first. The keys are written as they are, without
        // escaping; they have to be plain literals without quotes.
        if (text.size() > 1)
            text += ",";
        text << "'" << entry.first << "':'" << Html5QuotedText(entry.second) << "'";
    }
    return text + "}";
}

int PopupwinActionMode2Int(wxString mode)
{
    // The actions store the untranslated trigger.
    if (mode == "Mouse Click")
        return 0;
    return mode == "Mouse Over" ? 1 : 0;
}

wxXmlNode* CQMFile2Html5ConfigFile::BuildActions(CBehaviorArray& actions)
{
    // Every action gets its "click" element in list order, even one for which AddClick adds no
    // attributes, so the number of elements equals the length of the list.
    auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, "actions");
    for (const auto& action : actions)
    {
        auto* click = new wxXmlNode(wxXML_ELEMENT_NODE, "click");
        AddClick(click, *action);
        node->AddChild(click);
    }
    return node;
}

wxXmlNode* CQMFile2Html5ConfigFile::BuildHotspots(CPublishProgressDialog*,
                                                  const wxString& outputFolder,
                                                  const wxString& prefix, CWidgetArray& widgets,
                                                  wxString kind, CScene* scene, int width,
                                                  int height)
{
    // The kind decides the coordinates: "scene" gives the centre as angles, "map" gives pixels of
    // the map picture, and anything else gives geographic coordinates with the street view
    // settings. The pictures and actions that follow are the same for the three.
    auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, "hotspots");
    // The folder name is joined without a separator, so outputFolder must end with "/".
    const wxString images = outputFolder + "images/";
    for (CWidget* widget : widgets)
    {
        // The type is tested before the cast, so other widgets, such as the polygon hotspots that
        // BuildCusHotspots handles, are passed over.
        auto* hotspot =
            widget->GetType() == WIDGET_HOTSPOT ? dynamic_cast<CHotspotCtrl*>(widget) : nullptr;
        if (!hotspot)
            continue;
        auto* element = new wxXmlNode(wxXML_ELEMENT_NODE, "hotspot");
        element->AddAttribute("id", hotspot->GetWidgetName());
        const wxRect& r = hotspot->GetNormalWidgetRect();
        if (kind == "scene")
        {
            double pan = 0;
            double tilt = 0;
            // Without a scene the angles are computed as for a spherical panorama. Width and
            // height must be those of the scene's source picture, not of the cube strip made from
            // it.
            CentreAngles(r, scene ? scene->m_nSceneType : SCENE_SPHERICAL, width, height, pan,
                         tilt);
            element->AddAttribute("pan", FormatCDouble(pan, 0));
            element->AddAttribute("tilt", FormatCDouble(tilt, 0));
            element->AddAttribute("width", Int(r.width));
            element->AddAttribute("height", Int(r.height));
        }
        else if (kind == "map")
        {
            // On a map, "lng" and "lat" hold the rectangle's left and top in pixels, not degrees.
            element->AddAttribute("lng", Int(r.x));
            element->AddAttribute("lat", Int(r.y));
            element->AddAttribute("width", Int(r.width));
            element->AddAttribute("height", Int(r.height));
        }
        else
        {
            element->AddAttribute("lng", FormatCDouble(hotspot->m_dLng));
            element->AddAttribute("lat", FormatCDouble(hotspot->m_dLat));
            element->AddAttribute("panoid", hotspot->m_strMarkerView);
            element->AddAttribute("head", FormatCDouble(hotspot->m_dMarkerView1));
            element->AddAttribute("pitch", FormatCDouble(hotspot->m_dMarkerView2));
            element->AddAttribute("zoom", FormatCDouble(hotspot->m_dMarkerView3));
            element->AddAttribute("type", hotspot->m_bStreetView ? "streetview" : "common");
        }

        // Each state picture is drawn into the tour's own folder under a name this run
        // has not given to another drawing.
        const wxSize shown = hotspot->GetWidgetRect().GetSize();
        // Gives the attribute text for one state. An empty file name gives an empty attribute and
        // draws nothing. A colour kind of 0 or more lets the hotspot paint itself with its text;
        // -1 draws the state's picture at the hotspot's current size.
        auto picture = [&](const wxString& fileName, int colourKind, eImageType state) -> wxString
        {
            if (fileName.empty())
                return wxString();
            // The key is the widget's address plus the state, so two hotspots using one picture
            // file, or two states of one hotspot, still get separate files. With prefix "hall" and
            // arrow.png, the first becomes hall_arrow.png and the next hall_arrow_2.png.
            const wxString drawing = wxString::Format("%p/%d", static_cast<void*>(hotspot), state);
            const wxString name = ClaimName(images, prefix + "_" + fileName, drawing);
            bool saved = false;
            if (colourKind >= 0)
                saved = hotspot->SaveToBmp(images + name, hotspot->m_strText, colourKind);
            else if (shown.x > 0 && shown.y > 0)
            {
                // A hotspot with zero width or height does not come here, because no bitmap can be
                // made for it; "saved" stays false and the error below is logged.
                wxBitmap bitmap(shown.x, shown.y);
                hotspot->DrawBmpForHtml5(bitmap, state);
                saved = bitmap.IsOk() && bitmap.SaveFile(images + name, wxBITMAP_TYPE_PNG);
            }
            if (!saved)
                wxLogError("Cannot write the hotspot picture %s", images + name);
            return wxConverPath(images + name, outputFolder);
        };
        if (hotspot->m_bColorMode)
        {
            // A widget name may hold characters that a file name cannot, so it is converted first.
            // In colour mode the state argument does not affect the drawing; it just keeps the
            // keys of the two pictures apart.
            const wxString safe = CWidget::MakeSafeFileName(hotspot->GetWidgetName());
            element->AddAttribute("common", picture(safe + "_hotspot1.png", 0, IMAGE_NORMAL));
            element->AddAttribute("hover", picture(safe + "_hotspot3.png", 2, IMAGE_DOWN));
        }
        else
        {
            auto fileName = [](const wxString& path)
            {
                return path.empty() ? wxString() : wxFileName(path).GetFullName();
            };
            element->AddAttribute(
                "common", picture(fileName(hotspot->GetMouseNormalImage()), -1, IMAGE_NORMAL));
            element->AddAttribute("hover",
                                  picture(fileName(hotspot->GetMouseDownImage()), -1, IMAGE_OVER));
        }
        element->AddChild(BuildActions(hotspot->GetBehaviors()));
        node->AddChild(element);
    }
    return node;
}

wxXmlNode* CQMFile2Html5ConfigFile::BuildCusHotspots(CPublishProgressDialog*, const wxString&,
                                                     const wxString&, CWidgetArray& widgets,
                                                     wxString kind, CScene* scene, int width,
                                                     int height)
{
    // Polygons are described purely by text, so no picture is written. Width and height are local
    // copies, which matters because the scene conversion may change them: the caller's sizes stay
    // as they were.
    auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, "hotspots");
    for (CWidget* widget : widgets)
    {
        auto* poly = widget->GetType() == WIDGET_POLYGON_HOTSPOT
                         ? dynamic_cast<CHotspotPolyCtrl*>(widget)
                         : nullptr;
        if (!poly)
            continue;
        auto* element = new wxXmlNode(wxXML_ELEMENT_NODE, "hotspot");
        element->AddAttribute("id", poly->GetWidgetName());
        element->AddAttribute("type", "poly");

        // The pairs hold pan and tilt, map pixels, or longitude and latitude, depending on the
        // kind. The text built from them afterwards does not need to distinguish the cases.
        std::vector<std::pair<double, double>> points;
        if (kind == "scene")
        {
            const SceneType type = scene ? scene->m_nSceneType : SCENE_SPHERICAL;
            for (const wxPoint& point : poly->ImagePoints())
            {
                double pan = 0;
                double tilt = 0;
                // A cylindrical conversion may round width and height for every later point.
                calcHSPosImagePT(point, type, width, height, pan, tilt);
                points.emplace_back(pan, tilt);
            }
        }
        else if (kind == "map")
        {
            // On a map the rectangular hotspots carry map-picture pixels; so do polygons.
            for (const wxPoint& point : poly->ImagePoints())
                points.emplace_back(point.x, point.y);
        }
        else
        {
            for (const LatLPoint& point : poly->m_vecLatLng)
                points.emplace_back(point.m_dLng, point.m_dLat);
        }
        wxString list;
        for (const auto& point : points)
        {
            if (!list.empty())
                list += ",";
            list << "{'x':'" << FormatCDouble(point.first) << "','x':'"
                 << FormatCDouble(point.second) << "'}";
        }
        // Put together by hand because "points" and "text" are nested values, whereas
        // Html5ObjectText puts quotes round each value it gets. The user's caption still goes
        // through that function below, so a quote in it cannot end the string.
        wxString area = "{'points':[" + list + "]";
        if (kind != "scene" && kind != "map")
            wxLogMessage("%s", area);
        const Tooltip& font = poly->m_tipCaptionFont;
        area << ",'pp':'" << RgbaText(poly->m_clrNormalBorder) << "'"
             << ",'lp':'" << RgbaText(poly->m_clrNormal) << "'"
             << ",'text':"
             << Html5ObjectText({{"content", poly->m_strText},
                                 {"color", wxRGBToHexRRGGBB(font.m_clrText)},
                                 {"size", Int(font.m_nPointSize) + "px"},
                                 {"isBold", font.m_bBold ? "true" : "false"},
                                 {"isItalic", font.m_bItalic ? "true" : "false"},
                                 {"fontFamily", font.m_strFaceName}})
             << ",'position':'top'}";
        // The text is passed as an argument of "%s", not as the format itself, since a caption may
        // contain per cent signs.
        if (kind != "scene")
            wxLogMessage("%s", area);
        element->AddAttribute("area", area);
        element->AddChild(BuildActions(poly->GetBehaviors()));
        node->AddChild(element);
    }
    return node;
}
