/*
 * Helpers for media widgets: they draw a named placeholder, build XML nodes with angles for the
 * player, copy resources, fit a widget to its movie and convert video. The functions keep no state
 * of their own. SwitchMovie and TakeMovieSize work on one saved rectangle held by the caller,
 * which the first restores when the movie is cleared and the second fills before resizing.
 */
#include "widgets/MediaExport.h"

#include "model/CWidget.h"
#include "model/ProjectContext.h"
#include "model/XmlNode.h"
#include "publish/CSWFFile.h"
#include "widgets/CHotspotCtrl.h"
#include "widgets/WidgetExport.h"

#include <wx/dc.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/process.h>
#include <wx/utils.h>
#include <wx/xml/xml.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
const double PI_APPROX = 3.1415926; // the players' constant, not the exact pi
const char* const CONVERTER = "ffmpeg";
} // namespace

void DrawCentredName(wxDC& dc, const CWidget& widget)
{
    const wxRect& r = widget.GetWidgetRect();
    dc.SetFont(widget.m_fontCaption);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(*wxBLACK);
    wxCoord w = 0, h = 0;
    // A name 60 wide in a frame 100 wide starts 20 in; one 140 wide starts at the left edge, so
    // its beginning stays readable.
    dc.GetTextExtent(widget.GetWidgetName(), &w, &h);
    dc.DrawText(widget.GetWidgetName(), r.x + std::max(0, (r.width - w) / 2),
                r.y + std::max(0, (r.height - h) / 2));
}

void DrawNamedFrame(wxDC& dc, const CWidget& widget, const wxColour& fill)
{
    const wxRect& r = widget.GetWidgetRect();
    // Cuts off a name that is larger than the widget.
    dc.SetClippingRegion(r);
    dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_DOT));
    if (fill.IsOk() && fill.Alpha() != 0)
        dc.SetBrush(wxBrush(fill, wxBRUSHSTYLE_SOLID));
    else
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
    if (widget.m_bCanPersp)
    {
        wxPoint corners[4];
        for (int k = 0; k < 4; ++k)
            corners[k] = widget.GetPtPersp(k + 1);
        dc.DrawPolygon(4, corners, 0, 0, wxODDEVEN_RULE);
    }
    else
        dc.DrawRectangle(r);
    DrawCentredName(dc, widget);
    // Deselects the local brush and pen, so the caller's drawing does not go on with them.
    dc.SetBrush(wxNullBrush);
    dc.SetPen(wxNullPen);
    dc.DestroyClippingRegion();
}

void ReadFillColour(wxXmlNode* child, wxColour& colour)
{
    wxParseNode(child, colour, *wxWHITE);
    // A fully transparent colour becomes an invalid one, so "no fill" has a single form;
    // DrawNamedFrame leaves the inside empty for it.
    if (colour.IsOk() && colour.Alpha() == 0)
        colour = wxColour();
}

void AddPlayerHead(wxXmlNode* node, const CWidget& widget)
{
    node->AddChild(wxCreateNode("name", widget.GetWidgetName()));
    node->AddChild(wxCreateNode("alpha", widget.m_nAlpha));
    node->AddChild(wxCreateNode("zOrder", widget.GetPriority()));
}

void CopyToResources(const wxString& folder, const wxString& projectPath,
                     const wxString& fileName)
{
    EnsurePublishFolder(folder + "resources/");
    wxHashMapString copies;
    // The key is the source inside the project, the value the target on disk. `folder` must end
    // with a separator because the names are simply appended.
    copies[projectPath] = folder + "resources/" + fileName;
    if (ProjectContext* project = ProjectContext::Current())
        project->ExtractZipFiles(copies);
}

wxXmlNode* SceneBounds(CWidget& widget, const wxString& ownerTag, const wxSize& ownerSize,
                       SceneType sceneType)
{
    const wxRect& r = widget.GetNormalWidgetRect();
    // Local copies, so CalBound can be handed the size without touching the widget's rectangle.
    int w = r.width, h = r.height;
    double pan = 0, tilt = 0;
    bool flat = false;
    widget.CalBound(ownerTag, ownerSize, sceneType, r.x, r.y, w, h, pan, tilt, flat);
    return wxCreateNode("bounds", pan, tilt, static_cast<double>(w), static_cast<double>(h));
}

// Returns false for an empty scene size or another scene type, leaving pan and tilt as they were.
bool PlainScenePanTilt(const wxRect& rect, const wxSize& size, SceneType sceneType, double& pan,
                       double& tilt)
{
    const int x = rect.x, y = rect.y, w = rect.width, h = rect.height;
    const int W = size.x, H = size.y;
    if (W <= 0 || H <= 0)
        return false;
    switch (sceneType)
    {
    case SCENE_SPHERICAL:
        // The full width spans 360 degrees. In a 2000 x 1000 scene, a 200 x 100 rectangle at (400,
        // 200) gives pan 500 / 2000 * 360 = 90 and tilt (1000 - 400 - 100) / 1000 * 90 = 45.
        pan = (x + w * 0.5) / W * 360;
        tilt = static_cast<double>(H - 2 * y - h) / H * 90;
        return true;
    case SCENE_CYLINDRICAL:
        pan = (x + w * 0.5) / W * 360;
        // The width is the cylinder's circumference, so its radius is W / (2 pi); the height above
        // the middle divided by that radius is the tangent of the tilt.
        tilt = std::atan((H - 2 * y - h) * PI_APPROX / W) * 180 / PI_APPROX;
        return true;
    case SCENE_CUBIC:
        calCubicPT(x, y, w, h, W, H, pan, tilt);
        return true;
    case SCENE_STILL_IMAGE:
        // Here the results are fractions of the image size, not degrees, and tilt grows downwards.
        // The halves are whole numbers: a width of 5 adds 2.
        pan = static_cast<double>(w / 2 + x) / W;
        tilt = static_cast<double>(y + h / 2) / H;
        return true;
    default:
        return false;
    }
}

wxString TourFolderOf(const wxString& ownerFolder)
{
    // A trailing slash uses up one step: "out/tour/a/b/" gives "out/tour".
    return wxPathOnly(wxPathOnly(wxPathOnly(ownerFolder)));
}

// True only for a new, non-empty path, when the caller still has the movie to load. An unchanged
// path does nothing; an empty one puts the saved rectangle back.
bool SwitchMovie(CWidget& widget, wxString& movie, const wxString& file, const wxRect& saved)
{
    if (file == movie)
        return false;
    movie = file;
    if (!file.empty())
        return true;
    widget.SetNormalWidgetRect(saved);
    return false;
}

void TakeMovieSize(CWidget& widget, const wxString& path, wxRect& saved)
{
    const wxString project = ProjectFolder();
    if (project.empty())
        return;
    CSWFFile movie;
    bool ok;
    {
        // A movie that cannot be read is no message: the widget keeps its rectangle.
        wxBusyCursor busy;
        wxLogNull quiet;
        ok = movie.ReadSwfFile(project + path);
    }
    if (!ok)
    {
        // `saved` must already hold a usable rectangle here, since a failed read applies it.
        widget.SetNormalWidgetRect(saved);
        return;
    }
    const wxRect now = widget.GetNormalWidgetRect();
    // Must come before the resize, or the rectangle to go back to would be lost. Only the size
    // changes; the position stays.
    saved = now;
    widget.SetNormalWidgetRect(wxRect(now.x, now.y, movie.m_width, movie.m_height));
}

bool SaveJpeg(const wxImage& picture, const wxString& path)
{
    bool saved = false;
    if (picture.IsOk())
    {
        // Silences the library's own errors inside this block only, so the single message below
        // still gets through.
        wxLogNull quiet;
        saved = picture.SaveFile(path, wxBITMAP_TYPE_JPEG);
    }
    if (!saved)
        wxLogMessage("Cannot write the picture %s", path);
    return saved;
}

// Waits for the converter to end. An empty result means success; otherwise it is a translated
// message for the user.
wxString RunVideoConverter(const wxString& input, const wxString& output,
                           const wxString& shownName)
{
    wxPathList paths;
    paths.AddEnvList("PATH");
    const wxString converter = paths.FindAbsoluteValidPath(CONVERTER);
    if (converter.empty() || !wxFileName::IsFileExecutable(converter))
        return wxString::Format(_("The video converter \"%s\" was not found; %s was not converted."),
                                CONVERTER, shownName);
    // Each path is one whole argument: no shell ever sees a file name.
    const std::vector<wxString> args = {converter, "-i", input, "-y", output};
    // These pointers refer to the strings in `args`, which must stay alive and unchanged until
    // wxExecute returns; the closing null marks the end of the list.
    std::vector<const wchar_t*> argv;
    for (const wxString& arg : args)
        argv.push_back(arg.wc_str());
    argv.push_back(nullptr);
    // This joined line is for the log only and is never executed.
    wxString line = converter;
    for (size_t i = 1; i < args.size(); ++i)
        line += " " + args[i];
    wxLogMessage("%s", line);

    // The converter's output is read and dropped, so a chatty run cannot fill the pipe.
    wxProcess process;
    process.Redirect();
    // Blocks without dispatching events, so no user action can re-enter the program meanwhile. A
    // converter that cannot be started gives -1 and is reported as a failure too.
    const long code = wxExecute(argv.data(), wxEXEC_SYNC | wxEXEC_NOEVENTS, &process);
    wxLogMessage("command '%s' terminated with exit code %ld.", line, code);
    if (code != 0)
        return wxString::Format(_("The video converter failed on %s (exit code %ld)."),
                                shownName, code);
    return wxString();
}
