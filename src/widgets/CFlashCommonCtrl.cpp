/*
 * Holds what the Flash modules have in common, driven by the MODULES table. SetCommonCtrlType
 * looks up a row, sets kind, name and size, and passes the file path to SetFlashFile, which fits
 * the widget to the movie. Write and Read carry the files, cells and compass entries through the
 * project XML. Export writes nothing here; derived classes build their published node with
 * BuildModuleNode or ExportPlainModule. The type has to be set before the file, because
 * SetFlashFile treats the 3D model differently.
 */
#include "widgets/CFlashCommonCtrl.h"

#include "model/ModelReading.h"
#include "model/ProjectContext.h"
#include "model/XmlNode.h"
#include "publish/CPublishProgressDialog.h"
#include "widgets/MediaExport.h"
#include "widgets/MovieStrip.h"
#include "widgets/WidgetExport.h"
#include "widgets/WidgetReading.h"

#include <wx/filename.h>
#include <wx/xml/xml.h>

wxIMPLEMENT_DYNAMIC_CLASS(CFlashCommonCtrl, wxDialog);

const char* const const_SpeedControllerCtrlName = "SpeedController";
const char* const const_SoundCtrlName = "SoundController";
const char* const const_CompassCtrlName = "Compass";
const char* const const_EffectCtrlName = "Lens Flare";
const char* const const_3DSModelCtrlName = "3D Modeling";

namespace
{
const char* const MAIN_WINDOW_FOLDER = "Window/MainWindow/";
const char* const TEXTURE_FILE = "fskin.jpg";

// Rows are found by type, so their order is free except for the first, which is also the fallback
// of ModuleOrDefault.
const CFlashCommonCtrl::Module MODULES[] = {
    {WIDGET_SPEED_CONTROLLER, const_SpeedControllerCtrlName, wxSize(198, 50), "speed.swf",
     "SpeedController"},
    {WIDGET_SOUND, const_SoundCtrlName, wxSize(56, 20), "sound.swf", "SoundController"},
    {WIDGET_COMPASS, const_CompassCtrlName, wxSize(67, 67), "compass.swf", "Compass"},
    {WIDGET_LENS_FLARE, const_EffectCtrlName, wxSize(40, 40), "Flare.swf", "Effect"},
    {WIDGET_3D_MODEL, const_3DSModelCtrlName, wxSize(80, 80), "f360.3ds", "ThreeDSModeling"}};

// Any other type is taken for a speed controller without a module file.
const CFlashCommonCtrl::Module& ModuleOrDefault(int type)
{
    const CFlashCommonCtrl::Module* module = CFlashCommonCtrl::FindModule(type);
    return module ? *module : MODULES[0];
}
} // namespace

// The result points into the static table: it stays valid for the whole run and must not be
// deleted.
const CFlashCommonCtrl::Module* CFlashCommonCtrl::FindModule(int type)
{
    for (const Module& module : MODULES)
    {
        if (module.m_nType == type)
            return &module;
    }
    return nullptr;
}

CFlashCommonCtrl::CFlashCommonCtrl()
    : m_bContentChanged(false), m_nCellWidth(150), m_nCellHeight(75)
{
    // A plain object starts as a speed controller of 40 by 40 without a file, not with the 198 by
    // 50 of the table row. SetCommonCtrlType replaces this.
    SetUpKind(WIDGET_SPEED_CONTROLLER, const_SpeedControllerCtrlName, wxSize(40, 40));
    m_rcSaved = m_rectNormal;
    m_bResizable = false;
}

CFlashCommonCtrl::CFlashCommonCtrl(const CFlashCommonCtrl& other) : CFlashCommonCtrl()
{
    // The default constructor has already run, so whatever Initialize leaves alone holds its
    // default value.
    Initialize(other, false);
}

CFlashCommonCtrl& CFlashCommonCtrl::operator=(const CFlashCommonCtrl& other)
{
    if (this != &other)
        Initialize(other, true);
    return *this;
}

void CFlashCommonCtrl::Initialize(const CFlashCommonCtrl& other, bool)
{
    CopyKindAndPlace(other);
    // Takes the source's current rectangle, not its saved one. A copy whose movie is later removed
    // therefore goes back to the size it had when it was copied.
    m_rcSaved = other.m_rectNormal;
    m_strFlashFile = other.m_strFlashFile;
    m_strImageFile = other.m_strImageFile;
    CopyMovieStrip(*this, other);
    m_compassData = other.m_compassData;
    m_bContentChanged = other.m_bContentChanged;
}

bool CFlashCommonCtrl::operator==(const CFlashCommonCtrl& other) const
{
    // Entries are the same records, not equal ones.
    return SameMovieStrip(*this, other) && m_strImageFile == other.m_strImageFile &&
           m_compassData == other.m_compassData && m_bContentChanged == other.m_bContentChanged;
}

std::unique_ptr<CWidget> CFlashCommonCtrl::Clone() const
{
    return std::make_unique<CFlashCommonCtrl>(*this);
}

void CFlashCommonCtrl::Initialize(const wxPoint& point)
{
    PlaceAndCount(point, m_nIndex, GetModuleName());
}

wxString CFlashCommonCtrl::GetModuleName() const
{
    // Unlike ModuleOrDefault, an unknown type gives an empty name here, not that of the speed
    // controller.
    const Module* module = FindModule(m_nType);
    return module ? wxString(module->m_pszName) : wxString();
}

void CFlashCommonCtrl::SetCommonCtrlType(int type)
{
    // Type, name and size follow the class even without a project, so a module is never
    // saved as another kind.
    const bool project = ProjectContext::Current() != nullptr;
    const Module& module = ModuleOrDefault(type);
    SetUpKind(type, module.m_pszName, module.m_size);
    wxString file;
    // Asks the table again because the fallback row would supply a file that does not belong to an
    // unknown type; the path then stays empty. A compass gets "Window/MainWindow/compass.swf".
    if (FindModule(type))
        file = wxString(MAIN_WINDOW_FOLDER) + module.m_pszFile;
    if (type == WIDGET_3D_MODEL)
    {
        // Of the table's types, only the 3D model becomes resizable and gets a texture here. The
        // texture path is stored even without a project; only the copy needs one.
        m_bResizable = true;
        m_strImageFile = wxString(MAIN_WINDOW_FOLDER) + TEXTURE_FILE;
        if (project)
            CopyFile2Prj(TEXTURE_FILE);
    }
    // SetFlashFile returns early for the 3D model, before its own copy, so this call is the one
    // that brings the model file into the project.
    if (project && !file.empty())
        CopyFile2Prj(file);
    SetFlashFile(file);
}

void CFlashCommonCtrl::SetFlashFile(const wxString& file)
{
    if (m_nType == WIDGET_3D_MODEL)
    {
        // The model keeps the size it has, with or without a file.
        m_strFlashFile = file;
        return;
    }
    // SwitchMovie stands first in the condition so that it runs even without a project. Copying
    // and measuring need both its success and an open project.
    if (!SwitchMovie(*this, m_strFlashFile, file, m_rcSaved) || !ProjectContext::Current())
        return;
    CopyFile2Prj(file);
    TakeMovieSize(*this, file, m_rcSaved);
}

void CFlashCommonCtrl::Draw(wxDC& dc)
{
    DrawNamedFrame(dc, *this, wxColour());
}

void CFlashCommonCtrl::Optimize(wxArrayString& files)
{
    // Both paths are reported as they are, including empty ones.
    files.Add(m_strFlashFile);
    files.Add(m_strImageFile);
}

// Project element.

wxXmlNode* CFlashCommonCtrl::BuildCompassData() const
{
    // The caller owns the returned node; Write passes it on to the project element. It exists even
    // when there are no entries.
    auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, "CompassData");
    for (const CThumbDataPtr& entry : m_compassData)
    {
        auto* item = new wxXmlNode(wxXML_ELEMENT_NODE, "CompassItem");
        item->AddChild(wxCreateNode("Name", entry->m_strName));
        item->AddChild(wxCreateNode("FullPath", entry->m_strFullPath));
        item->AddChild(wxCreateNode("MainType", entry->m_nMainType));
        item->AddChild(wxCreateNode("ViewType", entry->m_nViewType));
        item->AddChild(wxCreateNode("ImagePath", entry->m_strImagePath));
        item->AddChild(wxCreateNode("Pan", entry->m_nPan));
        item->AddChild(wxCreateNode("Tilt", entry->m_nTilt));
        item->AddChild(wxCreateNode("FOV", entry->m_nFov));
        item->AddChild(wxCreateNode("IsChecked", entry->m_bChecked));
        node->AddChild(item);
    }
    return node;
}

void CFlashCommonCtrl::ReadCompassData(const wxXmlNode* node)
{
    // Drops only this widget's pointers. A copy that shares the old entries keeps them alive and
    // unchanged.
    m_compassData.clear();
    for (const wxXmlNode* item = node->GetChildren(); item; item = item->GetNext())
    {
        // Skips text between the elements as well as elements with other names.
        if (item->GetType() != wxXML_ELEMENT_NODE || item->GetName() != L"CompassItem")
            continue;
        auto entry = std::make_shared<CThumbData>();
        // Children may come in any order. A missing one leaves the default of CThumbData in place,
        // and an unknown one is ignored.
        for (wxXmlNode* child = item->GetChildren(); child; child = child->GetNext())
        {
            const wxString& name = child->GetName();
            if (name == L"Name")
                entry->m_strName = child->GetNodeContent();
            else if (name == L"FullPath")
                entry->m_strFullPath = child->GetNodeContent();
            else if (name == L"ImagePath")
                entry->m_strImagePath = child->GetNodeContent();
            else if (name == L"MainType")
                entry->m_nMainType = ReadInt(child);
            else if (name == L"ViewType")
                entry->m_nViewType = ReadInt(child);
            else if (name == L"Pan")
                entry->m_nPan = ReadInt(child);
            else if (name == L"Tilt")
                entry->m_nTilt = ReadInt(child);
            else if (name == L"FOV")
                entry->m_nFov = ReadInt(child);
            else if (name == L"IsChecked")
                wxParseNode(child, entry->m_bChecked, true);
        }
        m_compassData.push_back(entry);
    }
}

bool CFlashCommonCtrl::Write(wxXmlNode* parent)
{
    if (!parent)
        return false;
    // The element name comes from the table and can differ from the display name: a lens flare is
    // stored as "Effect". An unknown type is stored under the speed controller's element name,
    // while a null parent is refused before anything is allocated.
    wxXmlNode* node = NewProjectElement(ModuleOrDefault(m_nType).m_pszElement, *this);
    node->AddChild(wxCreateNode("FlashFile", m_strFlashFile));
    node->AddChild(wxCreateNode("ImageFile", m_strImageFile));
    AddMovieStripCells(node, *this);
    node->AddChild(BuildCompassData());
    parent->AddChild(node);
    return true;
}

bool CFlashCommonCtrl::Read(const wxXmlNode* node)
{
    const auto property = [this](wxXmlNode* child, const wxString& name) {
        // A child that belongs to the movie strip is used up here; only the others are compared
        // with the names below.
        if (ReadMovieStripChild(*this, child, name))
            return;
        if (name == L"ImageFile")
            m_strImageFile = child->GetNodeContent();
        else if (name == L"CompassData")
            ReadCompassData(child);
    };
    return ReadWidgetElement(*this, node, property);
}

// Player node.

// The base writes nothing; each module publishes itself.
bool CFlashCommonCtrl::Export(wxXmlNode*, CPublishProgressDialog*, wxString, const wxString&,
                              const wxString&, const wxSize&, SceneType)
{
    return true;
}

std::unique_ptr<wxXmlNode> CFlashCommonCtrl::BuildModuleNode(CPublishProgressDialog& progress,
                                                             const wxString& className,
                                                             const wxString& name,
                                                             const wxString& ownerFolder,
                                                             const char* fileKey)
{
    // Owned by the smart pointer until the caller attaches it to a parent, which then takes over
    // the deletion.
    std::unique_ptr<wxXmlNode> node(NewPlayerElement(className));
    progress.Update(20, true, wxString());
    node->AddChild(wxCreateNode("name", name));
    node->AddChild(wxCreateNode("alpha", m_nAlpha));
    node->AddChild(wxCreateNode("zOrder", GetPriority()));
    node->AddChild(wxCreateNode("location", PlayerLocation(m_nAnchor)));
    // A module on a scene is placed like one on a window.
    AddPlayerBounds(node.get(), *this);
    // Keeps only the file name, since published files lie flat in one folder:
    // "Window/MainWindow/sound.swf" is published as "resources/sound.swf".
    const wxString moduleName = wxFileName(m_strFlashFile).GetFullName();
    const wxString textureName = wxFileName(m_strImageFile).GetFullName();
    const bool model = m_nType == WIDGET_3D_MODEL;
    // Without a project nothing is copied, but the paths are still written to the node.
    if (ProjectContext::Current())
    {
        CopyToResources(ownerFolder, m_strFlashFile, moduleName);
        if (model)
            CopyToResources(ownerFolder, m_strImageFile, textureName);
    }
    // The key differs by module: the compass passes "flashFile", while ExportPlainModule passes
    // "path".
    node->AddChild(wxCreateNode(fileKey, "resources/" + moduleName));
    if (model)
        node->AddChild(wxCreateNode("wenliimage", "resources/" + textureName));
    return node;
}

void CFlashCommonCtrl::ExportPlainModule(wxXmlNode* parent, CPublishProgressDialog* progress,
                                         const wxString& className, const wxString& name,
                                         const wxString& ownerFolder)
{
    CPublishProgressDialog slice(progress, 0, 100);
    slice.Update(10, true, wxString());
    std::unique_ptr<wxXmlNode> node = BuildModuleNode(slice, className, name, ownerFolder, "path");
    node->AddChild(wxCreateNode("inScene", false));
    // The parent takes ownership here and must not be null.
    parent->AddChild(node.release());
}
