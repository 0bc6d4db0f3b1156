/*
 * Keeps one project picture on a widget and carries it from the project XML to the screen and into
 * the published tour. The picture exists as a name, a bitmap loaded under that name and a display
 * bitmap, which BestFit derives from the loaded one, the size mode and the current rectangle. Draw
 * runs BestFit again before it paints, so a change of mode or size shows at the next paint. Export
 * copies the picture out of the project, packs it into the tour's image archive and writes the
 * element that names the archive entry.
 */
#include "widgets/CStaticImageCtrl.h"

#include "model/ImageOps.h"
#include "model/ModelReading.h"
#include "model/ProjectContext.h"
#include "model/XmlNode.h"
#include "prefs/ArchiveUtilities.h"
#include "publish/CPublishProgressDialog.h"
#include "widgets/WidgetExport.h"
#include "widgets/WidgetReading.h"

#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/graphics.h>
#include <wx/log.h>
#include <wx/xml/xml.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(CStaticImageCtrl, wxDialog);

int CStaticImageCtrl::m_nCount = 0;

CStaticImageCtrl::CStaticImageCtrl() : m_nSizeMode(0), m_bCenter(false)
{
    SetUpKind(WIDGET_STATIC_IMAGE, "Image", wxSize(100, 50));
    // Must come after SetUpKind, so that the stored rectangle starts equal to the normal one that
    // call leaves behind.
    m_rectStored = m_rectNormal;
}

CStaticImageCtrl::CStaticImageCtrl(const CStaticImageCtrl& other)
    : CWidget(), m_nSizeMode(0), m_bCenter(false)
{
    // A copy kept as data holds the picture's name; only a pasted copy loads it.
    Initialize(other, other.m_bPaste);
}

CStaticImageCtrl& CStaticImageCtrl::operator=(const CStaticImageCtrl& other)
{
    if (this != &other)
        Initialize(other, true);
    return *this;
}

void CStaticImageCtrl::Initialize(const CStaticImageCtrl& other, bool load)
{
    // Has to run before SetImage, which may replace the size of the copied rectangle with that of
    // the loaded picture.
    CopyKindAndPlace(other);
    m_rectStored = other.m_rectNormal;
    SetImage(other.m_strImage, load, true);
    m_nAnchor = other.m_nAnchor;
    m_bCenter = other.m_bCenter;
    m_nSizeMode = other.m_nSizeMode;
    m_nAlpha = other.m_nAlpha;
    CopyPerspective(other);
}

bool CStaticImageCtrl::operator==(const CStaticImageCtrl& other) const
{
    // Bitmaps and the stored rectangle do not count, so a copy that holds just the picture's name
    // can equal one that has loaded it.
    return m_rectNormal == other.m_rectNormal && m_strName == other.m_strName &&
           m_strImage == other.m_strImage && m_nAnchor == other.m_nAnchor &&
           m_bCanPersp == other.m_bCanPersp && m_bCenter == other.m_bCenter &&
           m_nSizeMode == other.m_nSizeMode && m_nAlpha == other.m_nAlpha;
}

std::unique_ptr<CWidget> CStaticImageCtrl::Clone() const
{
    return std::make_unique<CStaticImageCtrl>(*this);
}

void CStaticImageCtrl::Initialize(const wxPoint& point)
{
    PlaceAndCount(point, m_nCount, "Image");
}

// Setting the name already held does nothing, not even a reload. Without load, or with no project
// open, only the name changes. With resize, a 100x50 widget given a 400x300 picture becomes
// 400x300 at the same position, and m_rectStored keeps the 100x50. Without resize, or when no
// bitmap comes back, the widget returns to m_rectStored.
void CStaticImageCtrl::SetImage(const wxString& path, bool load, bool resize)
{
    if (path == m_strImage)
        return;
    m_strImage = path;
    if (!load || !ProjectContext::Current())
        return;
    m_bmpLoaded = ProjectContext::Current()->GetBitmap(path);
    if (m_bmpLoaded.IsOk() && resize)
    {
        m_rectStored = m_rectNormal;
        // Plain assignment of a wxBitmap shares its data, so a sub-bitmap of the whole area is
        // taken as a separate display picture.
        m_bmpDisplay = m_bmpLoaded.GetSubBitmap(
            wxRect(0, 0, m_bmpLoaded.GetWidth(), m_bmpLoaded.GetHeight()));
        SetNormalWidgetRect(wxRect(m_rectNormal.x, m_rectNormal.y, m_bmpLoaded.GetWidth(),
                                   m_bmpLoaded.GetHeight()));
        return;
    }
    m_bmpDisplay = m_bmpLoaded;
    SetNormalWidgetRect(m_rectStored);
}

// Mode 1 scales by the smaller of the two ratios, which keeps the proportions and fits both sides:
// a 400x400 picture in a 200x100 area has ratios 0.5 and 0.25 and becomes 100x100. Small pictures
// are enlarged by the same rule. Other modes show the picture at its own size.
void CStaticImageCtrl::BestFit()
{
    if (!m_bmpLoaded.IsOk())
        return;
    const wxRect whole(0, 0, m_bmpLoaded.GetWidth(), m_bmpLoaded.GetHeight());
    if (m_nSizeMode != 1)
    {
        m_bmpDisplay = m_bmpLoaded.GetSubBitmap(whole);
        return;
    }
    wxImage image = m_bmpLoaded.ConvertToImage();
    if (!image.IsOk())
        return;
    // An area without width or height gives no usable ratio, so the picture stays unscaled.
    if (m_rect.width <= 0 || m_rect.height <= 0)
    {
        m_bmpDisplay = m_bmpLoaded.GetSubBitmap(whole);
        return;
    }
    const double sx = static_cast<double>(m_rect.width) / image.GetWidth();
    const double sy = static_cast<double>(m_rect.height) / image.GetHeight();
    double f = std::min(sx, sy);
    if (f == 0 && (sx > 0 || sy > 0))
        f = std::max(sx, sy);
    if (f > 0)
    {
        const int w = static_cast<int>(image.GetWidth() * f);
        const int h = static_cast<int>(image.GetHeight() * f);
        // Truncation can bring a side to 0: a 1000x2 picture in a 100x50 area has factor 0.1 and a
        // height of 0.2, cut to 0. Rescale needs positive sides, so such a picture keeps its size.
        if (w > 0 && h > 0)
            image.Rescale(w, h, wxIMAGE_QUALITY_HIGH);
    }
    m_bmpDisplay = wxBitmap(image);
}

void CStaticImageCtrl::OnSize()
{
    BestFit();
}

void CStaticImageCtrl::Draw(wxDC& dc)
{
    dc.SetClippingRegion(m_rect);
    // Starts each paint from the loaded bitmap, so that the opacity applied below does not build
    // up from one paint to the next.
    BestFit();
    const int x = m_rect.x, y = m_rect.y, w = m_rect.width, h = m_rect.height;
    if (!m_strImage.empty() && m_bmpDisplay.IsOk())
    {
        wxBitmap shown = m_bmpDisplay;
        {
            // The inner block destroys the graphics context before the bitmap is used again,
            // because drawing may be held back until then.
            std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(shown));
            if (gc)
            {
                wxGraphicsPath path = gc->CreatePath();
                for (const wxPoint& corner : m_ptPersp)
                    path.AddLineToPoint(corner.x, corner.y);
                gc->DrawPath(path, wxWINDING_RULE);
                gc->SetBrush(*wxTRANSPARENT_BRUSH);
                gc->FillPath(path, wxODDEVEN_RULE);
            }
        }
        ChangeBitmapOpacityNew(shown, m_nAlpha);
        int px = x, py = y;
        if (m_bCenter)
        {
            // A picture larger than the area gets a negative offset: 300 wide in 100 starts at x -
            // 100, and the clipping region leaves its middle visible.
            px = x + (w - shown.GetWidth()) / 2;
            py = y + (h - shown.GetHeight()) / 2;
        }
        dc.DrawBitmap(shown, px, py, true);
    }
    else
    {
        // Also reached when a picture is named but has no bitmap, as in a copy made without
        // loading.
        dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_DOT));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(m_rect);
        dc.SetFont(m_fontCaption);
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        dc.SetTextForeground(*wxBLACK);
        wxCoord nw = 0, nh = 0;
        dc.GetTextExtent(m_strName, &nw, &nh);
        dc.DrawText(m_strName, x + std::max(0, (w - nw) / 2), y + std::max(0, (h - nh) / 2));
    }
    dc.SetPen(wxNullPen);
    dc.SetBrush(wxNullBrush);
    dc.DestroyClippingRegion();
}

void CStaticImageCtrl::Optimize(wxArrayString& files)
{
    files.Add(m_strImage);
}

bool CStaticImageCtrl::Read(const wxXmlNode* node)
{
    // The shared readers get each child first; the names below are tested only when neither has
    // taken it.
    const auto property = [this](wxXmlNode* child, const wxString& name) {
        if (ReadPerspective(*this, child, name) || ReadActionsAndAnchor(*this, child, name))
            return;
        if (name == L"Image")
        {
            const wxString path = child->GetNodeContent();
            if (!path.empty())
            {
                // Loads without resizing, so the size from the project is kept through
                // m_rectStored, which the element reader also receives. Write puts ImageSizeMode
                // after Image, so BestFit may still work with the earlier mode here; Draw repeats
                // it with the final one.
                SetImage(path, true, false);
                BestFit();
            }
        }
        else if (name == L"alpha")
            m_nAlpha = ReadInt(child);
        else if (name == L"ImageSizeMode")
            m_nSizeMode = ReadInt(child);
        else if (name == L"isCenter")
            wxParseNode(child, m_bCenter, true);
    };
    return ReadWidgetElement(*this, node, property, &m_rectStored);
}

bool CStaticImageCtrl::Write(wxXmlNode* parent)
{
    wxXmlNode* node = NewProjectElement("StillImage", *this);
    node->AddChild(wxCreateNode("Image", m_strImage));
    AddActionsAndAnchor(node, *this);
    node->AddChild(wxCreateNode("alpha", m_nAlpha));
    node->AddChild(wxCreateNode("ImageSizeMode", m_nSizeMode));
    node->AddChild(wxCreateNode("isCenter", m_bCenter));
    AddPerspective(node, *this);
    parent->AddChild(node);
    return true;
}

bool CStaticImageCtrl::Export(wxXmlNode* parent, CPublishProgressDialog* progress,
                              wxString outFolder, const wxString& tourName,
                              const wxString& ownerName, const wxSize& windowSize,
                              SceneType sceneType)
{
    CPublishProgressDialog slice(progress, 0, 100);
    slice.Update(10, true, wxString());
    std::unique_ptr<wxXmlNode> element(NewPlayerElement("QMImage"));
    slice.Update(20, true, wxString());
    AddPlayerIdentity(element.get(), *this);
    slice.Update(30, true, wxString());
    AddPlayerBounds(element.get(), *this);
    slice.Update(40, true, wxString());
    element->AddChild(
        wxCreateNode("ImageSizeMode", wxString(m_nSizeMode == 1 ? "BestFit" : "ActualSize")));
    element->AddChild(wxCreateNode("isCenter", m_bCenter));
    slice.Update(50, true, wxString());

    if (m_strImage.empty())
    {
        // An image widget without a picture names none, so the player asks for nothing.
        element->AddChild(wxCreateNode("img", wxString()));
        slice.Update(90, true, wxString());
    }
    else if (ProjectContext::Current())
    {
        // The folder is joined by plain concatenation, so outFolder must end with a separator.
        const wxString resources = outFolder + "resources/";
        EnsurePublishFolder(resources);
        const wxString staged = resources + wxFileName(m_strImage).GetFullName();
        wxHashMapString copies;
        copies[m_strImage] = staged;
        if (ProjectContext* project = ProjectContext::Current())
            project->ExtractZipFiles(copies);
        slice.Update(60, true, wxString());
        // The entry is named after owner and widget rather than after the picture, so two widgets
        // that use one picture get an entry each. A png on widget Logo of owner Main becomes
        // images/Main_Logo.png if both names pass MakeSafeFileName unchanged.
        const wxString entry = "images/" + MakeSafeFileName(ownerName) + "_" +
                               MakeSafeFileName(m_strName) + "." + PathExtension(m_strImage);
        wxHashMapString entries;
        // This map runs from archive entry to file on disk, whereas the one for ExtractZipFiles
        // runs from project file to target.
        entries[entry] = staged;
        ArchiveUtilities::AddFilesToZip(
            entries, outFolder + "images_" + MakeSafeFileName(tourName) + ".zip", 0);
        slice.Update(70, true, wxString());
        element->AddChild(wxCreateNode("img", entry));
        slice.Update(80, true, wxString());
        // The staged file is needed only until the archive has been written, so it may not be
        // removed earlier.
        if (wxFileExists(staged))
            wxRemoveFile(staged);
        slice.Update(90, true, wxString());
    }
    else
    {
        // With no project open the element gets no img child, but its behaviours are still
        // exported and the result is still true.
        wxLogMessage(" get data fail. ");
        slice.Update(100, true, wxString());
    }
    ExportBehaviors(*this, element.get(), &slice, outFolder, tourName, ownerName, windowSize,
                    sceneType);
    // AddChild takes ownership, so the pointer is released only here, once the element is
    // complete.
    parent->AddChild(element.release());
    return true;
}
