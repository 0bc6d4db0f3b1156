/*
 * Shows the panorama area in the editor, keeps its settings in the project file and publishes it
 * for the player. Setters store a project-relative path first and touch the file only when asked
 * to load, so a copy can carry paths alone. SetRectFullScreen decides between covering the main
 * window and standing free, and runs after construction, copying and placing. Read and Write share
 * one set of element names, while Export writes different names for the player and puts the frame
 * picture and the movie into the output folder.
 */
#include "widgets/CSceneViewerCtrl.h"

#include "model/ModelReading.h"
#include "model/ProjectContext.h"
#include "model/Singleton.h"
#include "model/XmlNode.h"
#include "prefs/Config.h"
#include "prefs/FileUtilities.h"
#include "publish/CPublishProgressDialog.h"
#include "publish/CSWFFile.h"
#include "widgets/ViewerPlacement.h"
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

wxIMPLEMENT_DYNAMIC_CLASS(CSceneViewerCtrl, wxDialog);

namespace
{
// The numbers are kept in m_nStyle, and their order matters: ExportMovie treats each value up to
// STYLE_STANDARD as having no movie.
const int STYLE_NONE = 0;
const int STYLE_STANDARD = 1;
const int STYLE_CUSTOM = 2;

// Gives the text that Read turns back into a number. A value other than 0 or 1 becomes "Custom",
// just as Read takes an unknown text for the custom style.
wxString StyleKey(int style)
{
    if (style == STYLE_NONE)
        return "None";
    return style == STYLE_STANDARD ? "Standard" : "Custom";
}
} // namespace

// Takes the loading look from the preferences, so a new viewer starts with the user's defaults.
// SetRectFullScreen comes last because it works from the rectangle set up before it and may
// replace it.
CSceneViewerCtrl::CSceneViewerCtrl()
    : m_nNormalWidth(400), m_nNormalHeight(300), m_clrBackground(213, 223, 233, 255),
      m_bDiffVisit(false), m_bWidthPercent(false), m_bHeightPercent(false), m_nPercentType(0),
      m_nMovieWidth(0), m_nMovieHeight(0)
{
    SetUpKind(WIDGET_SCENE_VIEWER, "SceneViewer", m_sizeDefault);
    m_rectSaved = m_rectNormal;
    m_nAnchor = 0;
    const SceneViewerSetting& defaults = Singleton<Config>::Get()->SceneViewer;
    m_nStyle = defaults.Style;
    m_bShowPercent = defaults.IsShowPreloaded;
    m_clrLoadingText = defaults.ProgressLoadingTextColor;
    m_clrTrack = defaults.ProgressBarBgColor;
    m_clrBar = defaults.ProgressBarColor;
    m_nBarWidth = defaults.Bar_Width;
    m_nBarHeight = defaults.Bar_Height;
    SetRectFullScreen();
}

// The source's m_bPaste decides whether the picture and movie files are read. Without it the copy
// has both paths and the movie size, but no frame bitmap.
CSceneViewerCtrl::CSceneViewerCtrl(const CSceneViewerCtrl& other) : CSceneViewerCtrl()
{
    Initialize(other, other.m_bPaste);
}

CSceneViewerCtrl& CSceneViewerCtrl::operator=(const CSceneViewerCtrl& other)
{
    if (this != &other)
        Initialize(other, true);
    return *this;
}

// Shared by copying and assignment. The displayed size of `other` becomes the size this viewer
// returns to when it stands free.
void CSceneViewerCtrl::Initialize(const CSceneViewerCtrl& other, bool load)
{
    CopyKindAndPlace(other);
    m_nNormalWidth = other.m_rect.width;
    m_nNormalHeight = other.m_rect.height;
    m_clrBackground = other.m_clrBackground;
    // Has to be set before SetFrameImage, which falls back to this rectangle when the picture does
    // not load.
    m_rectSaved = other.m_rectNormal;
    SetFrameImage(other.m_strMaskImage, load, true);
    m_bDiffVisit = other.m_bDiffVisit;
    m_nAnchor = other.m_nAnchor;
    m_nStyle = other.m_nStyle;
    m_bShowPercent = other.m_bShowPercent;
    m_clrLoadingText = other.m_clrLoadingText;
    m_clrTrack = other.m_clrTrack;
    m_clrBar = other.m_clrBar;
    m_nBarWidth = other.m_nBarWidth;
    m_nBarHeight = other.m_nBarHeight;
    // Copied before SetSWF because that call returns early when `load` is false or the path is
    // unchanged; the size then comes from here.
    m_nMovieWidth = other.m_nMovieWidth;
    m_nMovieHeight = other.m_nMovieHeight;
    SetSWF(other.m_strSWFFile, load);
    m_bWidthPercent = other.m_bWidthPercent;
    m_bHeightPercent = other.m_bHeightPercent;
    m_nPercentType = other.m_nPercentType;
    // Sets both percent flags again from the current placement, so the copied flags last only
    // while the placement is unknown.
    SetRectFullScreen();
}

// Compares the stored settings only. The bitmap and the movie size follow from the two paths, and
// the saved rectangle and the free-standing size are left out, so viewers differing just in those
// count as equal.
bool CSceneViewerCtrl::operator==(const CSceneViewerCtrl& other) const
{
    return m_rectNormal == other.m_rectNormal && m_clrBackground == other.m_clrBackground &&
           m_strMaskImage == other.m_strMaskImage && m_bDiffVisit == other.m_bDiffVisit &&
           m_nAnchor == other.m_nAnchor && m_nStyle == other.m_nStyle &&
           m_bShowPercent == other.m_bShowPercent &&
           m_clrLoadingText == other.m_clrLoadingText && m_clrTrack == other.m_clrTrack &&
           m_clrBar == other.m_clrBar && m_nBarWidth == other.m_nBarWidth &&
           m_nBarHeight == other.m_nBarHeight && m_strSWFFile == other.m_strSWFFile &&
           m_bWidthPercent == other.m_bWidthPercent &&
           m_bHeightPercent == other.m_bHeightPercent && m_nPercentType == other.m_nPercentType;
}

// An unknown placement changes nothing. Full screen sets both percent flags and locks the widget;
// standing free unlocks it, clears the flags and keeps the current x and y with the stored width
// and height.
void CSceneViewerCtrl::SetRectFullScreen()
{
    switch (CurrentViewerPlacement())
    {
    case ViewerPlacement::UNKNOWN: return;
    case ViewerPlacement::FULL_SCREEN:
        SetWidgetRect(MainWindowRect(m_fZoom));
        m_bWidthPercent = m_bHeightPercent = true;
        Lock();
        return;
    case ViewerPlacement::FREE:
        UnLock();
        SetWidgetRect(wxRect(m_rect.x, m_rect.y, m_nNormalWidth, m_nNormalHeight));
        m_bWidthPercent = m_bHeightPercent = false;
        return;
    }
}

// The path is stored even when nothing is loaded. With `resize`, a 640 x 480 picture on a normal
// rectangle of 400 x 300 saves the 400 x 300 one and makes the viewer 640 x 480. If the next
// picture fails to load, the viewer goes back to 400 x 300. Without `resize`, the saved rectangle
// is applied even when the picture loads.
void CSceneViewerCtrl::SetFrameImage(wxString path, bool load, bool resize)
{
    if (path == m_strMaskImage)
        return;
    m_strMaskImage = path;
    if (!load || ProjectFolder().empty())
        return;
    m_bmpMask = ProjectContext::Current()->GetBitmap(path);
    if (m_bmpMask.IsOk() && resize)
    {
        m_rectSaved = m_rectNormal;
        SetNormalWidgetRect(
            wxRect(m_rectNormal.x, m_rectNormal.y, m_bmpMask.GetWidth(), m_bmpMask.GetHeight()));
    }
    else
        SetNormalWidgetRect(m_rectSaved);
}

// The project folder and the path are joined without a separator, so the folder has to end with
// one. The size read here serves DrawLoading, which shows the movie as a blank rectangle.
void CSceneViewerCtrl::SetSWF(wxString path, bool read)
{
    if (path == m_strSWFFile)
        return;
    m_strSWFFile = path;
    const wxString project = ProjectFolder();
    if (!read || project.empty())
        return;
    wxBusyCursor busy;
    CSWFFile movie;
    if (!movie.ReadSwfFile(project + path))
        wxLogMessage("Cannot read the movie %s", path);
    m_nMovieWidth = movie.m_width;
    m_nMovieHeight = movie.m_height;
}

std::unique_ptr<CWidget> CSceneViewerCtrl::Clone() const
{
    return std::make_unique<CSceneViewerCtrl>(*this);
}

// The point holds only while the viewer stands free, since full screen replaces the whole
// rectangle.
void CSceneViewerCtrl::Initialize(const wxPoint& point)
{
    SetWidgetRect(wxRect(point, m_rect.GetSize()));
    SetRectFullScreen();
}

// The clone is returned without a movie from the preferences when none is set, its file does not
// exist or no main window folder is known. A failed copy is logged and still returns the clone.
std::unique_ptr<CWidget> CSceneViewerCtrl::Create(const wxPoint& point)
{
    std::unique_ptr<CWidget> clone = CWidget::Create(point);
    const wxString movie = Singleton<Config>::Get()->SceneViewer.SWFFile;
    auto* viewer = dynamic_cast<CSceneViewerCtrl*>(clone.get());
    const ProjectContext* context = ProjectContext::Current();
    const wxString folder = context ? context->GetMainWindowFolder() : wxString();
    if (movie.empty() || folder.empty() || !viewer || !wxFileExists(movie))
        return clone;
    const wxString name = wxFileName(movie).GetFullName();
    bool copied = false;
    {
        // Silences the log for the copy alone. The block has to end before the failure message
        // below, or that message would be lost too.
        wxLogNull quiet;
        copied = FileUtilities::CopyFile(movie, folder + name, FileUtilities::COPY_REPLACE);
    }
    if (copied)
        viewer->SetSWF("Window/MainWindow/" + name, true);
    else
        wxLogMessage(_("Failed to Copy the file %s"), movie);
    return clone;
}

void CSceneViewerCtrl::Optimize(wxArrayString& files)
{
    files.Add(m_strMaskImage);
    files.Add(m_strSWFFile);
}

// The clipping region keeps a large picture or movie inside the viewer and has to be removed at
// the end, or it would cut off what is drawn next. The loading display comes last so that it lies
// over the frame picture.
void CSceneViewerCtrl::Draw(wxDC& dc)
{
    const int x = m_rect.x, y = m_rect.y, w = m_rect.width, h = m_rect.height;
    dc.SetClippingRegion(m_rect);
    dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_DOT));
    dc.SetBrush(wxBrush(m_clrBackground, wxBRUSHSTYLE_SOLID));
    dc.DrawRectangle(x, y, w, h);
    if (!m_strMaskImage.empty() && m_bmpMask.IsOk())
        dc.DrawBitmap(m_bmpMask, x, y, true);
    else
    {
        dc.SetFont(m_fontCaption);
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        dc.SetTextForeground(*wxBLACK);
        const wxString label = GetWidgetTypeName();
        wxCoord tw = 0, th = 0;
        dc.GetTextExtent(label, &tw, &th);
        dc.DrawText(label, x + std::max(0, (w - tw) / 2), y);
    }
    DrawLoading(dc);
    dc.SetBrush(wxNullBrush);
    dc.SetPen(wxNullPen);
    dc.DestroyClippingRegion();
}

// Expects the dotted black pen that Draw selected, which outlines the track.
void CSceneViewerCtrl::DrawLoading(wxDC& dc) const
{
    const int x = m_rect.x, y = m_rect.y, w = m_rect.width, h = m_rect.height;
    if (m_nStyle == STYLE_STANDARD)
    {
        const wxString sample = "Loading 100%";
        wxCoord tw = 0, th = 0;
        dc.GetTextExtent(sample, &tw, &th);
        // Text and bar are centred as one block. In a 400 x 300 viewer with text of 80 x 16 and a
        // bar of 200 x 10, bx is 100 and by is 137, so the bar starts at 153. The text height
        // counts even when the text is hidden, so the bar does not move.
        const int bx = std::max(0, (w - std::max<int>(tw, m_nBarWidth)) / 2);
        const int by = std::max(0, (h - th - m_nBarHeight) / 2);
        dc.SetTextForeground(m_clrLoadingText);
        if (m_bShowPercent)
            dc.DrawText(sample, x + bx, y + by);
        dc.SetBrush(wxBrush(m_clrTrack, wxBRUSHSTYLE_SOLID));
        dc.DrawRectangle(x + bx, y + by + th, m_nBarWidth, m_nBarHeight);
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(m_clrBar, wxBRUSHSTYLE_SOLID));
        // Shows the bar about half full, one pixel inside the track so that the outline stays
        // visible: a bar of 200 x 10 is filled by 98 x 8.
        dc.DrawRectangle(x + bx + 1, y + by + th + 1, m_nBarWidth / 2 - 2, m_nBarHeight - 2);
    }
    else if (m_nStyle == STYLE_CUSTOM && !m_strSWFFile.empty() &&
             (m_nMovieWidth != 0 || m_nMovieHeight != 0))
    {
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.DrawRectangle(x + std::max(0, (w - m_nMovieWidth) / 2),
                         y + std::max(0, (h - m_nMovieHeight) / 2), m_nMovieWidth,
                         m_nMovieHeight);
    }
}

bool CSceneViewerCtrl::Read(const wxXmlNode* node)
{
    const auto property = [this](wxXmlNode* child, const wxString& name) {
        if (name == L"MaskImage")
        {
            const wxString path = child->GetNodeContent();
            // An empty path is skipped and leaves the present picture. Resizing is off so that the
            // picture's size does not override the rectangle of the project.
            if (!path.empty())
                SetFrameImage(path, true, false);
        }
        else if (name == L"BgColor")
            m_clrBackground = ReadColour(child);
        else if (name == L"Style")
        {
            const wxString style = child->GetNodeContent();
            m_nStyle = style == L"None" ? STYLE_NONE
                       : style == L"Standard" ? STYLE_STANDARD
                                              : STYLE_CUSTOM;
        }
        else if (name == L"LoadingTextColor")
            m_clrLoadingText = ReadColour(child);
        else if (name == L"TrackColor")
            m_clrTrack = ReadColour(child);
        else if (name == L"BarColor")
            m_clrBar = ReadColour(child);
        else if (name == L"SWFFile")
        {
            const wxString path = child->GetNodeContent();
            if (!path.empty())
                SetSWF(path, true);
        }
        else if (name == L"Bar_Width")
            m_nBarWidth = ReadInt(child);
        else if (name == L"Bar_Height")
            m_nBarHeight = ReadInt(child);
        else if (name == L"IsShowPerLoaded")
            m_bShowPercent = ReadBool(child);
        else if (name == L"IsDiffVisit")
            m_bDiffVisit = ReadBool(child);
        else if (name == L"Anchor")
            m_nAnchor = ReadInt(child);
        else if (name == L"IsWidthUsePercent")
            m_bWidthPercent = ReadBool(child);
        else if (name == L"IsHeightUsePercent")
            m_bHeightPercent = ReadBool(child);
        else if (name == L"ProgressType")
            m_nPercentType = ReadInt(child);
    };
    return ReadWidgetElement(*this, node, property, &m_rectSaved);
}

bool CSceneViewerCtrl::Write(wxXmlNode* parent)
{
    // Element names have to match those tested in Read. The movie size is not written, as SetSWF
    // reads it from the movie again.
    wxXmlNode* node = NewProjectElement("SceneViewer", *this);
    node->AddChild(wxCreateNode("MaskImage", m_strMaskImage));
    node->AddChild(wxCreateNode("BgColor", m_clrBackground, false));
    node->AddChild(wxCreateNode("Style", StyleKey(m_nStyle)));
    node->AddChild(wxCreateNode("LoadingTextColor", m_clrLoadingText, false));
    node->AddChild(wxCreateNode("TrackColor", m_clrTrack, false));
    node->AddChild(wxCreateNode("BarColor", m_clrBar, false));
    node->AddChild(wxCreateNode("SWFFile", m_strSWFFile));
    node->AddChild(wxCreateNode("Bar_Width", m_nBarWidth));
    node->AddChild(wxCreateNode("Bar_Height", m_nBarHeight));
    node->AddChild(wxCreateNode("IsShowPerLoaded", m_bShowPercent));
    node->AddChild(wxCreateNode("IsDiffVisit", m_bDiffVisit));
    node->AddChild(wxCreateNode("Anchor", m_nAnchor));
    node->AddChild(wxCreateNode("IsWidthUsePercent", m_bWidthPercent));
    node->AddChild(wxCreateNode("IsHeightUsePercent", m_bHeightPercent));
    node->AddChild(wxCreateNode("ProgressType", m_nPercentType));
    parent->AddChild(node);
    return true;
}

bool CSceneViewerCtrl::Export(wxXmlNode* parent, CPublishProgressDialog* progress,
                              wxString outFolder, const wxString& tourName,
                              const wxString& ownerName, const wxSize&, SceneType)
{
    CPublishProgressDialog slice(progress, 0, 100);
    slice.Update(10, true, wxString());
    // The smart pointer owns the element until it is released to `parent` at the end.
    std::unique_ptr<wxXmlNode> element(NewPlayerElement("QMSceneViewer"));
    slice.Update(20, true, wxString());
    element->AddChild(wxCreateNode("name", wxString("SceneViewer")));
    slice.Update(30, true, wxString());
    element->AddChild(wxCreateNode("alpha", m_nAlpha));
    element->AddChild(wxCreateNode("zOrder", m_nPriority));
    element->AddChild(wxCreateNode("location", PlayerLocation(m_nAnchor)));
    slice.Update(40, true, wxString());
    AddPlayerBounds(element.get(), *this);
    element->AddChild(wxCreateNode("bgColor", m_clrBackground, true));
    if (m_strMaskImage.empty())
        element->AddChild(wxCreateNode("MaskImage", wxString()));
    else if (wxXmlNode* mask = ExportMask(outFolder, tourName, ownerName))
        element->AddChild(mask);
    element->AddChild(wxCreateNode("DiffVisted", m_bDiffVisit));
    slice.Update(50, true, wxString());
    element->AddChild(wxCreateNode("scaleWidth", m_bWidthPercent));
    element->AddChild(wxCreateNode("scaleHeight", m_bHeightPercent));
    element->AddChild(wxCreateNode("lwBarLoadingTextColor", m_clrLoadingText, true));
    slice.Update(60, true, wxString());
    element->AddChild(wxCreateNode("lwBarBgColor", m_clrTrack, true));
    element->AddChild(wxCreateNode("lwBarColor", m_clrBar, true));
    slice.Update(70, true, wxString());
    element->AddChild(wxCreateNode("swfFile", ExportMovie(outFolder, ownerName)));
    element->AddChild(wxCreateNode(
        "lwBarBounds", wxRect((m_rectNormal.width - m_nBarWidth) / 2,
                              (m_rectNormal.height - m_nBarHeight) / 2, m_nBarWidth, m_nBarHeight),
        true));
    slice.Update(80, true, wxString());
    element->AddChild(wxCreateNode("showLoadingPercent", m_bShowPercent));
    slice.Update(90, true, wxString());
    // Here "progressType" tells the standard bar (0) from the other styles (1). The project file
    // uses "ProgressType" for m_nPercentType, which the player gets as "lwPercentType".
    element->AddChild(wxCreateNode("progressType", m_nStyle == STYLE_STANDARD ? 0 : 1));
    element->AddChild(wxCreateNode("lwPercentType", m_nPercentType));
    parent->AddChild(element.release());
    return true;
}

wxXmlNode* CSceneViewerCtrl::ExportMask(const wxString& outFolder, const wxString& tourName,
                                        const wxString& ownerName) const
{
    if (ProjectFolder().empty())
        return nullptr;
    // The owner's name in the entry keeps equally named pictures of different owners apart in the
    // tour's shared zip.
    const wxString entry = "images/" + MakeSafeFileName(ownerName) + "_BgImg_" +
                           wxFileName(m_strMaskImage).GetFullName();
    PackProjectFile(m_strMaskImage, entry, outFolder,
                    outFolder + "images_" + MakeSafeFileName(tourName) + ".zip");
    return wxCreateNode("MaskImage", entry);
}

// Returns a path relative to `outFolder`, or an empty string for the other styles, without a
// project or when the movie does not arrive. Success is judged by the file being there after the
// extraction.
wxString CSceneViewerCtrl::ExportMovie(const wxString& outFolder, const wxString& ownerName) const
{
    if (m_nStyle <= STYLE_STANDARD || ProjectFolder().empty())
        return wxString();
    EnsurePublishFolder(outFolder + "resources");
    const wxString file = MakeSafeFileName(ownerName) + "_" + wxFileName(m_strSWFFile).GetFullName();
    wxHashMapString copies(100);
    copies[m_strSWFFile] = outFolder + "resources/" + file;
    if (ProjectContext* project = ProjectContext::Current())
        project->ExtractZipFiles(copies);
    if (wxFileExists(outFolder + "resources/" + file))
        return "resources/" + file;
    wxLogMessage("%s extract fail.", m_strSWFFile);
    return wxString();
}
