/*
 * Draws a strip with one cell per scene of the project and publishes it for the player.
 * LoadAllScene keeps m_dataSet in scene order, one item per scene, and GetSamplePic and
 * ExportItems rely on that to pair items with scenes by index. DrawThumbnail fills in missing
 * pictures, has DrawCell lay out the cells and composes them with the scroll controls into
 * m_bmpCache, which Draw paints. HasPicture, Step and CellsEnd hold the layout rules shared by
 * drawing and the overflow test. An attached strip hears of scene list changes through the
 * QMSubject singleton, then reloads and redraws.
 */
#include "widgets/CThumbnailCtrl.h"

#include "model/ImageOps.h"
#include "model/ModelReading.h"
#include "model/ProjectContext.h"
#include "model/Singleton.h"
#include "model/Subject.h"
#include "model/XmlNode.h"
#include "prefs/ArchiveUtilities.h"
#include "publish/CPublishProgressDialog.h"
#include "publish/CSWFFile.h"
#include "widgets/MediaExport.h"
#include "widgets/MovieStrip.h"
#include "widgets/PictureStaging.h"
#include "widgets/WidgetExport.h"
#include "widgets/WidgetReading.h"

#include <wx/dcmemory.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>
#include <wx/xml/xml.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(CThumbnailCtrl, wxDialog);

// One counter for all strips, handed to PlaceAndCount when a strip is placed.
int CThumbnailCtrl::m_nCount = 0;

namespace
{
// Relative to the project folder, as the image fields store it; ProjectPath turns such a path into
// a full one.
const char* const MAIN_WINDOW_FOLDER = "Window/MainWindow/";
// Height of a cell's name band and its distance below the cell.
const int NAME_HEIGHT = 15;
const int NAME_GAP = 3;
// Distance of the first cell from the strip's start.
const int FIRST_CELL = 10;
// Cells in the tour archive; later ones are published as loose files.
const size_t ARCHIVED_ITEMS = 10;

// A cell text as a number only when it is wholly decimal digits; -1 otherwise.
int StrictNumber(const wxString& text)
{
    long value = 0;
    // ToLong refuses trailing characters: "80px" gives -1 here, while wxAtoi, which the layout
    // uses, reads 80.
    if (text.empty() || !text.ToLong(&value))
        return -1;
    return static_cast<int>(value);
}

// A button picture's size; one that does not load takes no room.
wxSize PictureSize(const wxBitmap& bitmap)
{
    return bitmap.IsOk() ? bitmap.GetSize() : wxSize(0, 0);
}

// Joins without adding a separator, so the project folder has to end in one.
wxString ProjectPath(const wxString& path)
{
    return wxFileName(path).IsAbsolute() ? path : ProjectFolder() + path;
}

// Stretches to a fixed 320 by 150 whatever the picture's proportions. The picture has to be valid,
// which the callers check first.
wxBitmap ScaledThumb(const wxBitmap& picture)
{
    return wxBitmap(picture.ConvertToImage().Scale(320, 150));
}

// An absent child leaves its argument untouched, so the path set before stays in force.
void ReadButtonImages(const wxXmlNode* node, wxString& normal, wxString& over, wxString& select)
{
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        const wxString& name = child->GetName();
        if (name == L"normalImg")
            normal = child->GetNodeContent();
        else if (name == L"overImg")
            over = child->GetNodeContent();
        else if (name == L"selectImg")
            select = child->GetNodeContent();
    }
}

// The child names have to match those ReadButtonImages looks for. The caller owns the returned
// node until it is added to a parent.
wxXmlNode* BuildButtonImages(const wxString& element, const wxString& normal,
                             const wxString& over, const wxString& select)
{
    auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, element);
    node->AddChild(wxCreateNode("normalImg", normal));
    node->AddChild(wxCreateNode("overImg", over));
    node->AddChild(wxCreateNode("selectImg", select));
    return node;
}

void FillRect(wxMemoryDC& dc, const wxColour& fill, const wxColour& outline, int w, int h)
{
    dc.SetPen(wxPen(outline, 1));
    dc.SetBrush(wxBrush(fill));
    dc.DrawRectangle(0, 0, w, h);
}
} // namespace

// The cell size exists twice: as the entered text, which the layout reads, and as integers, which
// ExportItems refreshes from the text before it uses them.
CThumbnailCtrl::CThumbnailCtrl()
    : m_nCellWidth(80), m_nCellHeight(50), m_clrBorder(91, 81, 168, 255),
      m_clrBg(66, 69, 66, 255), m_clrScroll(0, 0, 0, 255), m_bSingleLine(false),
      m_strCellWidth("80"), m_strCellHeight("50"), m_clrCell(255, 255, 255, 255),
      m_clrSelectBg(2, 2, 2, 255), m_clrOver(2, 2, 2, 255), m_clrDown(2, 2, 2, 255),
      m_bNameVisible(false), m_bShowAll(true), m_bInitShow(true), m_bHorizon(true),
      m_strStyle("Translucent"), m_strCellDistance("10"), m_strButtonDistance("10"),
      m_bNeedScroll(false), m_bAttached(false)
{
    AttachOnce();
    m_bResizable = true;
    m_nAnchor = 0;
    m_fontRecord.m_clrText = wxColour(255, 255, 255, 255);
    SetUpKind(WIDGET_THUMBNAIL_BAR, "Thumbnail", wxSize(200, 100));
    // Taken after SetUpKind has given the widget its size; SetFlashFile goes back to this
    // rectangle when a movie cannot be read.
    m_rcSaved = m_rectNormal;
    // Button pictures and scenes come from the project, so without one the cache stays invalid
    // until Draw or a resize asks for a drawing.
    if (!ProjectContext::Current())
        return;
    const wxString folder = MAIN_WINDOW_FOLDER;
    m_strLeftNormalImg = folder + "thumbnailleft1.gif";
    m_strLeftOverImg = folder + "thumbnailleft2.gif";
    m_strLeftSelectImg = folder + "thumbnailleft3.gif";
    m_strRightNormalImg = folder + "thumbnailright1.gif";
    m_strRightOverImg = folder + "thumbnailright2.gif";
    m_strRightSelectImg = folder + "thumbnailright3.gif";
    for (const wxString* image : {&m_strLeftNormalImg, &m_strLeftOverImg, &m_strLeftSelectImg,
                                  &m_strRightNormalImg, &m_strRightOverImg, &m_strRightSelectImg})
        CopyFile(*image);
    LoadAllScene();
    DrawThumbnail();
}

// A copy starts unattached and is not told of scene changes until the placing Initialize attaches
// it. The colours and texts missing from this list are filled in by the Initialize called here,
// which also loads the scenes and draws.
CThumbnailCtrl::CThumbnailCtrl(const CThumbnailCtrl& other)
    : CWidget(), Observer(), m_nCellWidth(80), m_nCellHeight(50), m_bSingleLine(false),
      m_bNameVisible(false), m_bShowAll(true), m_bInitShow(true), m_bHorizon(true),
      m_bNeedScroll(false), m_bAttached(false)
{
    Initialize(other, other.m_bPaste);
}

// The subject was given a plain pointer to this object, so an attached strip has to take itself
// out before it is gone.
CThumbnailCtrl::~CThumbnailCtrl()
{
    if (m_bAttached)
        Singleton<QMSubject>::Get()->Detach(this);
}

// The target keeps its own attachment, since Initialize does not touch m_bAttached.
CThumbnailCtrl& CThumbnailCtrl::operator=(const CThumbnailCtrl& other)
{
    if (this != &other)
        Initialize(other, true);
    return *this;
}

// Both the default constructor and the placing Initialize come through here; the flag keeps the
// strip from being registered twice.
void CThumbnailCtrl::AttachOnce()
{
    if (m_bAttached)
        return;
    Singleton<QMSubject>::Get()->Attach(this);
    m_bAttached = true;
}

// Copies settings and items, then brings the items in line with the current project's scenes
// before drawing. The cached drawing is made anew, not copied.
void CThumbnailCtrl::Initialize(const CThumbnailCtrl& other, bool)
{
    CopyKindAndPlace(other);
    // The source's present rectangle becomes the fallback, not the one the source itself had
    // saved.
    m_rcSaved = other.m_rectNormal;
    m_strFlashFile = other.m_strFlashFile;
    CopyMovieStrip(*this, other);
    m_clrBorder = other.m_clrBorder;
    m_clrBg = other.m_clrBg;
    m_clrScroll = other.m_clrScroll;
    m_bSingleLine = other.m_bSingleLine;
    m_strCellWidth = other.m_strCellWidth;
    m_strCellHeight = other.m_strCellHeight;
    m_clrCell = other.m_clrCell;
    m_clrSelectBg = other.m_clrSelectBg;
    m_clrOver = other.m_clrOver;
    m_clrDown = other.m_clrDown;
    m_bNameVisible = other.m_bNameVisible;
    m_bShowAll = other.m_bShowAll;
    m_fontRecord = other.m_fontRecord;
    m_bInitShow = other.m_bInitShow;
    m_bHorizon = other.m_bHorizon;
    m_strStyle = other.m_strStyle;
    m_nAlpha = other.m_nAlpha;
    m_dataSet = other.m_dataSet;
    m_strLeftNormalImg = other.m_strLeftNormalImg;
    m_strLeftOverImg = other.m_strLeftOverImg;
    m_strLeftSelectImg = other.m_strLeftSelectImg;
    m_strRightNormalImg = other.m_strRightNormalImg;
    m_strRightOverImg = other.m_strRightOverImg;
    m_strRightSelectImg = other.m_strRightSelectImg;
    m_strCellDistance = other.m_strCellDistance;
    m_strButtonDistance = other.m_strButtonDistance;
    m_bNeedScroll = other.m_bNeedScroll;
    LoadAllScene();
    DrawThumbnail();
}

// Cell sizes and distances are compared as entered, so "80" and "080" make two strips differ
// although they draw alike.
bool CThumbnailCtrl::operator==(const CThumbnailCtrl& o) const
{
    return SameMovieStrip(*this, o) && m_clrBorder == o.m_clrBorder && m_clrBg == o.m_clrBg &&
           m_clrScroll == o.m_clrScroll && m_bSingleLine == o.m_bSingleLine &&
           m_strCellWidth == o.m_strCellWidth && m_strCellHeight == o.m_strCellHeight &&
           m_clrCell == o.m_clrCell && m_clrSelectBg == o.m_clrSelectBg &&
           m_clrOver == o.m_clrOver && m_clrDown == o.m_clrDown &&
           m_bNameVisible == o.m_bNameVisible && m_bShowAll == o.m_bShowAll &&
           m_fontRecord == o.m_fontRecord && m_bInitShow == o.m_bInitShow &&
           m_bHorizon == o.m_bHorizon && m_strStyle == o.m_strStyle && m_nAlpha == o.m_nAlpha &&
           m_strLeftNormalImg == o.m_strLeftNormalImg && m_strLeftOverImg == o.m_strLeftOverImg &&
           m_strLeftSelectImg == o.m_strLeftSelectImg &&
           m_strRightNormalImg == o.m_strRightNormalImg &&
           m_strRightOverImg == o.m_strRightOverImg &&
           m_strRightSelectImg == o.m_strRightSelectImg &&
           m_strCellDistance == o.m_strCellDistance &&
           m_strButtonDistance == o.m_strButtonDistance && m_bNeedScroll == o.m_bNeedScroll &&
           m_dataSet == o.m_dataSet;
}

std::unique_ptr<CWidget> CThumbnailCtrl::Clone() const
{
    return std::make_unique<CThumbnailCtrl>(*this);
}

// A strip made by the copy constructor is attached here, at the moment it is placed.
void CThumbnailCtrl::Initialize(const wxPoint& point)
{
    AttachOnce();
    PlaceAndCount(point, m_nCount, "Thumbnail");
}

void CThumbnailCtrl::DynamicLang()
{
}

// Reloads before drawing because the cells come from m_dataSet. If the event sent at the end comes
// back to this strip, the check at the top drops it, so no loop arises.
void CThumbnailCtrl::OnUpdate(Event_Type event)
{
    if (event != EVENT_SCENE_LIST_CHANGED)
        return;
    LoadAllScene();
    DrawThumbnail();
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_SELECTION_CHANGED);
}

// The layout depends on m_rect, so the strip is drawn again once the base class has handled the
// new size.
void CThumbnailCtrl::OnSize()
{
    CWidget::OnSize();
    LoadAllScene();
    DrawThumbnail();
}

void CThumbnailCtrl::Optimize(wxArrayString& files)
{
    files.Add(m_strFlashFile);
    // The scroll buttons' pictures live in the project too; an optimize must keep them.
    for (const wxString* image : {&m_strLeftNormalImg, &m_strLeftOverImg, &m_strLeftSelectImg,
                                  &m_strRightNormalImg, &m_strRightOverImg, &m_strRightSelectImg})
        files.Add(*image);
}

void CThumbnailCtrl::SetFlashFile(const wxString& path)
{
    if (!SwitchMovie(*this, m_strFlashFile, path, m_rcSaved) || !ProjectContext::Current())
        return;
    // Not TakeMovieSize: the strip's movie may also be given by an absolute path.
    wxBusyCursor busy;
    CSWFFile movie;
    if (movie.ReadSwfFile(ProjectPath(path)))
    {
        // Remembered before the movie's size is taken, so that a later movie that cannot be read
        // brings this rectangle back.
        m_rcSaved = m_rectNormal;
        SetNormalWidgetRect(
            wxRect(m_rectNormal.x, m_rectNormal.y, movie.m_width, movie.m_height));
    }
    else
        SetNormalWidgetRect(m_rcSaved);
}

bool CThumbnailCtrl::CopyFile(const wxString& path)
{
    return CopyFile2Prj(path);
}

// Works in three steps: drop an item whose file is gone, rename or drop items whose name no scene
// bears, then build a list of exactly one item per scene in scene order. Existing items are
// reused, so their settings and pictures survive. Without a project or a scene set the list stays
// as it is.
void CThumbnailCtrl::LoadAllScene()
{
    ProjectContext* project = ProjectContext::Current();
    if (!project || !project->HasSceneSet())
        return;
    const std::vector<ProjectContext::SceneRef> scenes = project->GetScenes();

    // One item whose image file is gone per pass.
    for (auto it = m_dataSet.begin(); it != m_dataSet.end(); ++it)
    {
        if (*it && ((*it)->m_strFullPath.empty() || !wxFileExists(ProjectPath((*it)->m_strFullPath))))
        {
            // The erase invalidates the iterator, so the loop has to be left at once. Further
            // items with missing files still go through the matching below.
            m_dataSet.erase(it);
            break;
        }
    }
    wxLogMessage("wxlog %d\n", static_cast<int>(scenes.size()));

    // Renamed scenes are found by their image; items of no scene go.
    for (size_t i = m_dataSet.size(); i-- > 0;)
    {
        const CThumbDataPtr& item = m_dataSet[i];
        if (!item || FoundDataInScene(scenes, item->m_strName) >= 0)
            continue;
        // An item "Hall" with hall.jpg whose scene is now called "Lobby" is not found by name but
        // by its path, and takes the new name. The loop runs backwards, so erasing item i shifts
        // only items already handled.
        const int byPath = FoundDataInSceneByPath(scenes, item->m_strFullPath);
        if (byPath >= 0)
            item->m_strName = scenes[byPath].m_strName;
        else
            m_dataSet.erase(m_dataSet.begin() + i);
    }

    // One item per scene in scene order; an item is taken at most once, so two scenes
    // sharing an image file do not share an item.
    CThumbDataList previous;
    // The swap empties m_dataSet and leaves the old items in previous; those that no scene claims
    // are dropped with it at the end.
    previous.swap(m_dataSet);
    for (size_t i = 0; i < scenes.size(); ++i)
    {
        wxLogMessage("%s", scenes[i].m_strName);
        // Matching goes by image, so moving a scene within the list moves its item along and keeps
        // it.
        const int found = FoundDataSet(previous, scenes[i].m_strImagePath);
        if (found >= 0)
        {
            m_dataSet.push_back(previous[found]);
            // With scenes A and B both using a.jpg and one old item for it, A takes the item, B
            // finds the slot emptied and gets a new one. FoundDataSet therefore has to cope with
            // empty slots.
            previous[found].reset();
        }
        else
            AppendDataSet(scenes[i], i);
    }
}

// The index is the scene's position in the project, needed to store a new thumbnail with it. The
// item is added even when no picture loads, which keeps items and scenes aligned; HasPicture then
// leaves it out of the strip.
void CThumbnailCtrl::AppendDataSet(const ProjectContext::SceneRef& scene, size_t index)
{
    auto item = std::make_shared<CThumbData>();
    item->m_strName = scene.m_strName;
    item->m_strFullPath = scene.m_strImagePath;
    if (scene.m_bmpThumb.IsOk())
        item->m_bmpPicture = scene.m_bmpThumb;
    else
    {
        // Image paths are relative to the project folder.
        ProjectContext* project = ProjectContext::Current();
        // Without a ready thumbnail the item keeps the picture as loaded, while the project gets
        // the version of 320 by 150.
        item->m_bmpPicture = project ? project->GetBitmap(scene.m_strImagePath) : wxBitmap();
        if (item->m_bmpPicture.IsOk() && project)
            project->SetSceneThumbnail(index, ScaledThumb(item->m_bmpPicture));
    }
    // HasPicture demands this mark, so a new scene shows up in the strip without further action.
    item->m_bChecked = true;
    if (item->m_nViewType < 2)
        item->m_strImagePath = item->m_strFullPath;
    m_dataSet.push_back(item);
}

// Gives checked items without a picture the thumbnail of the scene at the same index, as
// LoadAllScene lines them up. Items that already have a picture are not refreshed, and surplus
// items or scenes are ignored.
void CThumbnailCtrl::GetSamplePic()
{
    ProjectContext* project = ProjectContext::Current();
    if (!project || !project->HasSceneSet())
        return;
    std::vector<ProjectContext::SceneRef> scenes = project->GetScenes();
    for (size_t i = 0; i < m_dataSet.size() && i < scenes.size(); ++i)
    {
        const CThumbDataPtr& item = m_dataSet[i];
        if (!item || !item->m_bChecked || item->m_bmpPicture.IsOk())
            continue;
        if (!scenes[i].m_bmpThumb.IsOk())
        {
            const wxBitmap picture = project->GetBitmap(scenes[i].m_strImagePath);
            if (picture.IsOk())
            {
                scenes[i].m_bmpThumb = ScaledThumb(picture);
                // The scene list is a local copy, so the thumbnail has to be handed to the project
                // as well, or it would be lost when this method ends.
                project->SetSceneThumbnail(i, scenes[i].m_bmpThumb);
            }
        }
        if (scenes[i].m_bmpThumb.IsOk())
        {
            // Going through an image gives the item a bitmap of its own instead of one sharing the
            // thumbnail's data.
            const wxImage image = scenes[i].m_bmpThumb.ConvertToImage();
            if (image.IsOk())
                item->m_bmpPicture = wxBitmap(image);
        }
    }
}

// Fits a picture of 8:5 into the cell in whole numbers. A cell of 80 by 50 is filled exactly, 60
// by 50 is bound by its width and gives 60 by 37, and 100 by 50 is bound by its height and gives
// 80 by 50. Text that is no number counts as -1 and leads to a side of 0 or less, which callers
// have to check.
void CThumbnailCtrl::ComputerCellImgSize(int& width, int& height) const
{
    const int w = StrictNumber(m_strCellWidth);
    const int h = StrictNumber(m_strCellHeight);
    if (5 * w <= 8 * h)
    {
        width = w;
        height = 5 * w / 8;
    }
    else
    {
        width = 8 * h / 5;
        height = h;
    }
}

// Decides which items take a cell. Drawing, overflow test and export all ask here; with differing
// answers the scroll decision would no longer fit the cells drawn.
bool CThumbnailCtrl::HasPicture(const CThumbDataPtr& item)
{
    return item && item->m_bChecked && item->m_bmpPicture.IsOk();
}

// The distance from the start of one cell to the start of the next. The default texts give 10 + 80
// = 90 in a horizontal strip and 10 + 50 + 3 + 15 = 78 in a vertical one, where the name band
// keeps its room even while names are hidden.
int CThumbnailCtrl::Step() const
{
    const int gap = wxAtoi(m_strCellDistance);
    const int step = m_bHorizon ? gap + wxAtoi(m_strCellWidth)
                                : gap + wxAtoi(m_strCellHeight) + NAME_GAP + NAME_HEIGHT;
    // A step of zero or less would never leave the strip.
    return std::max(1, step);
}

// Where the last cell ends along the strip, without the gap that would follow it. Three default
// cells in a horizontal strip end at 10 + 2 * 90 + 80 = 270. Without cells the answer is 0, so
// nothing overflows.
int CThumbnailCtrl::CellsEnd() const
{
    const int cells = static_cast<int>(std::count_if(m_dataSet.begin(), m_dataSet.end(), HasPicture));
    if (cells == 0)
        return 0;
    const int extent = m_bHorizon ? wxAtoi(m_strCellWidth)
                                  : wxAtoi(m_strCellHeight) +
                                        (m_bNameVisible ? NAME_GAP + NAME_HEIGHT : 0);
    return FIRST_CELL + (cells - 1) * Step() + extent;
}

// Lays the cells out from the origin of dc and reports through needScroll whether they pass the
// end of the area. With names shown it also stacks them in one strip picture per mouse state;
// saveNames writes those strips to the project for the player.
void CThumbnailCtrl::DrawCell(wxMemoryDC& dc, int areaWidth, int areaHeight, bool& needScroll,
                              bool saveNames)
{
    const int cw = wxAtoi(m_strCellWidth), ch = wxAtoi(m_strCellHeight);
    // A fully transparent cell colour is replaced by the strip's background colour, so the cell
    // blends in.
    const wxColour fill = m_clrCell.Alpha() == 0 ? m_clrBg : m_clrCell;
    // Centres the cells across the strip and moves a horizontal row up by the name band: an area
    // 100 high with cells of 50 gives 25 - 15 = 10 with names and 25 without. The margin never
    // falls below FIRST_CELL, so a cell that is too tall runs off the far side only.
    int cross = m_bHorizon ? (areaHeight - ch) / 2 - (m_bNameVisible ? NAME_HEIGHT : 0)
                           : (areaWidth - cw) / 2;
    cross = std::max(cross, FIRST_CELL);

    const wxFont font = TooltipFont(m_fontRecord);

    const bool cellsDrawable = cw > 0 && ch > 0;
    // Has room for every item, while k counts only the names drawn, so the names stand packed from
    // the top in cell order.
    const int stripHeight = NAME_HEIGHT * static_cast<int>(m_dataSet.size());
    const bool namesDrawable = cw > 0 && stripHeight > 0;
    // The strips collect all names for saving; the rows hold the one name being drawn and are
    // reused for each item.
    wxBitmap strips[3], rows[3];
    if (namesDrawable)
    {
        for (int i = 0; i < 3; ++i)
        {
            strips[i] = wxBitmap(cw, stripHeight);
            rows[i] = wxBitmap(cw, NAME_HEIGHT);
        }
    }
    // Index 0 is the normal state, 1 mouse over and 2 pressed, the order of the files saved at the
    // end. m_clrSelectBg serves as the normal colour.
    const wxColour rowFill[3] = {m_clrSelectBg, m_clrOver, m_clrDown};
    const wxColour rowOutline[3] = {m_clrSelectBg, m_clrSelectBg, m_clrDown};

    int iw = 0, ih = 0;
    ComputerCellImgSize(iw, ih);
    const int length = m_bHorizon ? areaWidth : areaHeight;
    const int step = Step();
    // The loop thinks along and across the strip; this turns the pair into x and y, so one loop
    // serves both directions.
    auto place = [&](int along, int across) {
        return m_bHorizon ? wxPoint(along, across) : wxPoint(across, along);
    };
    int p = FIRST_CELL, k = 0;
    for (const CThumbDataPtr& item : m_dataSet)
    {
        // A skipped item does not advance p, so the remaining cells close up without a hole.
        if (!HasPicture(item))
            continue;
        if (cellsDrawable)
        {
            wxBitmap cell(cw, ch);
            {
                // The inner block ends this DC before the cell is drawn, as a bitmap should not be
                // used elsewhere while it is selected here.
                wxMemoryDC cdc(cell);
                FillRect(cdc, fill, *wxWHITE, cw, ch);
                if (iw > 0 && ih > 0)
                {
                    const wxBitmap picture(item->m_bmpPicture.ConvertToImage().Scale(iw, ih));
                    wxMemoryDC pdc(const_cast<wxBitmap&>(picture));
                    // Shifted by one pixel and cut to two less than the cell, so the white outline
                    // stays whole: in a cell of 80 by 50 the copy starts at (1, 1) and takes 78 by
                    // 48 of the picture.
                    cdc.Blit((cw - iw) / 2 + 1, (ch - ih) / 2 + 1, std::min(iw, cw - 2),
                             std::min(ih, ch - 2), &pdc, 0, 0, wxCOPY, true);
                }
            }
            dc.DrawBitmap(cell, place(p, cross), true);
        }
        if (m_bNameVisible && namesDrawable)
        {
            for (int i = 0; i < 3; ++i)
            {
                wxMemoryDC rdc(rows[i]);
                FillRect(rdc, rowFill[i], rowOutline[i], cw, NAME_HEIGHT);
                rdc.SetFont(font);
                rdc.SetTextForeground(m_fontRecord.m_clrText);
                rdc.SetTextBackground(rowFill[i]);
                wxCoord tw = 0, th = 0;
                rdc.GetTextExtent(item->m_strName, &tw, &th);
                // A name too wide for the cell starts at the left edge and is cut off at the
                // right, which keeps its beginning readable.
                rdc.DrawText(item->m_strName, tw >= cw ? 0 : (cw - tw) / 2, 0);
                // The row has to be released before the strip, and later the area, can draw from
                // it.
                rdc.SelectObject(wxNullBitmap);
                wxMemoryDC sdc(strips[i]);
                sdc.DrawBitmap(rows[i], 0, NAME_HEIGHT * k);
            }
            // The editor shows the normal row just below the cell. Below means across the strip
            // when it is horizontal and along it when it is vertical, hence the offset in one or
            // the other argument.
            dc.DrawBitmap(rows[0], place(p + (m_bHorizon ? 0 : ch + NAME_GAP),
                                         cross + (m_bHorizon ? ch + NAME_GAP : 0)));
            ++k;
        }
        p += step;
    }
    // Past the last scene the strip shows its background, as in the tour: no empty cells.
    // Judged from where the last real cell ends, not from the filler cells after it.
    needScroll = CellsEnd() > length;

    // Only Export asks for the files, so redrawing in the editor writes nothing to disk.
    if (!saveNames || !namesDrawable || ProjectFolder().empty())
        return;
    ProjectContext::Current()->GetMainWindowFolder();
    const wxString base = wxString(MAIN_WINDOW_FOLDER) + MakeSafeFileName(m_strName);
    // The members keep paths relative to the project, and Export picks them up after this call;
    // the full path is made only for saving.
    m_strTextNormalPng = base + "_tb_normal_text.png";
    m_strTextOverPng = base + "_tb_over_text.png";
    m_strTextPressPng = base + "_tb_press_text.png";
    const wxString* paths[3] = {&m_strTextNormalPng, &m_strTextOverPng, &m_strTextPressPng};
    for (int i = 0; i < 3; ++i)
        strips[i].SaveFile(ProjectPath(*paths[i]), wxBITMAP_TYPE_PNG);
}

// Composes the whole strip into m_bmpCache. The cells go to a separate surface first, so they can
// be copied between the buttons in one piece, cut to the room there.
void CThumbnailCtrl::DrawThumbnail()
{
    const int W = m_rect.width, H = m_rect.height;
    if (W <= 0 || H <= 0)
    {
        // An invalid cache marks that nothing is drawn; Draw tries again when it meets one.
        m_bmpCache = wxBitmap();
        return;
    }
    m_bmpCache = wxBitmap(W, H);
    // Has to run before the cells are drawn, because DrawCell passes over items without a picture.
    GetSamplePic();
    LoadScrollBarRes();
    const int d = wxAtoi(m_strButtonDistance);
    ProjectContext* project = ProjectContext::Current();
    const wxBitmap first = project ? project->GetBitmap(m_strLeftNormalImg) : wxBitmap();
    const wxBitmap second = project ? project->GetBitmap(m_strRightNormalImg) : wxBitmap();
    const wxSize fs = PictureSize(first), ss = PictureSize(second);
    int aw = W, ah = H;
    // The room between the buttons: a strip 200 wide with buttons of 20 and a distance of 10
    // leaves 200 - 20 - 20 - 20 = 140. If nothing would be left, the full length is used instead,
    // so the sizes passed on stay positive.
    if (m_bHorizon)
        aw = W - fs.x - ss.x - 2 * d;
    else
        ah = H - fs.y - ss.y - 2 * d;
    if (aw <= 0)
        aw = W;
    if (ah <= 0)
        ah = H;

    wxBitmap surface(W, H);
    wxMemoryDC sdc(surface);
    sdc.SetBackground(wxBrush(m_clrBg));
    sdc.Clear();
    wxMemoryDC look(m_bmpCache);
    look.SetBackground(wxBrush(m_clrBg));
    look.Clear();
    // This style gives the cells the full area and draws the base class's scroll bar over them;
    // any other style uses the picture buttons.
    if (m_strStyle == L"Classic")
    {
        DrawCell(sdc, W, H, m_bNeedScroll, false);
        SetScrollBarColour(m_clrScroll);
        look.Blit(0, 0, W, H, &sdc, 0, 0, wxCOPY, true);
        if (m_bNeedScroll)
        {
            // The base draws at the widget's canvas position.
            look.SetDeviceOrigin(-m_rect.x, -m_rect.y);
            if (m_bHorizon)
                DrawHorzScrollBar(look, m_clrScroll, false);
            else
                DrawVertScrollBar(look, m_clrScroll, false);
            look.SetDeviceOrigin(0, 0);
        }
    }
    else
    {
        // Buttons only when the cells do not fit the whole strip; then they take room.
        const bool buttons = CellsEnd() > (m_bHorizon ? W : H);
        // The shorter length is used only when the cells already pass the full one, so with a
        // button distance of 0 or more m_bNeedScroll comes out the same as buttons. Three default
        // cells ending at 270 in a strip of 200 get the buttons; two ending at 180 do not.
        const int ew = buttons ? aw : W, eh = buttons ? ah : H;
        DrawCell(sdc, ew, eh, m_bNeedScroll, false);
        if (m_bHorizon)
        {
            // Both buttons are placed by the height of the first picture, so they line up at the
            // top.
            const int y0 = eh >= fs.y ? (eh - fs.y) / 2 : 0;
            int x = 0;
            if (m_bNeedScroll)
            {
                if (first.IsOk())
                    look.DrawBitmap(first, 0, y0, true);
                x = fs.x + d;
            }
            // Leaves one pixel of background free above and below the cells.
            if (ew > 0 && eh - 2 > 0)
                look.Blit(x, 1, ew, eh - 2, &sdc, 0, 0, wxCOPY, true);
            if (m_bNeedScroll && second.IsOk())
                look.DrawBitmap(second, W - ss.x, y0, true);
        }
        else
        {
            const int x0 = ew >= fs.x ? (ew - fs.x) / 2 : 0;
            int y = 0;
            if (m_bNeedScroll)
            {
                if (first.IsOk())
                    look.DrawBitmap(first, x0, 0, true);
                y = fs.y + d;
            }
            const int copyHeight = m_bNeedScroll ? eh - d : eh;
            // In this direction the free pixel of background is at the left and right.
            if (ew - 2 > 0 && copyHeight > 0)
                look.Blit(1, y, ew - 2, copyHeight, &sdc, 0, 0, wxCOPY, true);
            if (m_bNeedScroll && second.IsOk())
                look.DrawBitmap(second, x0, H - ss.y, true);
        }
    }
    // The cache has to be out of its DC before its opacity is changed. Background, cells and
    // buttons fade together, and since the result is cached, a new m_nAlpha shows only after
    // another DrawThumbnail.
    look.SelectObject(wxNullBitmap);
    sdc.SelectObject(wxNullBitmap);
    ChangeBitmapOpacityNew(m_bmpCache, m_nAlpha);
}

void CThumbnailCtrl::Draw(wxDC& dc)
{
    dc.SetClippingRegion(m_rect);
    // Covers a cache that was never drawn or was given up for an empty rectangle. The rectangle
    // may still be empty, hence the second check before painting.
    if (!m_bmpCache.IsOk())
        DrawThumbnail();
    if (m_bmpCache.IsOk())
        dc.DrawBitmap(m_bmpCache, m_rect.x, m_rect.y, true);
    dc.DestroyClippingRegion();
}

void CThumbnailCtrl::CalcImgSize(bool)
{
    // Stretches each picture to the whole cell, unlike the 8:5 fit in DrawCell. Items passed over
    // leave no gap in the array, so its indexes need not match those of m_dataSet.
    m_arrScaledBmps.clear();
    const int w = wxAtoi(m_strCellWidth), h = wxAtoi(m_strCellHeight);
    for (const CThumbDataPtr& item : m_dataSet)
    {
        if (!item || !item->m_bmpPicture.IsOk())
            continue;
        const bool scaled = item->m_nMainType == 1 ||
                            (item->m_nMainType == 0 &&
                             (item->m_nViewType == 0 || item->m_nViewType == 2));
        if (scaled && w > 0 && h > 0)
            m_arrScaledBmps.push_back(
                wxBitmap(item->m_bmpPicture.ConvertToImage().Scale(w, h, wxIMAGE_QUALITY_NORMAL)));
    }
}

void CThumbnailCtrl::MergerBmp(wxBitmap* first, wxBitmap* second, wxBitmap* result)
{
    MergePictures(first, second, result);
}

// The smaller ratio makes the reference fit both ways: a size of 160 by 50 for a reference of 320
// by 200 gives min(0.5, 0.25) = 0.25. Neither side of the reference may be 0.
double CThumbnailCtrl::GetBestsizeZoomFactor(const wxSize& size, const wxSize& reference)
{
    return std::min(static_cast<double>(size.x) / reference.x,
                    static_cast<double>(size.y) / reference.y);
}

// Each child is handled by its name, so an absent element leaves its field as it was and an
// unknown one is ignored. Spellings such as ThumbonailData belong to the stored format and have to
// stay the same as in Write.
bool CThumbnailCtrl::Read(const wxXmlNode* node)
{
    const auto property = [this](wxXmlNode* child, const wxString& name) {
        if (name == L"Anchor")
            m_nAnchor = ReadInt(child);
        else if (name == L"ActionType")
            ReadBehavior(child);
        else if (name == L"CellWidth")
            m_strCellWidth = child->GetNodeContent();
        else if (name == L"CellHeight")
            m_strCellHeight = child->GetNodeContent();
        else if (name == L"CellColor")
            wxParseNode(child, m_clrCell, *wxWHITE);
        else if (name == L"bgColor")
            wxParseNode(child, m_clrBg, *wxWHITE);
        else if (name == L"borderColor")
            wxParseNode(child, m_clrBorder, *wxWHITE);
        else if (name == L"ScrollColor")
            wxParseNode(child, m_clrScroll, *wxWHITE);
        else if (name == L"SelectBgColor")
            wxParseNode(child, m_clrSelectBg, *wxWHITE);
        else if (name == L"OverColor")
            wxParseNode(child, m_clrOver, *wxWHITE);
        else if (name == L"DownColor")
            wxParseNode(child, m_clrDown, *wxWHITE);
        else if (name == L"SceneNameSet")
            ReadSceneNameSet(child, m_arrSceneNames);
        else if (name == L"isInitShow")
            wxParseNode(child, m_bInitShow, true);
        else if (name == L"nameVisible")
            wxParseNode(child, m_bNameVisible, true);
        else if (name == L"isSingleLine")
            wxParseNode(child, m_bSingleLine, true);
        else if (name == L"isShowAll")
            wxParseNode(child, m_bShowAll, true);
        else if (name == L"IsHorizon")
            wxParseNode(child, m_bHorizon, true);
        else if (name == L"alpha")
            m_nAlpha = ReadInt(child);
        else if (name == L"HintFont")
            ReadTooltipFont(child, m_fontRecord);
        else if (name == L"Style")
            m_strStyle = child->GetNodeContent();
        else if (name == L"ThumbonailData")
            ReadItemList(child, "ThumbonailItem", m_dataSet);
        else if (name == L"QMScrollbarLButton")
            ReadScrollbarLButton(child);
        else if (name == L"QMScrollbarRButton")
            ReadScrollbarRButton(child);
        else if (name == L"CellDistance")
            m_strCellDistance = child->GetNodeContent();
        else if (name == L"ButtonDistance")
            m_strButtonDistance = child->GetNodeContent();
    };
    return ReadWidgetElement(*this, node, property);
}

// In a vertical strip these pictures belong to the button at the top, and those of the other
// element to the one at the bottom.
void CThumbnailCtrl::ReadScrollbarLButton(const wxXmlNode* node)
{
    ReadButtonImages(node, m_strLeftNormalImg, m_strLeftOverImg, m_strLeftSelectImg);
}

void CThumbnailCtrl::ReadScrollbarRButton(const wxXmlNode* node)
{
    ReadButtonImages(node, m_strRightNormalImg, m_strRightOverImg, m_strRightSelectImg);
}

// Cell sizes and distances are written as entered, not as numbers, so a save does not alter what
// was typed.
bool CThumbnailCtrl::Write(wxXmlNode* parent)
{
    wxXmlNode* node = NewProjectElement("Thumbnail", *this);
    node->AddChild(wxCreateNode("CellWidth", m_strCellWidth));
    node->AddChild(wxCreateNode("CellHeight", m_strCellHeight));
    node->AddChild(wxCreateNode("CellColor", m_clrCell, true));
    node->AddChild(BuildSceneNameSet(m_arrSceneNames));
    AddActionsAndAnchor(node, *this);
    node->AddChild(wxCreateNode("bgColor", m_clrBg, true));
    node->AddChild(wxCreateNode("borderColor", m_clrBorder, true));
    node->AddChild(wxCreateNode("ScrollColor", m_clrScroll, true));
    node->AddChild(wxCreateNode("isInitShow", m_bInitShow));
    node->AddChild(wxCreateNode("alpha", m_nAlpha));
    node->AddChild(wxCreateNode("SelectBgColor", m_clrSelectBg, true));
    node->AddChild(wxCreateNode("OverColor", m_clrOver, true));
    node->AddChild(wxCreateNode("DownColor", m_clrDown, true));
    node->AddChild(wxCreateNode("nameVisible", m_bNameVisible));
    node->AddChild(wxCreateNode("isSingleLine", m_bSingleLine));
    node->AddChild(wxCreateNode("isShowAll", m_bShowAll));
    node->AddChild(wxCreateNode("IsHorizon", m_bHorizon));
    node->AddChild(wxCreateNode("Style", m_strStyle));
    node->AddChild(BuildTooltipFont(m_fontRecord));
    node->AddChild(BuildItemList(m_dataSet, "ThumbonailData", "ThumbonailItem", true));
    node->AddChild(wxCreateNode("CellDistance", m_strCellDistance));
    node->AddChild(wxCreateNode("ButtonDistance", m_strButtonDistance));
    node->AddChild(BuildScrollbarLButton());
    node->AddChild(BuildScrollbarRButton());
    // The parent owns the node and its children from here on.
    parent->AddChild(node);
    return true;
}

wxXmlNode* CThumbnailCtrl::BuildScrollbarLButton() const
{
    return BuildButtonImages("QMScrollbarLButton", m_strLeftNormalImg, m_strLeftOverImg,
                             m_strLeftSelectImg);
}

wxXmlNode* CThumbnailCtrl::BuildScrollbarRButton() const
{
    return BuildButtonImages("QMScrollbarRButton", m_strRightNormalImg, m_strRightOverImg,
                             m_strRightSelectImg);
}

// Publishes the name strips first, then the items, then the scroll buttons. The element joins the
// parent only at the end, so the early return without a project leaves the parent unchanged and
// the unique pointer frees what was built.
bool CThumbnailCtrl::Export(wxXmlNode* parent, CPublishProgressDialog* progress,
                            wxString outFolder, const wxString& tourName, const wxString&,
                            const wxSize&, SceneType)
{
    CPublishProgressDialog slice(progress, 0, 100);
    slice.Update(10, true, wxString());
    auto element = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, "QMThumbnail");
    element->AddChild(wxCreateNode("className", wxString("QMThumbnail2")));
    slice.Update(20, true, wxString());
    AddPlayerIdentity(element.get(), *this);
    AddPlayerBounds(element.get(), *this);
    // The player's names differ from the project's: here bgColor is the colour of a cell and
    // mainBgColor that of the strip, while the project file stores them as CellColor and bgColor.
    element->AddChild(wxCreateNode("bgColor", m_clrCell, true));
    element->AddChild(wxCreateNode("borderColor", m_clrBorder, true));
    element->AddChild(wxCreateNode("mainBgColor", m_clrBg, true));
    element->AddChild(wxCreateNode("isInitShow", m_bInitShow));
    element->AddChild(wxCreateNode("itemHeight", NAME_HEIGHT));

    const int d = wxAtoi(m_strButtonDistance);
    ProjectContext* project = ProjectContext::Current();
    const wxSize left =
        PictureSize(project ? project->GetBitmap(m_strLeftNormalImg) : wxBitmap());
    const wxSize right =
        PictureSize(project ? project->GetBitmap(m_strRightNormalImg) : wxBitmap());
    element->AddChild(wxCreateNode("cellDistance", wxAtoi(m_strCellDistance)));
    element->AddChild(wxCreateNode("LeftTopDistance", d));
    // The space the first button takes before the cells: a picture 20 wide and a distance of 10
    // give 30. A picture that did not load counts as 0.
    element->AddChild(wxCreateNode("LeftTopAddImgWidthHeight", (m_bHorizon ? left.x : left.y) + d));

    if (m_rect.width > 0 && m_rect.height > 0)
    {
        // The drawing itself is thrown away. DrawCell runs here to save the name strips and set
        // their three paths, which the staging below needs.
        wxBitmap scratch(m_rect.width, m_rect.height);
        wxMemoryDC dc(scratch);
        DrawCell(dc, m_rect.width, m_rect.height, m_bNeedScroll, true);
    }
    if (!ProjectContext::Current())
        return true;

    const wxString safeTour = MakeSafeFileName(tourName);
    StagePictures({m_strTextNormalPng, m_strTextOverPng, m_strTextPressPng}, outFolder,
                  "resources", "resources_" + safeTour + ".zip");
    // Only the file name is kept, because the strips are published in one folder without their
    // project path.
    element->AddChild(wxCreateNode("normalImg", "resources/" + wxFileName(m_strTextNormalPng).GetFullName()));
    element->AddChild(wxCreateNode("overImg", "resources/" + wxFileName(m_strTextOverPng).GetFullName()));
    element->AddChild(wxCreateNode("selectImg", "resources/" + wxFileName(m_strTextPressPng).GetFullName()));

    element->AddChild(NewListenElement("SceneViewer", "SCENE_CHANGE"));
    element->AddChild(wxCreateNode("BoxDataSourceType", wxString("None")));
    element->AddChild(wxCreateNode("isShowAll", m_bShowAll));
    element->AddChild(wxCreateNode("isShowScrollbar", false));

    ExportItems(element.get(), outFolder, safeTour);
    ExportScrollBar(element.get(), outFolder, safeTour, left, right);

    // The same three colours, in the same order, with which DrawCell fills the name rows.
    element->AddChild(wxCreateNode("normalColor", m_clrSelectBg, true));
    element->AddChild(wxCreateNode("overColor", m_clrOver, true));
    element->AddChild(wxCreateNode("selectColor", m_clrDown, true));
    element->AddChild(wxCreateNode("cellWidth", m_strCellWidth));
    element->AddChild(wxCreateNode("cellHeight", m_strCellHeight));
    element->AddChild(wxCreateNode("nameVisible", m_bNameVisible));
    element->AddChild(wxCreateNode("isSingleLine", m_bHorizon));
    parent->AddChild(element.release());
    return true;
}

// Writes one small picture and one BoxItem for each item that passes the checks; one that fails is
// skipped without stopping the rest. Items at the first ten positions go into the resources
// archive, later ones into a folder beside it.
void CThumbnailCtrl::ExportItems(wxXmlNode* element, const wxString& outFolder,
                                 const wxString& tourName)
{
    const ProjectContext* project = ProjectContext::Current();
    if (!project || !project->HasSceneSet())
        return;
    const std::vector<ProjectContext::SceneRef> scenes = project->GetScenes();
    if (scenes.empty())
        return;
    // Text that is no number gives -1 here, and the checks on the factor and the thumbnail then
    // skip every item.
    m_nCellWidth = StrictNumber(m_strCellWidth);
    m_nCellHeight = StrictNumber(m_strCellHeight);
    int iw = 0, ih = 0;
    ComputerCellImgSize(iw, ih);
    const wxString resources = outFolder + "resources/";
    const wxString later = outFolder + "Lastthumbnail/";
    const wxString zipPath = outFolder + "resources_" + tourName + ".zip";
    EnsurePublishFolder(resources);
    bool laterReady = false;
    const wxString base = MakeSafeFileName(m_strName) + "_tb_item_";
    // Items are paired with scenes by position; items beyond the scene list have none.
    const size_t paired = std::min(m_dataSet.size(), scenes.size());
    // The index counts positions, not published items, so an item skipped here still uses up one
    // of the archived places.
    for (size_t i = 0; i < paired; ++i)
    {
        const CThumbDataPtr& item = m_dataSet[i];
        if (!HasPicture(item))
            continue;
        // The folder is made only when an item beyond the archived ones needs it; after a failure
        // the next such item tries again.
        if (i >= ARCHIVED_ITEMS && !laterReady)
        {
            laterReady = wxDirExists(later) || wxFileName::Mkdir(later, 0777, wxPATH_MKDIR_FULL);
            if (!laterReady)
                wxLogError("mkdir %s error!", later);
        }
        const wxBitmap& thumb = scenes[i].m_bmpThumb;
        const double tw = thumb.IsOk() ? thumb.GetWidth() : -1;
        const double th = thumb.IsOk() ? thumb.GetHeight() : -1;
        // The factor only screens items; the size written is iw by ih. A thumbnail of 320 by 150
        // for a cell of 80 by 50 gives min(0.25, 0.33) = 0.25 and passes. An invalid thumbnail
        // counts as -1, which turns the factor negative for a normal cell size and ends in the
        // skip below.
        const double factor = std::min(m_nCellWidth / tw, m_nCellHeight / th);
        if (factor < 0.001)
        {
            wxLogMessage("the factor is too small.");
            continue;
        }
        if (!thumb.IsOk() || !thumb.ConvertToImage().IsOk())
        {
            wxLogMessage("the image is not ok.");
            continue;
        }
        wxImage image = item->m_bmpPicture.ConvertToImage();
        if (!image.IsOk() || iw <= 0 || ih <= 0)
        {
            wxLogMessage("rescale image is not ok.");
            continue;
        }
        image.Rescale(iw, ih, wxIMAGE_QUALITY_NORMAL);
        const wxString file = base + wxFileName(scenes[i].m_strImagePath).GetFullName();
        // An extension other than png, in whatever letter case, is written as JPEG data.
        const wxBitmapType type = PathExtension(file).IsSameAs("png", false)
                                      ? wxBITMAP_TYPE_PNG
                                      : wxBITMAP_TYPE_JPEG;
        wxString entry;
        if (i < ARCHIVED_ITEMS)
        {
            // This file is only a source for the archive: it has to be on disk when AddFilesToZip
            // runs and is removed afterwards. The map leads from the name inside the archive to
            // the file on disk.
            const wxString staged = resources + file;
            image.SaveFile(staged, type);
            entry = "resources/" + file;
            wxHashMapString entries;
            entries[entry] = staged;
            ArchiveUtilities::AddFilesToZip(entries, zipPath, 0);
            wxRemoveFile(staged);
        }
        else
        {
            image.SaveFile(later + file, type);
            entry = "Lastthumbnail/" + file;
        }
        auto* boxItem = new wxXmlNode(wxXML_ELEMENT_NODE, "BoxItem");
        boxItem->AddChild(wxCreateNode("className", wxString("QMThumbnailItem")));
        // Drops an extension from the scene name, so "hall.jpg" becomes "hall".
        boxItem->AddChild(wxCreateNode("dataName", wxFileName(scenes[i].m_strName).GetName()));
        boxItem->AddChild(wxCreateNode("image", entry));
        boxItem->AddChild(wxCreateNode("alpha", m_nAlpha));
        element->AddChild(boxItem);
    }
}

// Draws a background for each button and writes one bar element that holds both. The sizes given
// are those of the normal button pictures as Export measured them, and tourName arrives already
// made safe for file names.
void CThumbnailCtrl::ExportScrollBar(wxXmlNode* element, const wxString& outFolder,
                                     const wxString& tourName, const wxSize& left,
                                     const wxSize& right)
{
    const ProjectContext* context = ProjectContext::Current();
    const wxString folder = context ? context->GetMainWindowFolder() : wxString();
    const int d = wxAtoi(m_strButtonDistance);
    const int w = m_rectNormal.width, h = m_rectNormal.height;
    // In a horizontal strip each background covers the button, the distance beside it and the full
    // height: a button 20 wide, a distance of 10 and a height of 100 give 30 by 100.
    const wxSize sizes[2] = {m_bHorizon ? wxSize(left.x + d, h) : wxSize(w, left.y + d),
                             m_bHorizon ? wxSize(right.x + d, h) : wxSize(w, 10)};
    const wxString backgrounds[2] = {"scrollBgImgLeft.png", "scrollBgImgRight.png"};
    for (int i = 0; i < 2; ++i)
    {
        // A bitmap cannot be made without a positive width and height.
        if (sizes[i].x <= 0 || sizes[i].y <= 0)
            continue;
        wxBitmap picture(sizes[i].x, sizes[i].y);
        {
            // Lives in a block of its own so that the picture is no longer selected when it is
            // saved.
            wxMemoryDC dc(picture);
            FillRect(dc, *wxWHITE, *wxBLACK, sizes[i].x, sizes[i].y);
        }
        picture.SaveFile(folder + backgrounds[i], wxBITMAP_TYPE_PNG);
    }

    auto* bar = new wxXmlNode(wxXML_ELEMENT_NODE, "HScrollbar");
    bar->AddChild(wxCreateNode("className", wxString("QMScrollBar")));
    bar->AddChild(wxCreateNode("name", wxString("hbar")));
    bar->AddChild(wxCreateNode("alpha", 100));
    bar->AddChild(wxCreateNode("ScrollBarDirection", wxString("horizontal")));
    // The first index is the button, left or top before right or bottom; the second is the state
    // in the order of the keys below. The project's selectImg picture thus becomes the player's
    // pressImg.
    const wxString* images[2][3] = {
        {&m_strLeftNormalImg, &m_strLeftOverImg, &m_strLeftSelectImg},
        {&m_strRightNormalImg, &m_strRightOverImg, &m_strRightSelectImg}};
    const wxString zipName = "images_" + tourName + ".zip";
    for (int i = 0; i < 2; ++i)
    {
        // Each button publishes its background together with its three state pictures, all under
        // the images folder that the element's paths name.
        StagePictures({folder + backgrounds[i], *images[i][0], *images[i][1], *images[i][2]},
                      outFolder, "images", zipName);
        auto* button = new wxXmlNode(wxXML_ELEMENT_NODE, "QMScrollbarButton");
        button->AddChild(wxCreateNode("className", wxString("QMButton")));
        button->AddChild(wxCreateNode("name", wxString::Format("scrollbutton%d", i + 1)));
        button->AddChild(wxCreateNode("alpha", m_nAlpha));
        button->AddChild(wxCreateNode("scrollBgImg", "images/" + backgrounds[i]));
        const char* keys[3] = {"normalImg", "overImg", "pressImg"};
        for (int j = 0; j < 3; ++j)
            button->AddChild(
                wxCreateNode(keys[j], "images/" + wxFileName(*images[i][j]).GetFullName()));
        bar->AddChild(button);
    }
    // Hands the bar and both buttons inside it over to the element.
    element->AddChild(bar);
}
