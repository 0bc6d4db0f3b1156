/*
 * Keeps a thumbnail movie and the names of the scenes it shows. Each object attaches itself to
 * QMSubject on construction and detaches on destruction; in between, OnUpdate reloads the names
 * when the scene list changes. Export writes a movie container with a Thumbnail element inside and
 * calls ExportItem for each listed scene. ExportItem scales the scene's preview to the cell size
 * and puts it in a zip archive or leaves it as a loose file, depending on the scene's position.
 */
#include "widgets/CFlashThumbonailCtrl.h"

#include "model/ProjectContext.h"
#include "model/Singleton.h"
#include "model/Subject.h"
#include "model/XmlNode.h"
#include "prefs/ArchiveUtilities.h"
#include "prefs/Config.h"
#include "publish/CPublishProgressDialog.h"
#include "widgets/MediaExport.h"
#include "widgets/MovieStrip.h"
#include "widgets/WidgetExport.h"
#include "widgets/WidgetReading.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/xml/xml.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(CFlashThumbonailCtrl, wxDialog);

int CFlashThumbonailCtrl::m_nCount = 0;

namespace
{
// Scenes past this position keep their pictures as loose files beside the archive.
const size_t ARCHIVED_ITEMS = 10;
} // namespace

CFlashThumbonailCtrl::CFlashThumbonailCtrl() : m_nCellWidth(150), m_nCellHeight(75)
{
    // Copies register too, because the copy constructor delegates here. Each Attach needs the
    // Detach in the destructor, or the subject would go on notifying a deleted object.
    Singleton<QMSubject>::Get()->Attach(this);
    SetUpKind(WIDGET_FLASH_THUMBNAIL, "FlashThumbnail", wxSize(200, 100));
    m_rcSaved = m_rectNormal;
    m_bResizable = false;
    m_nAnchor = 0;
    // A new widget starts with all scenes of the open project listed.
    LoadAllScene();
}

CFlashThumbonailCtrl::CFlashThumbonailCtrl(const CFlashThumbonailCtrl& other)
    : CFlashThumbonailCtrl()
{
    Initialize(other, false);
}

CFlashThumbonailCtrl::~CFlashThumbonailCtrl()
{
    Singleton<QMSubject>::Get()->Detach(this);
}

CFlashThumbonailCtrl& CFlashThumbonailCtrl::operator=(const CFlashThumbonailCtrl& other)
{
    if (this != &other)
        Initialize(other, true);
    return *this;
}

void CFlashThumbonailCtrl::Initialize(const CFlashThumbonailCtrl& other, bool)
{
    CopyKindAndPlace(other);
    m_rcSaved = other.m_rectNormal;
    m_strFlashFile = other.m_strFlashFile;
    CopyMovieStrip(*this, other);
}

bool CFlashThumbonailCtrl::operator==(const CFlashThumbonailCtrl& other) const
{
    return SameMovieStrip(*this, other);
}

std::unique_ptr<CWidget> CFlashThumbonailCtrl::Clone() const
{
    return std::make_unique<CFlashThumbonailCtrl>(*this);
}

std::unique_ptr<CWidget> CFlashThumbonailCtrl::Create(const wxPoint& point)
{
    std::unique_ptr<CWidget> clone = CWidget::Create(point);
    // The cast is not checked at run time, so the base Create has to return an object of this
    // class. The movie is set on the new object, not on this one.
    static_cast<CFlashThumbonailCtrl&>(*clone).SetFlashFile(
        Singleton<Config>::Get()->m_strUserPath[USER_PATH_FLASH_THUMBNAIL_MOVIE]);
    return clone;
}

void CFlashThumbonailCtrl::Initialize(const wxPoint& point)
{
    // The counter is static, so one count serves all objects of the class.
    PlaceAndCount(point, m_nCount, "Flash Thumbnail");
}

void CFlashThumbonailCtrl::SetFlashFile(const wxString& file)
{
    // Unlike the method of the same name in CFlashCommonCtrl, this one neither needs a project nor
    // copies the file into it.
    if (SwitchMovie(*this, m_strFlashFile, file, m_rcSaved))
        TakeMovieSize(*this, file, m_rcSaved);
}

void CFlashThumbonailCtrl::LoadAllScene()
{
    // Cleared before the project is checked, so without a project or scene set the list ends up
    // empty. A reload also replaces a partial choice with all scenes.
    m_arrSceneNames.clear();
    const ProjectContext* project = ProjectContext::Current();
    if (!project || !project->HasSceneSet())
        return;
    for (const ProjectContext::SceneRef& scene : project->GetScenes())
        m_arrSceneNames.Add(scene.m_strName);
}

void CFlashThumbonailCtrl::OnUpdate(Event_Type event)
{
    // This also filters out the EVENT_SELECTION_CHANGED sent below, so the notification cannot
    // loop back through this method.
    if (event != EVENT_SCENE_LIST_CHANGED)
        return;
    LoadAllScene();
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_SELECTION_CHANGED);
}

void CFlashThumbonailCtrl::Draw(wxDC& dc)
{
    DrawNamedFrame(dc, *this, wxColour());
}

void CFlashThumbonailCtrl::Optimize(wxArrayString& files)
{
    files.Add(m_strFlashFile);
}

// Project element.

bool CFlashThumbonailCtrl::Write(wxXmlNode* parent)
{
    if (!parent)
        return false;
    wxXmlNode* node = NewProjectElement("FlashThumbnail", *this);
    node->AddChild(wxCreateNode("FlashFile", m_strFlashFile));
    AddMovieStripCells(node, *this);
    parent->AddChild(node);
    return true;
}

bool CFlashThumbonailCtrl::Read(const wxXmlNode* node)
{
    const auto property = [this](wxXmlNode* child, const wxString& name) {
        // The result is not needed: a child that is not part of the movie strip is skipped.
        ReadMovieStripChild(*this, child, name);
    };
    return ReadWidgetElement(*this, node, property);
}

// Player node.

bool CFlashThumbonailCtrl::Export(wxXmlNode* parent, CPublishProgressDialog* progress,
                                  wxString ownerFolder, const wxString& passOn, const wxString&,
                                  const wxSize&, SceneType)
{
    CPublishProgressDialog slice(progress, 0, 100);
    slice.Update(10, true, wxString());
    std::unique_ptr<wxXmlNode> node(NewPlayerElement("QMSWFContainer"));
    slice.Update(20, true, wxString());
    AddPlayerIdentity(node.get(), *this);
    AddPlayerBounds(node.get(), *this);
    const ProjectContext* project = ProjectContext::Current();
    const wxString movie = wxFileName(m_strFlashFile).GetFullName();
    if (project)
    {
        CopyToResources(ownerFolder, m_strFlashFile, movie);
    }
    node->AddChild(wxCreateNode("path", "resources/" + movie));
    node->AddChild(wxCreateNode("editedPoints", m_bCanPersp));
    node->AddChild(wxCreateNode("inScene", false));
    node->AddChild(NewListenElement("SceneViewer", "SCENE_CHANGE"));

    auto* thumbnail = NewPlayerElement("QMThumbnail");
    // Changes only the element's name; what NewPlayerElement set up for the class QMThumbnail
    // stays.
    thumbnail->SetName("Thumbnail");
    thumbnail->AddChild(wxCreateNode("name", m_strName));
    // Without a project or scene set this is an empty list. The Thumbnail element then has no
    // isShowAll and no items, but still gets its cell sizes.
    const std::vector<ProjectContext::SceneRef> scenes =
        project && project->HasSceneSet() ? project->GetScenes()
                                          : std::vector<ProjectContext::SceneRef>();
    if (!scenes.empty())
    {
        // Compares counts, not names: 12 scenes and 12 listed names give true.
        thumbnail->AddChild(wxCreateNode("isShowAll", scenes.size() == m_arrSceneNames.size()));
        for (size_t i = 0; i < scenes.size(); ++i)
        {
            // The match is case-sensitive. The index passed on is the scene's place in the
            // project, not among the listed scenes, so a scene at index 11 is stored loose even if
            // it is the only one listed. A scene whose item fails is left out and the export goes
            // on.
            if (m_arrSceneNames.Index(scenes[i].m_strName, true) != wxNOT_FOUND)
                ExportItem(thumbnail, i, scenes[i].m_strName, scenes[i].m_strImagePath,
                           scenes[i].m_bmpThumb, ownerFolder, passOn);
        }
    }
    thumbnail->AddChild(wxCreateNode("cellWidth", m_nCellWidth));
    thumbnail->AddChild(wxCreateNode("cellHeight", m_nCellHeight));
    node->AddChild(thumbnail);
    parent->AddChild(node.release());
    return true;
}

bool CFlashThumbonailCtrl::ExportItem(wxXmlNode* thumbnail, size_t position,
                                      const wxString& sceneName, const wxString& imagePath,
                                      const wxBitmap& preview, const wxString& ownerFolder,
                                      const wxString& passOn)
{
    // Indexes 0 to 9 go through "resources" into the archive; from 10 on the pictures stay in
    // "Lastthumbnail".
    const bool archived = position < ARCHIVED_ITEMS;
    const wxString stage = archived ? "resources" : "Lastthumbnail";
    const wxString folder = ownerFolder + stage + "/";
    if (!preview.IsOk())
    {
        wxLogMessage("preview bitmap is not exist.");
        return false;
    }
    const wxString imageName = wxFileName(imagePath).GetFullName();
    const wxString file = "tb_item_scene_" + imageName;
    // The smaller ratio keeps the proportions and fits both sides. A 400 by 100 preview in a 150
    // by 75 cell gives min(0.375, 0.75) = 0.375, so 150 by 37 after truncation.
    const double factor =
        std::min(static_cast<double>(m_nCellWidth) / preview.GetWidth(),
                 static_cast<double>(m_nCellHeight) / preview.GetHeight());
    // Also catches a cell size of zero or below, which would leave no valid size to scale to.
    if (factor < 0.001)
    {
        wxLogMessage("the factor is too small.");
        return false;
    }
    const wxImage image = preview.ConvertToImage();
    if (!image.IsOk())
    {
        wxLogMessage("the image is not ok.");
        return false;
    }
    const wxImage scaled = image.Scale(static_cast<int>(factor * preview.GetWidth()),
                                       static_cast<int>(factor * preview.GetHeight()),
                                       wxIMAGE_QUALITY_NORMAL);
    if (!scaled.IsOk())
    {
        wxLogMessage("rescale image is not ok.");
        return false;
    }
    // A PNG source stays PNG, whatever the case of its extension; other sources are written as
    // JPEG.
    const bool png = wxFileName(imagePath).GetExt().IsSameAs("png", false);
    const wxString saved = folder + file;
    if (archived)
        EnsurePublishFolder(folder);
    else if (!wxDirExists(folder) && !wxFileName::Mkdir(folder, 0777, wxPATH_MKDIR_FULL))
        wxLogError("mkdir %s error!", folder);
    {
        // Silences wxWidgets' log messages for this block only, so the archive step below logs as
        // usual.
        wxLogNull quiet;
        scaled.SaveFile(saved, png ? wxBITMAP_TYPE_PNG : wxBITMAP_TYPE_JPEG);
    }
    if (archived)
    {
        wxHashMapString entries;
        // The key is the same relative path that the image element gets below; the value is the
        // file on disk. That file may be removed only after AddFilesToZip has returned.
        entries["resources/" + file] = saved;
        ArchiveUtilities::AddFilesToZip(entries, ownerFolder + "resources_" + passOn + ".zip", 0);
        wxRemoveFile(saved);
    }
    // Used only to drop an extension from the scene name: "hall.jpg" becomes "hall".
    wxFileName data(sceneName);
    auto* item = NewPlayerElement("QMThumbnailItem");
    item->SetName("BoxItem");
    item->AddChild(wxCreateNode("dataName", data.GetName()));
    // The path starts with the folder chosen at the top, so the entry matches where the picture
    // was put.
    item->AddChild(wxCreateNode("image", stage + "/" + file));
    thumbnail->AddChild(item);
    return true;
}
