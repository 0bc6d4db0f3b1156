/*
 * Holds a video with its poster and optional player bar, previews it in the editor, and publishes
 * it as a player node with its files. The bar depends on a fixed order: LoadRes fills m_imgBuiltIn
 * with untinted artwork and empties m_bmpBar, then SetTrackColor and SetSlideColor tint that
 * artwork into m_bmpBar. Drawing, reading and exporting call EnsureBarPictures first, so a widget
 * copied without its pictures makes them when they are needed. SetVideoFile ties the file to the
 * rectangle and total time, with m_rcSaved holding the rectangle to return to. Export writes the
 * node, packs the pictures and, for one kind of output, converts the video.
 */
#include "widgets/CMediaVideoCtrl.h"

#include "model/ModelReading.h"
#include "model/ProjectContext.h"
#include "model/XmlNode.h"
#include "prefs/ArchiveUtilities.h"
#include "publish/CFLVFile.h"
#include "publish/CPublishProgressDialog.h"
#include "widgets/MediaExport.h"
#include "widgets/PictureStaging.h"
#include "widgets/WidgetExport.h"
#include "widgets/WidgetReading.h"

#include <wx/dc.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/utils.h>
#include <wx/xml/xml.h>

#include <algorithm>

#include "widgets/xpm/MiniSlide0.xpm"
#include "widgets/xpm/MiniSlide1.xpm"
#include "widgets/xpm/MiniTrack1_0.xpm"
#include "widgets/xpm/MiniTrack1_1.xpm"
#include "widgets/xpm/MiniTrack2_0.xpm"
#include "widgets/xpm/MiniTrack2_1.xpm"
#include "widgets/xpm/MiniTrack3_0.xpm"
#include "widgets/xpm/MiniTrack3_1.xpm"
#include "widgets/xpm/Progress1.xpm"
#include "widgets/xpm/trackBgLeft0.xpm"
#include "widgets/xpm/trackBgLeft1.xpm"
#include "widgets/xpm/trackBgMiddle0.xpm"
#include "widgets/xpm/trackBgMiddle1.xpm"
#include "widgets/xpm/trackBgRight0.xpm"
#include "widgets/xpm/trackBgRight1.xpm"
#include "widgets/xpm/trackButtonPause0.xpm"
#include "widgets/xpm/trackButtonPause1.xpm"
#include "widgets/xpm/trackButtonPlay0.xpm"
#include "widgets/xpm/trackButtonPlay1.xpm"
#include "widgets/xpm/trackButtonStop0.xpm"
#include "widgets/xpm/trackButtonStop1.xpm"

wxIMPLEMENT_DYNAMIC_CLASS(CMediaVideoCtrl, wxDialog);

int CMediaVideoCtrl::m_nCount = 0;

namespace
{
// Base and overlay of each tinted picture but the progress piece, in BarPicture order;
// the progress piece is the last built-in picture and has no overlay.
const char* const* const BUILT_IN[CMediaVideoCtrl::BUILT_IN_COUNT] = {
    trackBgLeft0_xpm,       trackBgLeft1_xpm,       trackBgMiddle0_xpm, trackBgMiddle1_xpm,
    trackBgRight0_xpm,      trackBgRight1_xpm,      trackButtonPause0_xpm,
    trackButtonPause1_xpm,  trackButtonPlay0_xpm,   trackButtonPlay1_xpm,
    trackButtonStop0_xpm,   trackButtonStop1_xpm,   MiniTrack1_0_xpm,   MiniTrack1_1_xpm,
    MiniTrack2_0_xpm,       MiniTrack2_1_xpm,       MiniTrack3_0_xpm,   MiniTrack3_1_xpm,
    MiniSlide0_xpm,         MiniSlide1_xpm,         Progress1_xpm};
// Pictures 0 to 9 take two sources each, 2 * i and 2 * i + 1, which uses indexes 0 to 19. The
// progress piece is picture 10 but has one source, index 20, so the pair formula must not be used
// for it: its overlay would be index 21, past the end.
const int PROGRESS_SOURCE = CMediaVideoCtrl::BUILT_IN_COUNT - 1;

// Lays `piece` side by side over the rectangle, cut at its right and bottom edges.
void Tile(wxImage& into, const wxImage& piece, const wxRect& area)
{
    // A piece of zero width would never advance x, and the loop would not end.
    if (!piece.IsOk() || piece.GetWidth() <= 0)
        return;
    // GetRight() is the last column inside the area, hence the + 1. With a piece 4 wide and an
    // area from x = 2 that is 10 wide, the copies start at 2, 6 and 10, and the last is cut to 2
    // columns. Nothing is repeated downwards, and an area of no width draws nothing.
    for (int x = area.x; x < area.GetRight() + 1; x += piece.GetWidth())
        PasteBlock(into, piece,
                   wxRect(0, 0, std::min(piece.GetWidth(), area.GetRight() + 1 - x), area.height),
                   wxPoint(x, area.y));
}

wxImage ImageOf(const wxBitmap& bitmap)
{
    return bitmap.IsOk() ? bitmap.ConvertToImage() : wxImage();
}

void Put(wxImage& into, const wxBitmap& piece, int x, int y)
{
    // A picture that has not been made yet is passed over, so a bar can be composed with pieces
    // absent.
    const wxImage image = ImageOf(piece);
    if (image.IsOk())
        PasteBlock(into, image, wxRect(0, 0, image.GetWidth(), image.GetHeight()), wxPoint(x, y));
}
} // namespace

CMediaVideoCtrl::CMediaVideoCtrl()
    : m_bAutoPlay(false),
      m_bLoop(false),
      m_nStyle(0),
      m_clrTrack(*wxBLACK),
      m_clrSlider(*wxBLACK),
      m_bOnline(false),
      m_fTotalTime(0)
{
    // No bar pictures are made here; they wait for Initialize, Read or the first use through
    // EnsureBarPictures.
    SetUpKind(WIDGET_VIDEO, "Video", wxSize(100, 100));
    m_rcSaved = m_rectNormal;
}

CMediaVideoCtrl::CMediaVideoCtrl(const CMediaVideoCtrl& other) : CMediaVideoCtrl()
{
    // Whether the copy gets its own pictures and reads its files depends on the source's m_bPaste;
    // assignment does both regardless.
    Initialize(other, other.m_bPaste);
}

CMediaVideoCtrl& CMediaVideoCtrl::operator=(const CMediaVideoCtrl& other)
{
    if (this != &other)
        Initialize(other, true);
    return *this;
}

void CMediaVideoCtrl::Initialize(const CMediaVideoCtrl& other, bool withResources)
{
    CopyKindAndPlace(other);
    m_rcSaved = other.m_rcSaved;
    m_clrBg = other.m_clrBg;
    // The time is copied before the path is set: without resources SetVideoFile returns before
    // reading the file, and this value stands. With them, a newly read file replaces it.
    m_fTotalTime = other.m_fTotalTime;
    SetVideoFile(other.m_strVideoFile, withResources, true);
    m_bAutoPlay = other.m_bAutoPlay;
    m_bLoop = other.m_bLoop;
    SetInitImage(other.m_strInitImage, withResources);
    m_nStyle = other.m_nStyle;
    m_bOnline = other.m_bOnline;
    m_nAnchor = other.m_nAnchor;
    CopyPerspective(other);
    if (!withResources)
    {
        // The light copy stores the colours directly, because the setters would tint artwork that
        // has not been loaded. EnsureBarPictures later makes the pictures from these two values.
        m_clrTrack = other.m_clrTrack;
        m_clrSlider = other.m_clrSlider;
        return;
    }
    UnLoadRes();
    // The artwork must be in place before the two colour setters, which read it to make the
    // pictures.
    LoadRes();
    SetTrackColor(other.m_clrTrack);
    SetSlideColor(other.m_clrSlider);
}

bool CMediaVideoCtrl::operator==(const CMediaVideoCtrl& other) const
{
    // What is derived from the compared values, such as the total time, the poster bitmap and the
    // bar pictures, is not compared.
    return m_rectNormal == other.m_rectNormal && m_strName == other.m_strName &&
           m_clrBg == other.m_clrBg && m_strVideoFile == other.m_strVideoFile &&
           m_bAutoPlay == other.m_bAutoPlay && m_bLoop == other.m_bLoop &&
           m_strInitImage == other.m_strInitImage && m_nStyle == other.m_nStyle &&
           m_clrTrack == other.m_clrTrack && m_clrSlider == other.m_clrSlider &&
           m_nAnchor == other.m_nAnchor && m_bCanPersp == other.m_bCanPersp &&
           m_bOnline == other.m_bOnline;
}

std::unique_ptr<CWidget> CMediaVideoCtrl::Clone() const
{
    return std::make_unique<CMediaVideoCtrl>(*this);
}

void CMediaVideoCtrl::Initialize(const wxPoint& point)
{
    PlaceAndCount(point, m_nCount, "Video");
    // The fallback is taken again after placing, so that clearing the video returns the widget to
    // where it was put and not to the constructor's rectangle.
    m_rcSaved = m_rectNormal;
    LoadRes();
    SetTrackColor(m_clrTrack);
    SetSlideColor(m_clrSlider);
}

void CMediaVideoCtrl::SetVideoFile(const wxString& path, bool read, bool resize)
{
    // Setting the same path again does nothing, so a file that changed on disk under the same name
    // is not read anew.
    if (path == m_strVideoFile)
        return;
    // The path is stored before any of the early returns, so it holds even when the file is not
    // read or cannot be.
    m_strVideoFile = path;
    if (m_bOnline || !read)
        return;
    if (path.empty())
    {
        SetNormalWidgetRect(m_rcSaved);
        return;
    }
    const wxString project = ProjectFolder();
    if (project.empty())
        return;
    CFLVFile video;
    bool ok;
    {
        // A video that cannot be read is no message: it only has no known time.
        wxBusyCursor busy;
        wxLogNull quiet;
        ok = video.ReadFLVFile(project + path, true);
    }
    if (ok && resize)
    {
        // The rectangle is saved before the video's size replaces it. A widget of 100 x 100 given
        // a 320 x 240 video becomes 320 x 240 and saves 100 x 100, which an empty path then
        // restores. The top-left corner stays where it is.
        m_rcSaved = m_rectNormal;
        SetNormalWidgetRect(wxRect(m_rectNormal.x, m_rectNormal.y, video.m_width, video.m_height));
    }
    // An unreadable video leaves the rectangle alone but sets the time to 0, so the previous
    // video's time does not linger.
    m_fTotalTime = ok ? video.GetTotalTime() : 0;
}

void CMediaVideoCtrl::SetInitImage(const wxString& path, bool load)
{
    if (path == m_strInitImage)
        return;
    // Without `load`, or without a current project, only the path changes and the bitmap stays as
    // it was. Draw shows the name for as long as there is no valid bitmap.
    m_strInitImage = path;
    if (load && ProjectContext::Current())
        m_bmpInitImage = ProjectContext::Current()->GetBitmap(path);
}

void CMediaVideoCtrl::SetTrackColor(const wxColour& colour)
{
    m_clrTrack = colour;
    MakeTrackImage(colour);
}

void CMediaVideoCtrl::SetSlideColor(const wxColour& colour)
{
    m_clrSlider = colour;
    MakeSliderImage(colour);
}

void CMediaVideoCtrl::LoadRes()
{
    for (int i = 0; i < BUILT_IN_COUNT; ++i)
    {
        // The artwork's see-through pixels come as a mask; tinting reads alpha.
        m_imgBuiltIn[i] = wxImage(BUILT_IN[i]);
        // InitAlpha turns the mask into transparent pixels, and may only be called on an image
        // that has no alpha yet.
        if (!m_imgBuiltIn[i].HasAlpha())
            m_imgBuiltIn[i].InitAlpha();
    }
    // The old tinted pictures are dropped with the reload, so HasBarPictures is false until both
    // SetTrackColor and SetSlideColor have run.
    for (wxBitmap& bitmap : m_bmpBar)
        bitmap = wxBitmap();
}

void CMediaVideoCtrl::UnLoadRes()
{
    for (wxImage& image : m_imgBuiltIn)
        image = wxImage();
    for (wxBitmap& bitmap : m_bmpBar)
        bitmap = wxBitmap();
}

void CMediaVideoCtrl::MakeTrackImage(const wxColour& colour)
{
    // Covers pictures 0 to 8, the track, buttons and mini track, each from its base and overlay.
    // BAR_MINI_MIDDLE, for example, is 7 and uses sources 14 and 15. The loop relies on the order
    // of BarPicture, so a new value must keep step with BUILT_IN.
    for (int i = BAR_TRACK_LEFT; i <= BAR_MINI_RIGHT; ++i)
        m_bmpBar[i] = ComputeImage(colour, &m_imgBuiltIn[2 * i], &m_imgBuiltIn[2 * i + 1]);
}

void CMediaVideoCtrl::MakeSliderImage(const wxColour& colour)
{
    m_bmpBar[BAR_SLIDER] =
        ComputeImage(colour, &m_imgBuiltIn[2 * BAR_SLIDER], &m_imgBuiltIn[2 * BAR_SLIDER + 1]);
    // The progress piece takes the slider's colour, though it lies on the track, and has no
    // overlay to pass.
    m_bmpBar[BAR_PROGRESS] = ComputeImage(colour, &m_imgBuiltIn[PROGRESS_SOURCE], nullptr);
}

bool CMediaVideoCtrl::HasBarPictures() const
{
    // One missing picture is enough for false, and EnsureBarPictures then makes the whole set
    // again.
    return std::all_of(std::begin(m_bmpBar), std::end(m_bmpBar),
                       [](const wxBitmap& bitmap) { return bitmap.IsOk(); });
}

void CMediaVideoCtrl::EnsureBarPictures()
{
    if (HasBarPictures())
        return;
    LoadRes();
    SetTrackColor(m_clrTrack);
    SetSlideColor(m_clrSlider);
}

// Drawing.

wxImage CMediaVideoCtrl::ComposeBar(int width, int height) const
{
    wxImage bar = TransparentImage(width, height);
    // xr is where the right cap starts and e where the mini track's right end starts. For a width
    // of 300 they are 297 and 290. The lower limits keep the tiled widths positive in a narrow
    // widget: e is at least 89, so the mini track's middle is at least 15 wide.
    const int xr = std::max(width - 3, 2);
    const int e = std::max(width - 10, 89);
    // The middle goes down first, so the two caps are laid over its ends.
    Tile(bar, ImageOf(m_bmpBar[BAR_TRACK_MIDDLE]), wxRect(2, 0, xr - 2, BAR_HEIGHT));
    Put(bar, m_bmpBar[BAR_TRACK_LEFT], 0, 0);
    Put(bar, m_bmpBar[BAR_TRACK_RIGHT], xr, 0);
    Put(bar, m_bmpBar[BAR_MINI_LEFT], 73, 5);
    Put(bar, m_bmpBar[BAR_MINI_RIGHT], e, 5);
    Tile(bar, ImageOf(m_bmpBar[BAR_MINI_MIDDLE]), wxRect(74, 5, e - 74, 8));
    // The preview shows playback about half way. With e = 290 the progress piece runs from 73 for
    // 122 pixels, up to 195, and the slider is put at 182. The slider has to come after it to lie
    // on top.
    Tile(bar, ImageOf(m_bmpBar[BAR_PROGRESS]), wxRect(73, 6, (e - 74) / 2 + 14, 6));
    Put(bar, m_bmpBar[BAR_SLIDER], (e - 74) / 2 + 74, 5);
    // The pause picture has no place in this preview; it is only exported.
    Put(bar, m_bmpBar[BAR_PLAY], 8, 2);
    Put(bar, m_bmpBar[BAR_STOP], 34, 2);
    return bar;
}

void CMediaVideoCtrl::DrawControl(wxDC& dc, const wxRect& rect)
{
    const int width = m_rectNormal.width;
    // In a widget lower than the bar only the upper rows are composed. An empty size returns
    // before an image of no size is asked for.
    const int height = std::min(m_rectNormal.height, BAR_HEIGHT);
    if (width <= 0 || height <= 0)
        return;
    EnsureBarPictures();
    dc.DrawBitmap(wxBitmap(ComposeBar(width, height)), rect.x, rect.y, true);
}

void CMediaVideoCtrl::Draw(wxDC& dc)
{
    const wxRect& r = m_rect;
    // The clip cuts a poster larger than the widget: one 400 wide in a rectangle of 300 starts 50
    // pixels left of it.
    dc.SetClippingRegion(r);
    dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_DOT));
    if (m_clrBg.IsOk() && m_clrBg.Alpha() != 0)
        dc.SetBrush(wxBrush(m_clrBg, wxBRUSHSTYLE_SOLID));
    else
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(r);
    if (m_bCanPersp)
        dc.DrawPolygon(4, m_ptPersp, 0, 0, wxODDEVEN_RULE);
    if (!m_strInitImage.empty() && m_bmpInitImage.IsOk())
        dc.DrawBitmap(m_bmpInitImage, r.x + (r.width - m_bmpInitImage.GetWidth()) / 2,
                      r.y + (r.height - m_bmpInitImage.GetHeight()) / 2, true);
    else
        DrawCentredName(dc, *this);
    // At zoom 1 a rectangle from y = 20 with height 240 puts the bar at y = 241. Its 18 rows end
    // at 258, which leaves the frame's bottom row, 259, visible.
    if (m_nStyle == 1)
        DrawControl(dc, wxRect(r.x,
                               static_cast<int>(r.y + r.height - 1 - BAR_HEIGHT * m_fZoom),
                               r.width, r.height));
    // The brush and pen are taken out of the device context and the clip is removed, so that
    // neither affects what is drawn next with it.
    dc.SetBrush(wxNullBrush);
    dc.SetPen(wxNullPen);
    dc.DestroyClippingRegion();
}

void CMediaVideoCtrl::Optimize(wxArrayString& files)
{
    files.Add(m_strVideoFile);
    files.Add(m_strInitImage);
}

// Project element.

bool CMediaVideoCtrl::Write(wxXmlNode* parent)
{
    if (!parent)
        return false;
    wxXmlNode* node = NewProjectElement("MediaVideo", *this);
    node->AddChild(wxCreateNode("BgColor", m_clrBg, true));
    node->AddChild(wxCreateNode("VideoFile", m_strVideoFile));
    node->AddChild(wxCreateNode("IsAutoPlay", m_bAutoPlay));
    node->AddChild(wxCreateNode("IsLoop", m_bLoop));
    node->AddChild(wxCreateNode("InitImage", m_strInitImage));
    // Any style but 1 is stored as "None". Read does the reverse: every text but "None" becomes 1.
    node->AddChild(wxCreateNode("Style", wxString(m_nStyle == 1 ? "Standard" : "None")));
    // The track colour is written before the slider colour because Read makes the bar pictures
    // when it meets the latter, from both colours.
    node->AddChild(wxCreateNode("TrackColor", m_clrTrack, true));
    node->AddChild(wxCreateNode("SliderColor", m_clrSlider, true));
    node->AddChild(wxCreateNode("UsOnline", m_bOnline));
    AddPerspective(node, *this);
    AddActionsAndAnchor(node, *this);
    parent->AddChild(node);
    return true;
}

bool CMediaVideoCtrl::Read(const wxXmlNode* node)
{
    const auto property = [this](wxXmlNode* child, const wxString& name) {
        if (ReadPerspective(*this, child, name) || ReadActionsAndAnchor(*this, child, name))
            return;
        if (name == L"BgColor")
            ReadFillColour(child, m_clrBg);
        else if (name == L"TrackColor")
            wxParseNode(child, m_clrTrack, *wxWHITE);
        else if (name == L"SliderColor")
        {
            // The pictures are made here once for both colours; a TrackColor element by itself
            // only stores its value.
            wxParseNode(child, m_clrSlider, *wxWHITE);
            LoadRes();
            SetTrackColor(m_clrTrack);
            SetSlideColor(m_clrSlider);
        }
        else if (name == L"VideoFile")
            SetVideoFile(child->GetNodeContent(), true, false);
        else if (name == L"InitImage")
            SetInitImage(child->GetNodeContent(), true);
        else if (name == L"Style")
            m_nStyle = child->GetNodeContent() == L"None" ? 0 : 1;
        else if (name == L"IsAutoPlay")
            wxParseNode(child, m_bAutoPlay, true);
        else if (name == L"IsLoop")
            wxParseNode(child, m_bLoop, true);
        else if (name == L"UsOnline")
            wxParseNode(child, m_bOnline, true);
    };
    if (!ReadWidgetElement(*this, node, property, &m_rcSaved))
        return false;
    // An element without a slider colour gets its pictures from the colours it has.
    EnsureBarPictures();
    return true;
}

// Player node.

// False when a conversion for the single-file output was due and failed.
bool CMediaVideoCtrl::Export(wxXmlNode* parent, CPublishProgressDialog* progress,
                             wxString ownerFolder, const wxString& passOn,
                             const wxString& ownerTag, const wxSize& ownerSize,
                             SceneType sceneType)
{
    CPublishProgressDialog slice(progress, 0, 100);
    slice.Update(10, true, wxString());
    std::unique_ptr<wxXmlNode> node(NewPlayerElement("QMVideo"));
    slice.Update(20, true, wxString());
    AddPlayerHead(node.get(), *this);
    const ProjectContext* project = ProjectContext::Current();
    // Without a project the unfinished node is freed and nothing is added to the parent. The
    // result is still true, since false is kept for a failed conversion.
    if (!project)
        return true;
    const bool onScene = ownerTag.Contains("Scene");
    if (onScene)
        node->AddChild(SceneBounds(*this, ownerTag, ownerSize, sceneType));
    else
        AddPlayerBounds(node.get(), *this);
    slice.Update(30, true, wxString());
    node->AddChild(wxCreateNode("location", PlayerLocation(m_nAnchor)));
    node->AddChild(wxCreateNode("isInitShow", true));
    const wxString videoName = wxFileName(m_strVideoFile).GetFullName();
    node->AddChild(wxCreateNode("path", m_bOnline ? m_strVideoFile + ".........."
                                                  : "resources/" + videoName));
    node->AddChild(wxCreateNode("loop", m_bLoop));
    node->AddChild(wxCreateNode("skintype", static_cast<int>(m_nStyle)));
    node->AddChild(wxCreateNode("bgColor", m_clrBg, true));

    // On a scene the files go to the tour's own resources, three levels up.
    const wxString base = onScene ? TourFolderOf(ownerFolder) + "/" : ownerFolder;
    if (!m_strInitImage.empty())
    {
        const wxString posterName = wxFileName(m_strInitImage).GetFullName();
        const wxString target = base + "resources/" + posterName;
        // The order matters: the archive is filled from the copied file, so the copy comes first
        // and the removal last. A window's poster is left only in the archive, under the same
        // "resources/" name that waitImg gives; a scene's also stays as a loose file.
        CopyToResources(base, m_strInitImage, posterName);
        slice.Update(50, true, wxString());
        wxHashMapString entries;
        entries["resources/" + posterName] = target;
        ArchiveUtilities::AddFilesToZip(entries, base + "resources_" + passOn + ".zip", 0);
        slice.Update(60, true, wxString());
        node->AddChild(wxCreateNode("waitImg", "resources/" + posterName));
        if (!onScene)
            wxRemoveFile(target);
        slice.Update(70, true, wxString());
    }
    if (m_nStyle == 1)
        ExportVideoCtrlImg(node.get(), &slice, ownerFolder, passOn, ownerTag, ownerSize, sceneType);
    node->AddChild(wxCreateNode("showTime", false));
    node->AddChild(wxCreateNode("timeColor", m_clrSlider, true));
    node->AddChild(wxCreateNode("overAction", wxString()));
    ExportBehaviors(*this, node.get(), &slice, ownerFolder, passOn, ownerTag, ownerSize,
                    sceneType);
    node->AddChild(wxCreateNode("autoPlay", m_bAutoPlay));
    node->AddChild(wxCreateNode("totalTime", static_cast<double>(m_fTotalTime)));
    node->AddChild(wxCreateNode("editedPoints", m_bCanPersp));
    node->AddChild(wxCreateNode("inScene", onScene));
    node->AddChild(ExportPoints(m_ptPersp, sceneType, ownerSize.x, ownerSize.y));

    bool converted = true;
    if (!m_strVideoFile.empty())
    {
        // The converter works on the published copy, so copying comes first. Unlike the poster,
        // the video is not archived or removed here.
        CopyToResources(base, m_strVideoFile, videoName);
        if (project->IsPublishFlashVR_EXE() && !project->IsPreview())
            converted = ConvertVideo(base + "resources/" + videoName);
    }
    // The node is added even when the conversion failed; only the return value tells the caller.
    parent->AddChild(node.release());
    return converted;
}

bool CMediaVideoCtrl::ConvertVideo(const wxString& copiedVideo)
{
    ProjectContext* project = ProjectContext::Current();
    // A missing project gives an empty folder name and so ends in the same message as a missing
    // scratch folder.
    wxString scratch = project ? project->GetPublishScratchDir() : wxString();
    wxString problem;
    if (scratch.empty() || !wxDirExists(scratch))
        problem = wxString::Format(
            _("The video %s cannot be converted: this publish has no scratch folder."),
            m_strVideoFile);
    else
    {
        // Last() needs a string that is not empty, which the test above has made sure of.
        if (!wxFileName::IsPathSeparator(scratch.Last()))
            scratch += "/";
        // The converter returns the text of its problem, empty on success. A copy
        // "out/resources/clip.flv" becomes "clip.swf" in the scratch folder, and the project's own
        // path is passed along too.
        problem = RunVideoConverter(
            copiedVideo, scratch + wxFileName(copiedVideo).GetName() + ".swf", m_strVideoFile);
    }
    if (problem.empty())
        return true;
    // The tour lacks the movie: the user hears of it when the publish ends.
    wxLogError("%s", problem);
    if (project)
        project->AddPublishWarning(problem);
    return false;
}

void CMediaVideoCtrl::ExportVideoCtrlImg(wxXmlNode* node, CPublishProgressDialog*,
                                         const wxString& ownerFolder, const wxString& passOn,
                                         const wxString& ownerTag, const wxSize&, SceneType)
{
    EnsureBarPictures();
    const bool onScene = ownerTag.Contains("Scene");
    const wxString name = MakeSafeFileName(m_strName);
    const int width = std::max(m_rectNormal.width, 1);
    // Both widths are held at 1 or more so that the images have a valid size. A widget 300 wide
    // gets strips of 219; one 81 wide or less gets strips of a single transparent column, and the
    // tiling below is passed over.
    const int strip = std::max(m_rectNormal.width - 81, 1);

    wxImage background = TransparentImage(width, BAR_HEIGHT);
    const int xr = std::max(m_rectNormal.width - 3, 2);
    Put(background, m_bmpBar[BAR_TRACK_LEFT], 0, 0);
    Put(background, m_bmpBar[BAR_TRACK_RIGHT], xr, 0);
    Tile(background, ImageOf(m_bmpBar[BAR_TRACK_MIDDLE]), wxRect(2, 0, xr - 2, BAR_HEIGHT));
    wxImage scrolled = TransparentImage(strip, 6);
    wxImage scrollBg = TransparentImage(strip, 6);
    if (m_rectNormal.width > 81)
    {
        Tile(scrolled, ImageOf(m_bmpBar[BAR_PROGRESS]), wxRect(0, 0, strip, 6));
        Tile(scrollBg, ImageOf(m_bmpBar[BAR_MINI_MIDDLE]), wxRect(0, 0, strip, 6));
    }
    // Each row joins the node's child name, the file prefix and the picture. The loop below adds
    // the children in this order, and the prefixes keep the seven files of one widget apart.
    const struct
    {
        const char* key;
        const char* prefix;
        wxImage picture;
    } pictures[] = {{"bgImg", "mv_bg_", background},
                    {"scrolledImg", "mv_scrlledbg_", scrolled},
                    {"scrollBgImg", "mv_siderbg_", scrollBg},
                    {"barImg", "mv_bar_", ImageOf(m_bmpBar[BAR_SLIDER])},
                    {"stopBtnImg", "mv_stopbg_", ImageOf(m_bmpBar[BAR_STOP])},
                    {"playBtnImg", "mv_playbg_", ImageOf(m_bmpBar[BAR_PLAY])},
                    {"pauseBtnImg", "mv_pausebg_", ImageOf(m_bmpBar[BAR_PAUSE])}};
    // Takes the last five characters off the tag: "HallScene" gives "Hall", and the background is
    // then named "Hall/mv_bg_Video1.jpg" for a widget called "Video1". A shorter tag gives an
    // empty string rather than a negative length.
    const wxString sceneFolder = ownerTag.Left(ownerTag.length() >= 5 ? ownerTag.length() - 5 : 0);
    if (!onScene)
        EnsurePublishFolder(ownerFolder + "resources/");
    for (const auto& picture : pictures)
    {
        const wxString file = wxString(picture.prefix) + name + ".jpg";
        if (onScene)
        {
            // A scene's pictures stay as loose files in its own folder, and the node names them
            // relative to the folder above.
            SaveJpeg(picture.picture, ownerFolder + file);
            node->AddChild(wxCreateNode(picture.key, sceneFolder + "/" + file));
            continue;
        }
        const wxString saved = ownerFolder + "resources/" + file;
        SaveJpeg(picture.picture, saved);
        wxHashMapString entries;
        // The name inside the archive must equal the one in the node, here "images/" and the file.
        // The JPEG in "resources/" is only a stopover and is removed once it has been added to the
        // archive.
        entries["images/" + file] = saved;
        ArchiveUtilities::AddFilesToZip(entries, ownerFolder + "images_" + passOn + ".zip", 0);
        wxRemoveFile(saved);
        node->AddChild(wxCreateNode(picture.key, "images/" + file));
    }
}
