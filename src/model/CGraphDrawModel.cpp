/*
 * Keeps the ordered widgets of one model and carries them between XML, the editor and the
 * published output. Read looks up a class by element name, makes the object and lets it parse its
 * own node; Write and Export then walk the list in order and leave the content to each widget.
 * Questions about the whole project, such as whether a name is taken, go to ProjectWidgetHost,
 * which can be absent. Selection and copy sources only borrow pointers from the list, so they are
 * emptied whenever the list is freed.
 */
#include "model/CGraphDrawModel.h"

#include "actions/CLinkURLBehavior.h"
#include "actions/CPopupWindowBehavior.h"
#include "actions/CSwitchToMapBehavior.h"
#include "actions/CSwitchToSceneBehavior.h"
#include "model/CThumbData.h"
#include "model/CWidget.h"
#include "model/ProjectWidgetHost.h"
#include "publish/PublishHelpers.h"
#include "widgets/C3DModelingCtrl.h"
#include "widgets/CButtonCtrl.h"
#include "widgets/CComboBoxCtrl.h"
#include "widgets/CCompassCtrl.h"
#include "widgets/CEffectCtrl.h"
#include "widgets/CFlashThumbonailCtrl.h"
#include "widgets/CGoogleMapViewerCtrl.h"
#include "widgets/CHotspotCtrl.h"
#include "widgets/CHotspotPolyCtrl.h"
#include "widgets/CListBoxCtrl.h"
#include "widgets/CMapViewerCtrl.h"
#include "widgets/CMediaFlashCtrl.h"
#include "widgets/CMediaVideoCtrl.h"
#include "widgets/CRadarCtrl.h"
#include "widgets/CSceneViewerCtrl.h"
#include "widgets/CSoundCtrl.h"
#include "widgets/CSpeedControllerCtrl.h"
#include "widgets/CStaticImageCtrl.h"
#include "widgets/CSceneListCtrl.h"
#include "widgets/CTextAreaCtrl.h"
#include "widgets/CTextCtrl.h"
#include "widgets/CThumbnailCtrl.h"

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/xml/xml.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace
{
// ViewerRefusal searches the project by these widget names and not by type, so they must match the
// names the two viewers bear.
const wxString MAP_VIEWER_NAME = "MapViewer";
const wxString ONLINE_MAP_VIEWER_NAME = "Google/Bing Maps Viewer";

// The element each widget class writes, and the class that reads it back.
struct WidgetKind
{
    const wchar_t* m_pszElement;
    wxClassInfo* m_pClassInfo;
};

// Returns null for an element without a row, which Read logs and skips. A new widget class needs a
// row here before its element can be read back.
const WidgetKind* FindKind(const wxString& element)
{
    static const WidgetKind kinds[] = {
        {L"SceneViewer", wxCLASSINFO(CSceneViewerCtrl)},
        {L"MapViewer", wxCLASSINFO(CMapViewerCtrl)},
        {L"GoogleMapViewer", wxCLASSINFO(CGoogleMapViewerCtrl)},
        {L"StillImage", wxCLASSINFO(CStaticImageCtrl)},
        {L"Button", wxCLASSINFO(CButtonCtrl)},
        {L"TextArea", wxCLASSINFO(CTextAreaCtrl)},
        {L"Hotspot", wxCLASSINFO(CHotspotCtrl)},
        {L"Radar", wxCLASSINFO(CRadarCtrl)},
        {L"MediaVideo", wxCLASSINFO(CMediaVideoCtrl)},
        {L"MediaFlash", wxCLASSINFO(CMediaFlashCtrl)},
        {L"Thumbnail", wxCLASSINFO(CThumbnailCtrl)},
        {L"ComboBox", wxCLASSINFO(CComboBoxCtrl)},
        {L"ListBox", wxCLASSINFO(CListBoxCtrl)},
        {L"FlashThumbnail", wxCLASSINFO(CFlashThumbonailCtrl)},
        {L"SpeedController", wxCLASSINFO(CSpeedControllerCtrl)},
        {L"SoundController", wxCLASSINFO(CSoundCtrl)},
        {L"Compass", wxCLASSINFO(CCompassCtrl)},
        {L"Effect", wxCLASSINFO(CEffectCtrl)},
        {L"Text", wxCLASSINFO(CTextCtrl)},
        {L"QMCustomHotspot", wxCLASSINFO(CHotspotPolyCtrl)},
        {L"ThreeDSModeling", wxCLASSINFO(C3DModelingCtrl)},
    };
    for (const WidgetKind& kind : kinds)
    {
        // The comparison is exact, case included: "button" does not find "Button".
        if (element == kind.m_pszElement)
            return &kind;
    }
    return nullptr;
}

// Text or comment nodes can stand before the first element, so taking the first child would not
// do. Null means that there is no element at all.
const wxXmlNode* FirstElement(const wxXmlNode* node)
{
    const wxXmlNode* child = node->GetChildren();
    while (child && child->GetType() != wxXML_ELEMENT_NODE)
        child = child->GetNext();
    return child;
}

// Why a viewer element is not read, or empty when it may be.
wxString ViewerRefusal(const wxString& element, const ProjectWidgetHost* host)
{
    const bool viewer =
        element == L"SceneViewer" || element == L"MapViewer" || element == L"GoogleMapViewer";
    if (!viewer)
        return wxString();
    // Without a project the viewers are refused, while the other widgets of the same list can
    // still be read.
    if (!host)
        return "no project is open";
    // A map viewer and an online-map viewer may each be present once in a project. A scene viewer
    // passes without such a check.
    if (element == L"MapViewer" && host->GlobalHaveSpecifyNameWidget(MAP_VIEWER_NAME, 0, nullptr))
        return "the project has a map viewer already";
    if (element == L"GoogleMapViewer" &&
        host->GlobalHaveSpecifyNameWidget(ONLINE_MAP_VIEWER_NAME, 0, nullptr))
        return "the project has an online-map viewer already";
    return wxString();
}

// Items of a list widget are scenes: the one called `oldName` takes the new name at once,
// so the project never keeps a stale item name.
void ReNameItems(const CThumbDataList& items, const wxString& oldName, const wxString& newName)
{
    for (const CThumbDataPtr& item : items)
    {
        // Empty entries are passed over. Case is ignored, so an item "lobby" follows when "Lobby"
        // is renamed.
        if (item && item->m_strName.IsSameAs(oldName, false))
            item->m_strName = newName;
    }
}

// Tells the widget's kind by its run-time class and runs one branch at most. A widget of another
// class holds no scene names that are handled here and stays as it is.
void ReNameWidgetReferences(CWidget* widget, const wxString& oldName, const wxString& newName)
{
    if (auto* strip = dynamic_cast<CThumbnailCtrl*>(widget))
    {
        for (wxString& name : strip->m_arrSceneNames)
        {
            if (name.IsSameAs(oldName, false))
            {
                name = newName;
                // At most one entry of the name array changes, whereas the data set below is gone
                // through to its end.
                break;
            }
        }
        ReNameItems(strip->GetDataSet(), oldName, newName);
    }
    else if (auto* list = dynamic_cast<CSceneListCtrl*>(widget))
        ReNameItems(list->m_dataSet, oldName, newName);
    else if (auto* area = dynamic_cast<CTextAreaCtrl*>(widget))
    {
        for (CTAData& item : area->m_arrData)
        {
            if (item.m_strImgName.IsSameAs(oldName, false))
                item.m_strImgName = newName;
        }
    }
    else if (auto* radar = dynamic_cast<CRadarCtrl*>(widget))
        radar->ReNameLinkScene(oldName, newName);
}

// An action's kind is told by its name, which it took in the interface language.
void ReNameActionTargets(CBehavior* behavior, const wxString& oldName, const wxString& newName)
{
    const wxString& kind = behavior->ActionName;
    if (kind == _("Link to scene"))
    {
        // Name and class are both checked: if an action's name says one kind and its class
        // another, the cast gives null and the action is left alone.
        auto* scene = dynamic_cast<CSwitchToSceneBehavior*>(behavior);
        if (scene && scene->DestSceneName.IsSameAs(oldName, false))
            scene->DestSceneName = newName;
    }
    else if (kind == _("Open Popupwindow") || kind == _("Show/Hide Popupwindow") ||
             kind == _("Close Popupwindow"))
    {
        auto* popup = dynamic_cast<CPopupWindowBehavior*>(behavior);
        if (popup && popup->GetName().IsSameAs(oldName, false))
            popup->SetWindowName(newName);
    }
    else if (kind == _("Link to map"))
    {
        auto* map = dynamic_cast<CSwitchToMapBehavior*>(behavior);
        if (map && map->DestMapName.IsSameAs(oldName, false))
            map->DestMapName = newName;
    }
}

// A widget of the kind, made from its class information, ready for Read.
CWidget* MakeWidget(const WidgetKind& kind)
{
    // CreateObject gives null for a class that cannot be made dynamically; the cast then yields
    // null too, and deleting null does nothing. An object that is no CWidget is freed here, so the
    // caller gets either a widget it owns or null.
    wxObject* object = kind.m_pClassInfo->CreateObject();
    CWidget* widget = dynamic_cast<CWidget*>(object);
    if (!widget)
        delete object;
    return widget;
}
} // namespace

CGraphDrawModel::CGraphDrawModel() : m_bCopied(false), m_bOnlineMap(false), m_nInPopup(0)
{
}

CGraphDrawModel::~CGraphDrawModel()
{
    DeleteWidgets();
}

void CGraphDrawModel::DeleteWidgets()
{
    // This has to come while the list is still filled, because ClearClipboard compares its entries
    // with m_arrWidgets. With the list emptied first, an entry found in both would be freed twice.
    ClearClipboard();
    m_arrSelected.clear();
    for (CWidget* widget : m_arrWidgets)
        delete widget;
    m_arrWidgets.clear();
}

void CGraphDrawModel::ClearClipboard()
{
    for (CWidget* widget : m_arrClipboard)
    {
        // Copies never join the list; the check keeps a misplaced entry from being
        // freed twice.
        if (!m_arrWidgets.Contains(widget))
            delete widget;
    }
    m_arrClipboard.clear();
    // The sources are borrowed pointers, so they are forgotten and not freed.
    m_arrCopySources.clear();
}

// Checks the node before touching anything: on a false result the old widgets are still there.
// After that point the list is replaced, and an element that is unknown, refused or unreadable
// costs only its own widget; the result stays true.
bool CGraphDrawModel::Read(const wxXmlNode* component)
{
    if (!component)
        return false;
    const wxXmlNode* common = FirstElement(component);
    if (!common || common->GetName() != L"CommonWidget")
    {
        wxLogMessage("\"%s\" holds no \"CommonWidget\"; the widgets stay as they were.",
                     component->GetName());
        return false;
    }
    // The old widgets go before the new elements are checked, so a map viewer from the old list
    // cannot cause its own successor to be refused.
    DeleteWidgets();
    ProjectWidgetHost* host = ProjectWidgetHost::Current();
    for (const wxXmlNode* child = common->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        const wxString& element = child->GetName();
        const WidgetKind* kind = FindKind(element);
        if (!kind)
        {
            wxLogMessage("Unknown widget element \"%s\" skipped.", element);
            continue;
        }
        const wxString refusal = ViewerRefusal(element, host);
        if (!refusal.empty())
        {
            wxLogMessage("Widget element \"%s\" skipped: %s.", element, refusal);
            continue;
        }
        CWidget* widget = MakeWidget(*kind);
        if (!widget)
        {
            wxLogMessage("Widget element \"%s\" skipped: its class cannot be made.", element);
            continue;
        }
        // The mark is set ahead of the widget's Read, so it is already in place while the node is
        // parsed. The flag must therefore be set on this model before Read is called.
        if (m_bOnlineMap)
        {
            if (auto* hotspot = dynamic_cast<CHotspotCtrl*>(widget))
                hotspot->m_bOnlineMap = true;
            else if (auto* radar = dynamic_cast<CRadarCtrl*>(widget))
                radar->m_bOnlineMap = true;
            else if (auto* polygon = dynamic_cast<CHotspotPolyCtrl*>(widget))
                polygon->m_bOnOnlineMap = true;
        }
        if (!widget->Read(child))
        {
            wxLogMessage("Widget element \"%s\" cannot be read; skipped.", element);
            // The widget has not joined the list yet, so nothing else would free it.
            delete widget;
            continue;
        }
        m_arrWidgets.push_back(widget);
    }
    // Called after the loop, when the list is complete, since this read can have removed viewers
    // as well as added them.
    if (host)
        host->UpdateViewerFlags();
    return true;
}

bool CGraphDrawModel::Write(wxXmlNode* parent)
{
    if (!parent)
        return false;
    // An empty list leaves no "Component" element and counts as success. CGoogleMapModel, which
    // looks for that element, then does not call Read on its draw model at all.
    if (m_arrWidgets.empty())
        return true;
    auto* component = new wxXmlNode(wxXML_ELEMENT_NODE, "Component");
    auto* common = new wxXmlNode(wxXML_ELEMENT_NODE, "CommonWidget");
    component->AddChild(common);
    bool written = true;
    for (CWidget* widget : m_arrWidgets)
    {
        // Popup window frames are left out of the stored list. The Write call stands to the left
        // of && on purpose: in the other order, one failure would keep the widgets after it from
        // being written.
        if (widget->GetType() != WIDGET_POPUP_WINDOW_FRAME)
            written = widget->Write(common) && written;
    }
    parent->AddChild(component);
    return written;
}

bool CGraphDrawModel::Export(wxXmlNode* parent, CPublishProgressDialog* progress,
                             wxString outputDir, const wxString& name, const wxString& extra,
                             const wxSize& windowSize, SceneType sceneType)
{
    // A popup window's widgets are published at the window's top left; the project keeps
    // its anchors, also when a cancel ends the export early.
    struct AnchorRestore
    {
        std::vector<std::pair<CWidget*, int>> saved;
        // Being a destructor, this runs on a normal return and also when an exception leaves the
        // loop.
        ~AnchorRestore()
        {
            for (const auto& entry : saved)
                entry.first->m_nAnchor = entry.second;
        }
    } restore;
    bool exported = true;
    const int count = static_cast<int>(m_arrWidgets.size());
    for (int i = 0; i < count; ++i)
    {
        CWidget* widget = m_arrWidgets[i];
        // The published priority is the list position, so it follows the drawing order.
        widget->SetPriority(i);
        // Dividing by count + 1 keeps a last share free. With three widgets the slices are 0 to
        // 25, 25 to 50 and 50 to 75.
        ProgressSlice slice(progress, 100 * i / (count + 1), 100 * (i + 1) / (count + 1));
        if (m_nInPopup != 0)
        {
            // The anchor has to be saved before it is overwritten, or the restore would put back
            // 0.
            restore.saved.emplace_back(widget, widget->m_nAnchor);
            widget->m_nAnchor = 0;
        }
        // As in Write, the call comes before &&, so the remaining widgets are exported after a
        // failure and the failure is still reported.
        exported = widget->Export(parent, slice.Get(), outputDir, name, extra, windowSize,
                                  sceneType) &&
                   exported;
    }
    return exported;
}

// Looks one level deep: children are searched, their own children are not. A child of widget 0 is
// found before a matching widget 1, and then `index` is -1.
bool CGraphDrawModel::HaveSpecifyTypeWidget(WidgetType type, bool inSelection, int& index,
                                            CWidget** found) const
{
    const CWidgetArray& widgets = inSelection ? m_arrSelected : m_arrWidgets;
    CWidget* match = nullptr;
    for (size_t i = 0; i < widgets.size() && !match; ++i)
    {
        if (widgets[i]->GetType() == type)
        {
            match = widgets[i];
            index = static_cast<int>(i);
            break;
        }
        for (const auto& child : widgets[i]->GetChildren())
        {
            if (child->GetType() == type)
            {
                match = child.get();
                index = -1;
                // This leaves the child loop only; the !match test in the outer loop's condition
                // ends the search.
                break;
            }
        }
    }
    // `found` may be null. Without a match it receives null while `index` keeps its old value, so
    // the return value has to be tested before `index` is used.
    if (found)
        *found = match;
    return match != nullptr;
}

// Searches this model's own list with its children, and no other model.
bool CGraphDrawModel::GlobalHaveSpecifyTypeWidget(WidgetType type) const
{
    int index = 0;
    CWidget* found = nullptr;
    return HaveSpecifyTypeWidget(type, false, index, &found);
}

bool CGraphDrawModel::HaveSpecifyNameWidget(const wxString& name, int start,
                                            const CWidget* except) const
{
    // A start outside the list means a search from the beginning: with three widgets, both -1 and
    // 3 become 0.
    if (start < 0 || start >= static_cast<int>(m_arrWidgets.size()))
        start = 0;
    for (size_t i = start; i < m_arrWidgets.size(); ++i)
    {
        const CWidget* widget = m_arrWidgets[i];
        if (widget == except || widget->GetType() == WIDGET_POPUP_WINDOW_FRAME)
            continue;
        if (widget->GetWidgetName().IsSameAs(name, false))
            return true;
        for (const auto& child : widget->GetChildren())
        {
            // The excepted widget can itself be a child; its parent and siblings are still
            // compared.
            if (child.get() != except && child->GetWidgetName().IsSameAs(name, false))
                return true;
        }
    }
    return false;
}

// Looks at the list itself and not at children, unlike HaveSpecifyTypeWidget.
bool CGraphDrawModel::HaveTopLevelType(int type) const
{
    return std::any_of(m_arrWidgets.begin(), m_arrWidgets.end(),
                       [type](const CWidget* widget) { return widget->GetType() == type; });
}

bool CGraphDrawModel::HaveMapViewerCtrl() const
{
    return HaveTopLevelType(WIDGET_MAP_VIEWER);
}

bool CGraphDrawModel::HaveSceneViewerCtrl() const
{
    return HaveTopLevelType(WIDGET_SCENE_VIEWER);
}

bool CGraphDrawModel::HaveSelectWidget(int commandId) const
{
    const size_t count = m_arrSelected.size();
    // The test for zero also protects the front() call below, which needs a selected widget.
    if (count == 0 || count > 9999)
        return false;
    // Several widgets pass whatever their types are; the type decides only when a single one is
    // selected.
    if (count > 1)
        return true;
    switch (m_arrSelected.front()->GetType())
    {
    case WIDGET_PROGRESS_BAR:
    case WIDGET_POPUP_WINDOW_FRAME:
        return false;
    case WIDGET_SCENE_VIEWER:
    case WIDGET_MAP_VIEWER:
    case WIDGET_ONLINE_MAP_VIEWER:
        // A single viewer can be cut but takes no other command: wxID_CUT gives true, wxID_COPY
        // gives false.
        return commandId == wxID_CUT;
    default:
        return true;
    }
}

// The old selection is dropped even if no widget of the type exists, so a false result leaves
// nothing selected.
bool CGraphDrawModel::SelectFirstOfType(int type)
{
    m_arrSelected.clear();
    auto it = std::find_if(m_arrWidgets.begin(), m_arrWidgets.end(),
                           [type](const CWidget* widget) { return widget->GetType() == type; });
    if (it == m_arrWidgets.end())
        return false;
    m_arrSelected.push_back(*it);
    return true;
}

bool CGraphDrawModel::SelectMapViewerCtrl()
{
    return SelectFirstOfType(WIDGET_MAP_VIEWER);
}

bool CGraphDrawModel::SelectSceneViewerCtrl()
{
    return SelectFirstOfType(WIDGET_SCENE_VIEWER);
}

void CGraphDrawModel::EnsureNameValid(CWidget* widget)
{
    const ProjectWidgetHost* host = ProjectWidgetHost::Current();
    if (!host || !widget)
        return;
    // The widget is passed as the exception, so its own name is not counted as taken. The question
    // is repeated after each renaming, because the new name can be in use as well.
    while (host->GlobalHaveSpecifyNameWidget(widget->GetWidgetName(), 0, widget))
    {
        switch (widget->GetType())
        {
        case WIDGET_SCENE_VIEWER:
        case WIDGET_MAP_VIEWER:
        case 16:
        case WIDGET_PROGRESS_BAR:
        case WIDGET_POPUP_WINDOW_FRAME:
            // The kinds listed above keep their name even when it is taken.
            return;
        default:
            break;
        }
        const wxString before = widget->GetWidgetName();
        // Initialize is what brings the new name; it gets the present position so that the widget
        // is set up again where it stands.
        widget->Initialize(widget->GetWidgetRect().GetPosition());
        // A kind without a running name would be asked for ever.
        if (widget->GetWidgetName() == before)
            return;
    }
}

// Adds to `files` without clearing it here. Actions are looked at for the widgets of the list, not
// for their children.
void CGraphDrawModel::Optimize(wxArrayString& files)
{
    for (CWidget* widget : m_arrWidgets)
    {
        widget->Optimize(files);
        // A page a web link names is published from the project folder.
        for (const auto& behavior : widget->GetBehaviors())
        {
            if (const auto* link = dynamic_cast<const CLinkURLBehavior*>(behavior.get()))
                files.Add(link->ProjectPage());
        }
    }
}

void CGraphDrawModel::ReName(const wxString& oldName, const wxString& newName, qmModel*)
{
    for (CWidget* widget : m_arrWidgets)
    {
        // A widget can name a scene in its own data and in its actions at once, so both are
        // updated for each widget.
        ReNameWidgetReferences(widget, oldName, newName);
        for (const auto& behavior : widget->GetBehaviors())
            ReNameActionTargets(behavior.get(), oldName, newName);
    }
}
