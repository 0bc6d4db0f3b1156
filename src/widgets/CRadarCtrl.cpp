/*
 * Edits, stores and publishes a radar marker, which is either the user's own pictures or templates
 * tinted with one colour, as m_bColorMode says. DrawRadar renders the marker into m_bmpRadar and
 * Draw only copies that to the canvas, so a change to size, colour, alpha or picture shows only
 * after DrawRadar has run again. SaveToBmp renders the tinted states and the hint to files, both
 * for the project folder and for Export. Write and Read carry the settings through the project,
 * while Export builds the player's node and puts its pictures in the owner's folder.
 */
#include "widgets/CRadarCtrl.h"

#include "model/ImageOps.h"
#include "model/ModelReading.h"
#include "model/NumberText.h"
#include "model/ProjectContext.h"
#include "model/Singleton.h"
#include "model/XmlNode.h"
#include "prefs/ArchiveUtilities.h"
#include "prefs/Config.h"
#include "publish/CPublishProgressDialog.h"
#include "widgets/PictureStaging.h"
#include "widgets/WidgetExport.h"
#include "widgets/WidgetReading.h"
#include "wxWidgetsEx/wxTextWrapperEx.h"

#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/tokenzr.h>
#include <wx/xml/xml.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(CRadarCtrl, wxDialog);

int CRadarCtrl::m_nCount = 0;

namespace
{
// What an area element without children stands for.
const wxRect READ_AREA_DEFAULT(0, 0, 300, 400);
// The trailing slash is needed: ExportHint appends the file name directly.
const wxString HINT_FOLDER = "Map/Radar/";

// An area relative to the radar's centre, as the player takes it.
wxRect CentredBounds(const wxRect& area)
{
    // Only the size of the area counts, not its position: 300 by 400 becomes -150, -200, 300, 400.
    // The halves are whole numbers, so a width of 5 starts at -2.
    return wxRect(-(area.width / 2), -(area.height / 2), area.width, area.height);
}
} // namespace

void CRadarCtrl::SetUpBase()
{
    SetUpKind(WIDGET_RADAR, "Radar", wxSize(20, 20));
    m_bResizable = false;
}

CRadarCtrl::CRadarCtrl()
{
    SetUpBase();
    const Config* config = Singleton<Config>::Get();
    m_tooltip = config->m_Tooltip;
    // The first template is the only one tested, here and in DrawRadar and SaveToBmp, to tell
    // whether LoadRadarRes still has to run.
    if (!m_imgRadarNormal0.IsOk())
        LoadRadarRes();
    // Only the normal picture is loaded, as it is the one DrawRadar shows; the other two are kept
    // as paths until they are published.
    SetMouseNormalImage(config->m_strUserPath[USER_PATH_RADAR_NORMAL], true, true);
    m_strOverImage = config->m_strUserPath[USER_PATH_RADAR_OVER];
    m_strDownImage = config->m_strUserPath[USER_PATH_RADAR_DOWN];
    MakeColorImage();
    DrawRadar();
}

// The hint and the linked view start at their plain defaults, which a pasted copy keeps.
CRadarCtrl::CRadarCtrl(const CRadarCtrl& other) : CWidget()
{
    SetUpBase();
    Initialize(other, true, other.m_bPaste);
}

CRadarCtrl& CRadarCtrl::operator=(const CRadarCtrl& other)
{
    // Unlike a pasted copy, an assigned radar takes over the hint and the linked view as well.
    if (this != &other)
        Initialize(other, true, false);
    return *this;
}

void CRadarCtrl::Initialize(const CRadarCtrl& other, bool load, bool pasting)
{
    CopyKindAndPlace(other);
    // Returns early if the path is unchanged, so the bitmap already loaded is kept.
    SetMouseNormalImage(other.m_strNormalImage, load, true);
    m_strOverImage = other.m_strOverImage;
    m_strDownImage = other.m_strDownImage;
    m_clrBorder = other.m_clrBorder;
    m_rectHotArea = other.m_rectHotArea;
    m_rectScanArea = other.m_rectScanArea;
    m_dRadarAngle = other.m_dRadarAngle;
    m_bOnlineMap = other.m_bOnlineMap;
    m_nMarkerId = other.m_nMarkerId;
    m_dLng = other.m_dLng;
    m_dLat = other.m_dLat;
    m_bColorMode = other.m_bColorMode;
    m_clrRadar = other.m_clrRadar;
    m_nAlpha = other.m_nAlpha;
    m_strColorNormal = other.m_strColorNormal;
    m_strColorOver = other.m_strColorOver;
    m_strColorDown = other.m_strColorDown;
    m_bResizable = false;
    if (!pasting)
    {
        m_tooltip = other.m_tooltip;
        m_strLinkScene = other.m_strLinkScene;
        m_dLinkPan = other.m_dLinkPan;
        m_dLinkTilt = other.m_dLinkTilt;
        m_dLinkFov = other.m_dLinkFov;
    }
    // Comes last because the drawing depends on the rectangle, mode, colour, alpha and picture set
    // above.
    DrawRadar();
}

bool CRadarCtrl::operator==(const CRadarCtrl& other) const
{
    // The rendered marker and the generated colour picture names are not compared, so two radars
    // can be equal while those differ.
    return m_rect == other.m_rect && m_rectNormal == other.m_rectNormal &&
           m_strName == other.m_strName && m_strNormalImage == other.m_strNormalImage &&
           m_strOverImage == other.m_strOverImage && m_strDownImage == other.m_strDownImage &&
           m_tooltip == other.m_tooltip && m_clrBorder == other.m_clrBorder &&
           m_rectHotArea == other.m_rectHotArea && m_rectScanArea == other.m_rectScanArea &&
           m_strLinkScene == other.m_strLinkScene && m_dLinkPan == other.m_dLinkPan &&
           m_dLinkTilt == other.m_dLinkTilt && m_dLinkFov == other.m_dLinkFov &&
           m_dRadarAngle == other.m_dRadarAngle && m_bOnlineMap == other.m_bOnlineMap &&
           m_nMarkerId == other.m_nMarkerId && m_dLng == other.m_dLng &&
           m_dLat == other.m_dLat && m_bColorMode == other.m_bColorMode &&
           m_clrRadar == other.m_clrRadar && m_nAlpha == other.m_nAlpha;
}

std::unique_ptr<CWidget> CRadarCtrl::Clone() const
{
    return std::make_unique<CRadarCtrl>(*this);
}

std::unique_ptr<CWidget> CRadarCtrl::Create(const wxPoint& point)
{
    std::unique_ptr<CWidget> clone = CWidget::Create(point);
    // The cast relies on CWidget::Create returning a radar when it is called on one.
    auto& radar = static_cast<CRadarCtrl&>(*clone);
    const Config* config = Singleton<Config>::Get();
    // The preferences are read again for each new radar, so it follows their present state and not
    // that of the radar it was created from.
    radar.m_tooltip = config->m_GlobalTooltip;
    radar.SetMouseNormalImage(config->m_strUserPath[USER_PATH_RADAR_NORMAL], true, true);
    radar.m_strOverImage = config->m_strUserPath[USER_PATH_RADAR_OVER];
    radar.m_strDownImage = config->m_strUserPath[USER_PATH_RADAR_DOWN];
    return clone;
}

void CRadarCtrl::Initialize(const wxPoint& point)
{
    PlaceAndCount(point, m_nCount, "Radar");
}

void CRadarCtrl::SetMouseNormalImage(const wxString& path, bool load, bool)
{
    // Neither this return nor the rest of the method redraws the marker; DrawRadar has to run
    // afterwards for a new picture to show.
    if (path == m_strNormalImage)
        return;
    m_strNormalImage = path;
    // The path is kept even with no project open; DrawRadar tries again to fetch the picture while
    // m_bmpNormal is not valid.
    if (!load || !ProjectContext::Current())
        return;
    m_bmpNormal = ProjectContext::Current()->GetBitmap(path);
}

void CRadarCtrl::ReNameLinkScene(const wxString& oldName, const wxString& newName)
{
    // Scene names are matched without regard to case, as Export does when it looks up the linked
    // scene.
    if (m_strLinkScene.IsSameAs(oldName, false))
        m_strLinkScene = newName;
}

void CRadarCtrl::OnSize()
{
    // Both areas keep their size and are centred on the marker again. A 20 by 20 marker at 100,
    // 100 has its centre at 110, 110, so a 300 by 400 area moves to -40, -90.
    const int cx = m_rectNormal.x + m_rectNormal.width / 2;
    const int cy = m_rectNormal.y + m_rectNormal.height / 2;
    for (wxRect* area : {&m_rectHotArea, &m_rectScanArea})
        area->SetPosition(wxPoint(cx - area->width / 2, cy - area->height / 2));
}

// Drawing.

void CRadarCtrl::DrawBmp(wxBitmap* target, const wxColour& colour, const wxImage* templ,
                         const wxImage* mask)
{
    if (!target || !target->IsOk())
        return;
    // The tinted picture has a size of its own, which need not be that of the target; it is
    // centred below without scaling.
    wxBitmap picture = ComputeImage(colour, templ, mask);
    if (!picture.IsOk())
        return;
    // The background is turned into the mask colour first, because the next call is given that
    // same colour to treat apart from the picture. The two calls have to use the same one.
    ChangeBgColor(picture, g_clrMask, 1);
    ChangeBitmapOpacity(picture, 100, g_clrMask);
    wxImage out = target->ConvertToImage();
    // The paste works on an image with an alpha channel, so a target without one gets it here.
    if (!out.HasAlpha())
        out.InitAlpha();
    const wxImage pic = picture.ConvertToImage();
    // The offset is half the difference in size: a picture 20 wide in a target 40 wide starts at
    // 10. A picture larger than the target gives a negative offset.
    PasteBlock(out, pic, wxRect(pic.GetSize()),
               wxPoint((out.GetWidth() - pic.GetWidth()) / 2,
                       (out.GetHeight() - pic.GetHeight()) / 2));
    *target = wxBitmap(out);
}

void CRadarCtrl::DrawRadar()
{
    if (!m_imgRadarNormal0.IsOk())
        LoadRadarRes();
    const int W = m_rect.width, H = m_rect.height;
    if (W <= 0 || H <= 0)
    {
        // An empty bitmap replaces the old rendering, so Draw shows nothing for a marker without a
        // size.
        m_bmpRadar = wxBitmap();
        return;
    }
    if (m_bColorMode)
    {
        // Starts see-through: the template need not cover the whole marker.
        wxBitmap bitmap(TransparentImage(W, H));
        DrawBmp(&bitmap, m_clrRadar, &m_imgRadarNormal0, &m_imgRadarNormal1);
        // At 100 the bitmap is used as it is, and the pass over its pixels is saved.
        if (m_nAlpha != 100)
            ChangeBitmapOpacityNew(bitmap, m_nAlpha);
        m_bmpRadar = bitmap;
        return;
    }
    // Image mode works on a 24-bit bitmap, which has no alpha channel, so it starts from a plain
    // white ground instead of a see-through one.
    wxBitmap bitmap(W, H, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetPen(*wxWHITE_PEN);
        dc.SetBrush(*wxWHITE_BRUSH);
        // One pixel larger on each side, so the outline falls outside and the white fill reaches
        // every edge of the bitmap.
        dc.DrawRectangle(-1, -1, W + 2, H + 2);
        // Catches a picture that could not be loaded when its path was set, for instance because
        // no project was open then.
        if (!m_bmpNormal.IsOk() && ProjectContext::Current())
            m_bmpNormal = ProjectContext::Current()->GetBitmap(m_strNormalImage);
        if (m_bmpNormal.IsOk())
            dc.DrawBitmap(m_bmpNormal, (W - m_bmpNormal.GetWidth()) / 2,
                          (H - m_bmpNormal.GetHeight()) / 2, true);
    }
    // The white passed here is the ground painted above, so the two have to change together. The
    // block before it has closed the DC, which frees the bitmap for this call.
    ChangeBitmapOpacity(bitmap, m_nAlpha, *wxWHITE);
    m_bmpRadar = bitmap;
}

void CRadarCtrl::Draw(wxDC& dc)
{
    // Keeps the marker within its rectangle, even if the rendering was made for a larger size.
    dc.SetClippingRegion(m_rect);
    if (m_bmpRadar.IsOk())
        dc.DrawBitmap(m_bmpRadar, m_rect.x, m_rect.y, true);
    dc.DestroyClippingRegion();
}

void CRadarCtrl::DrawText(wxMemoryDC& dc, const wxString& text, const Tooltip& hint, int& width,
                          int& height)
{
    dc.SetFont(TooltipFont(hint));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(hint.m_clrText);
    wxCoord lw = 0, lh = 0;
    dc.GetTextExtent(text, &lw, &lh);
    // This is the extent of the text as measured before wrapping, not that of the widest wrapped
    // line; DrawHintBmp cuts the picture by it.
    width = lw;
    int wrapWidth = lw, wrapHeight = 0;
    wxTextWrapperEx wrapper;
    // Splitting with wxTOKEN_STRTOK drops empty lines, so they are neither drawn nor counted in
    // the height.
    const wxArrayString lines =
        wxStringTokenize(wrapper.Wrap(dc, text, wrapWidth, wrapHeight), "\n", wxTOKEN_STRTOK);
    // Each line is placed by the height measured for the text: at 15 pixels, three lines start at
    // 0, 15 and 30 and the height returned is 45.
    for (size_t k = 0; k < lines.size(); ++k)
        dc.DrawText(lines[k], 0, static_cast<int>(k) * lh);
    height = static_cast<int>(lines.size()) * lh;
}

// Not the hotspot's hint picture: the radar's is framed in the mask colour and cut to its text.
void CRadarCtrl::DrawHintBmp(wxBitmap& bitmap, const wxString& text, const wxColour& background,
                             const Tooltip& hint)
{
    if (!bitmap.IsOk())
        return;
    const int w = bitmap.GetWidth(), h = bitmap.GetHeight();
    int bw = 0, bh = 0;
    {
        wxMemoryDC dc(bitmap);
        dc.SetBrush(wxBrush(background, wxBRUSHSTYLE_SOLID));
        dc.SetPen(wxPen(wxColour(g_clrMask.Red(), g_clrMask.Green(), g_clrMask.Blue()), 1));
        dc.DrawRectangle(-1, -1, w + 2, h + 2);
        DrawText(dc, text, hint, bw, bh);
    }
    // Leaves 5 pixels beyond the text but never exceeds the bitmap: text 120 wide in a bitmap 200
    // wide is cut to 125, while text 198 wide keeps the full 200.
    const int cw = std::min(bw + 5, w), ch = std::min(bh + 5, h);
    // GetSubBitmap needs a rectangle that is not empty and lies within the bitmap, and it is
    // skipped when nothing would be cut off.
    if ((cw < w || ch < h) && cw > 0 && ch > 0)
        bitmap = bitmap.GetSubBitmap(wxRect(0, 0, cw, ch));
}

bool CRadarCtrl::SaveToBmp(const wxString& path, const wxString& text, int kind)
{
    if (!m_imgRadarNormal0.IsOk())
        LoadRadarRes();
    // Indexed by kind: 0 is the normal picture, 1 the one under the mouse and 2 the pressed one.
    // The order has to match the numbers that MakeColorImage and ExportPictures pass.
    const struct
    {
        const wxImage* templ;
        const wxImage* mask;
    } pairs[] = {{&m_imgRadarNormal0, &m_imgRadarNormal1},
                 {&m_imgRadarOver0, &m_imgRadarOver1},
                 {&m_imgRadarDown0, &m_imgRadarDown1}};
    wxBitmap bitmap;
    if (kind >= 0 && kind <= 2)
    {
        if (m_rect.width <= 0 || m_rect.height <= 0)
            return false;
        // Drawn at full strength; the alpha is handed to SaveMarkerPicture at the end, for all
        // kinds alike.
        bitmap = wxBitmap(TransparentImage(m_rect.width, m_rect.height));
        DrawBmp(&bitmap, m_clrRadar, pairs[kind].templ, pairs[kind].mask);
    }
    else if (kind == 3)
    {
        int w = 0, h = 0;
        CalTextSize(text, m_tooltip, w, h);
        if (w <= 0 || h <= 0)
            return false;
        bitmap.Create(w, h, 24);
        DrawHintBmp(bitmap, text, m_tooltip.m_clrBackground, m_tooltip);
    }
    else
        return false;
    return SaveMarkerPicture(bitmap, m_nAlpha, path);
}

void CRadarCtrl::MakeColorImage()
{
    if (!m_bColorMode)
        return;
    // The names are set even if no file can be written below, so they are there with no project
    // open.
    NameColourPictures(m_strName, "radar", m_strColorNormal, m_strColorOver, m_strColorDown);
    const wxString project = ProjectFolder();
    if (project.empty() || !EnsurePublishFolder(project + "DImage/"))
        return;
    SaveToBmp(project + m_strColorNormal, wxString(), 0);
    SaveToBmp(project + m_strColorOver, wxString(), 1);
    SaveToBmp(project + m_strColorDown, wxString(), 2);
}

void CRadarCtrl::MakeMultiBmp()
{
    const wxString project = ProjectFolder();
    if (project.empty() || !PrepareLanguagePictures())
        return;
    // Stops at the shorter of the language limit and the list. The pictures differ only in their
    // text; font and colours come from m_tooltip in SaveToBmp for every language.
    for (size_t i = 0; i < std::min<size_t>(NUM_LANGUAGES, m_vecLanguage.size()); ++i)
        SaveToBmp(project + m_vecLanguage[i].m_strHintImg, LanguageShown(i).m_strHint, 3);
}

void CRadarCtrl::Optimize(wxArrayString& files)
{
    AddMarkerFiles(files, *this, m_strNormalImage, m_strOverImage, m_strDownImage);
}

// Project element.

// Starts as the hotspot's does; what follows are the radar's own keys, in the order
// stored projects have them.
bool CRadarCtrl::Write(wxXmlNode* parent)
{
    if (!parent)
        return false;
    wxXmlNode* node = NewMarkerElement("Radar", *this, m_bOnlineMap, m_dLng, m_dLat,
                                       m_strNormalImage, m_strDownImage, m_strOverImage);
    node->AddChild(wxCreateNode("RadarBorderColor", m_clrBorder, false));
    node->AddChild(wxCreateNode("RadarScanArea", m_rectScanArea, false));
    node->AddChild(wxCreateNode("RadarHotArea", m_rectHotArea, false));
    node->AddChild(wxCreateNode("LinkScene", m_strLinkScene));
    node->AddChild(wxCreateNode("LinkScenePan", m_dLinkPan));
    node->AddChild(wxCreateNode("LinkSceneTilt", m_dLinkTilt));
    node->AddChild(wxCreateNode("LinkSceneFov", m_dLinkFov));
    node->AddChild(wxCreateNode("RadarAngle", m_dRadarAngle));
    node->AddChild(wxCreateNode("IsTransferHint", m_bTransferHint));
    node->AddChild(wxCreateNode("TransferTarget", m_strTransferTarget));
    node->AddChild(wxCreateNode("alpha", m_nAlpha));
    // Stored as the opposite of m_bColorMode; Read turns it round again.
    node->AddChild(wxCreateNode("IsImage", !m_bColorMode));
    node->AddChild(wxCreateNode("Color", m_clrRadar, true));
    node->AddChild(BuildMultiLanguage());
    parent->AddChild(node);
    return true;
}

bool CRadarCtrl::Read(const wxXmlNode* node)
{
    const auto property = [this](wxXmlNode* child, const wxString& name) {
        if (name == L"NormalImage")
        {
            const wxString path = child->GetNodeContent();
            // An empty element does not clear the normal picture, while the two other paths below
            // are taken over even when empty.
            if (!path.empty())
                SetMouseNormalImage(path, true, false);
        }
        else if (name == L"MouseDownImage")
            m_strDownImage = child->GetNodeContent();
        else if (name == L"MouseOverImage")
            m_strOverImage = child->GetNodeContent();
        else if (name == L"Tooltip")
            ReadTooltip(child, m_tooltip);
        else if (name == L"RadarBorderColor")
            wxParseNode(child, m_clrBorder, *wxWHITE);
        else if (name == L"RadarScanArea" || name == L"RadarHotArea")
        {
            wxRect& area = name == L"RadarScanArea" ? m_rectScanArea : m_rectHotArea;
            // The area is set to the default before parsing, so nothing of the old rectangle is
            // left if the element brings no values.
            area = READ_AREA_DEFAULT;
            wxParseNode(child, area, READ_AREA_DEFAULT);
        }
        else if (name == L"LinkScene")
            m_strLinkScene = child->GetNodeContent();
        else if (name == L"LinkScenePan")
            wxParseNode(child, m_dLinkPan, 0.0);
        else if (name == L"LinkSceneTilt")
            wxParseNode(child, m_dLinkTilt, 0.0);
        else if (name == L"LinkSceneFov")
            wxParseNode(child, m_dLinkFov, 0.0);
        else if (name == L"RadarAngle")
            wxParseNode(child, m_dRadarAngle, 0.0);
        else if (name == L"IsTransferHint")
            wxParseNode(child, m_bTransferHint, true);
        else if (name == L"TransferTarget")
            m_strTransferTarget = child->GetNodeContent();
        else if (name == L"alpha")
            m_nAlpha = ReadInt(child);
        else if (name == L"IsImage")
        {
            bool image = true;
            wxParseNode(child, image, true);
            m_bColorMode = !image;
        }
        else if (name == L"Color")
            wxParseNode(child, m_clrRadar, *wxWHITE);
        else if (name == const_strMultiLng_Dir)
            ReadMultiLanguage(child);
    };
    if (!ReadMarkerElement(*this, node, m_bOnlineMap, m_dLng, m_dLat, property))
        return false;
    // Drawn once after all keys are in, since mode, colour, alpha and picture come from separate
    // elements. A failed read returns before this and keeps the old rendering.
    DrawRadar();
    return true;
}

// Player node.

bool CRadarCtrl::Export(wxXmlNode* parent, CPublishProgressDialog* progress,
                        wxString ownerFolder, const wxString&, const wxString& ownerTag,
                        const wxSize&, SceneType)
{
    CPublishProgressDialog slice(progress, 0, 100);
    slice.Update(10, true, wxString());
    // Held by the pointer until it is complete; release at the end passes ownership to the parent.
    std::unique_ptr<wxXmlNode> node(new wxXmlNode(wxXML_ELEMENT_NODE, "Radar"));
    node->AddChild(wxCreateNode("className", wxString("QMRadar")));
    node->AddChild(wxCreateNode("name", m_strName));
    node->AddChild(wxCreateNode("alpha", m_nAlpha));
    // An online map places the radar by longitude and latitude. Otherwise its centre is given,
    // with fractions kept: x 100 and width 25 give 112.5.
    if (m_bOnlineMap)
    {
        node->AddChild(wxCreateNode("x", FormatCDouble(m_dLng)));
        node->AddChild(wxCreateNode("y", FormatCDouble(m_dLat)));
    }
    else
    {
        node->AddChild(wxCreateNode("x", m_rectNormal.x + m_rectNormal.width * 0.5));
        node->AddChild(wxCreateNode("y", m_rectNormal.y + m_rectNormal.height * 0.5));
    }
    node->AddChild(wxCreateNode("scanBounds", CentredBounds(m_rectScanArea), true));
    node->AddChild(wxCreateNode("hotBounds", CentredBounds(m_rectHotArea), true));
    node->AddChild(wxCreateNode("borderColor", m_clrBorder, true));
    slice.Update(20, true, wxString());
    node->AddChild(wxCreateNode("transparence", 60));
    node->AddChild(wxCreateNode("pan", m_dLinkPan));
    node->AddChild(wxCreateNode("tilt", m_dLinkTilt));
    node->AddChild(wxCreateNode("fov", m_dLinkFov));
    node->AddChild(wxCreateNode("initAngle", m_dRadarAngle));
    node->AddChild(wxCreateNode("correspondPan", m_dLinkPan));
    // Only the bare name is published, without folder or extension: "Lobby.jpg" becomes "Lobby".
    node->AddChild(wxCreateNode("scene", wxFileName(m_strLinkScene).GetName()));
    slice.Update(30, true, wxString());
    node->AddChild(wxCreateNode("raderShape", wxString("Ellipse")));
    // Stays false when no project is open or the linked scene is not in it, and the link's own
    // field of view is then used for the angle.
    bool still = false;
    if (const ProjectContext* project = ProjectContext::Current())
    {
        for (const ProjectContext::SceneRef& scene : project->GetScenes())
        {
            if (scene.m_strName.IsSameAs(m_strLinkScene, false))
            {
                still = scene.m_nType == SCENE_STILL_IMAGE;
                break;
            }
        }
    }
    if (still)
        node->AddChild(wxCreateNode("rangAngle", wxString("90.000")));
    else
        node->AddChild(wxCreateNode("rangAngle", m_dLinkFov));
    if (m_bTransferHint)
        node->AddChild(wxCreateNode("hintTarget", m_strTransferTarget));
    // The folder has to be there before the pictures and the hint are put into it.
    EnsurePublishFolder(ownerFolder);
    ExportPictures(node.get(), slice, ownerFolder);
    ExportHint(node.get(), ownerFolder, ownerTag);
    slice.Update(60, true, wxString());
    for (const char* type : {"SCENE_PAN_CHANGE", "SCENE_FOV_CHANGE", "SCENE_CHANGE"})
        node->AddChild(NewListenElement("SceneViewer", type));
    const ProjectContext* project = ProjectContext::Current();
    // HasPublishSettings is tested before IsMultiLanguage is asked. The call below is the radar's
    // own method, which returns a node, not the project's method of the same name.
    if (project && project->HasPublishSettings() && project->IsMultiLanguage())
        node->AddChild(ExtractZipFiles(ownerFolder));
    slice.Update(100, true, wxString());
    parent->AddChild(node.release());
    return true;
}

void CRadarCtrl::ExportPictures(wxXmlNode* node, CPublishProgressDialog& progress,
                                const wxString& ownerFolder)
{
    const ProjectContext* context = ProjectContext::Current();
    const wxString render = context ? context->GetMainWindowFolder() : wxString();
    const wxString base = render + MakeSafeFileName(m_strName);
    const wxString folderName = LastFolderName(ownerFolder);
    // Colour mode publishes pictures made afresh from the templates, image mode the
    // project's own files.
    auto source = [&](const wxString& path, const char* suffix, int kind) {
        // Image mode passes the project's path through, which may be empty. Colour mode returns a
        // made-up path that always has a suffix, so the pressed and mouse-over states are then
        // never empty.
        if (!m_bColorMode)
            return path;
        const wxString made = base + suffix;
        // With no folder to render in, nothing is drawn, but the name is still returned.
        if (!render.empty())
            SaveToBmp(made, wxString(), kind);
        return made;
    };
    auto place = [&](const wxString& path, const char* key, bool always) {
        // A missing pressed or mouse-over picture still gets its element, left empty; the normal
        // picture is always given a value.
        if (path.empty() && !always)
        {
            node->AddChild(new wxXmlNode(wxXML_ELEMENT_NODE, key));
            return;
        }
        const wxString file = wxFileName(path).GetFullName();
        if (!path.empty() && ProjectContext::Current())
        {
            wxHashMapString copies;
            // Maps the source to its destination in the owner's folder. Only the file name is
            // kept, so "Image/dot.png" lands there as "dot.png", and the node below refers to it
            // by the folder's name and that file name.
            copies[path] = ownerFolder + file;
            if (ProjectContext* project = ProjectContext::Current())
                project->ExtractZipFiles(copies);
        }
        node->AddChild(wxCreateNode(key, folderName + "/" + file));
    };
    place(source(m_strNormalImage, "_Normal.png", 0), "normalImg", true);
    const wxString down = source(m_strDownImage, "_Press.png", 2);
    progress.Update(40, true, wxString());
    place(down, "pressImg", false);
    progress.Update(50, true, wxString());
    place(source(m_strOverImage, "_Over.png", 1), "overImg", false);
}

void CRadarCtrl::ExportHint(wxXmlNode* node, const wxString& ownerFolder,
                            const wxString& ownerTag)
{
    // Cuts the tag at the first "Map": "LobbyMap" gives "Lobby", and a tag without it is used
    // whole.
    const wxString prefix =
        ownerTag.Contains("Map") ? ownerTag.substr(0, ownerTag.find("Map")) : ownerTag;
    // A generated hint goes straight into the tour: nothing in the project folder is made
    // or deleted for it, so a user's picture at the same name stays.
    AddOwnerHint(node, m_tooltip, HINT_FOLDER + MakeSafeFileName(m_strName) + "_hint.png",
                 ownerFolder, prefix,
                 [this](const wxString& path) { return SaveToBmp(path, m_tooltip.m_strHint, 3); });
}
