// Adding and editing actions on the actions page: which class and which parameter dialog
// a kind has, and whether an action is edited in place, replaced or joined by another.
#include "actions/CActClosePopupWindowDlg.h"
#include "actions/CActDirectionDlg.h"
#include "actions/CActEmailToDlg.h"
#include "actions/CActExeScriptDlg.h"
#include "actions/CActFullScreenDlg.h"
#include "actions/CActLinkURLDlg.h"
#include "actions/CActOpenMultiPwDlg.h"
#include "actions/CActOpenPopupWindowDlg.h"
#include "actions/CActPlaySoundDlg.h"
#include "actions/CActShowHideHotspotDlg.h"
#include "actions/CActSwitchToMapDlg.h"
#include "actions/CActSwitchToSceneDlg.h"
#include "actions/CBackWardBehavior.h"
#include "actions/CBaseActionPage.h"
#include "actions/CClosePopupWindowBehavior.h"
#include "actions/CCloseWindowBehavior.h"
#include "actions/CDownBehavior.h"
#include "actions/CEmailToBehavior.h"
#include "actions/CExecuteScriptBehavior.h"
#include "actions/CForwardBehavior.h"
#include "actions/CFullScreenBehavior.h"
#include "actions/CLeftBehavior.h"
#include "actions/CLinkURLBehavior.h"
#include "actions/CMuteSoundBehavior.h"
#include "actions/CNextSceneBehavior.h"
#include "actions/COpenPopupWindowBehavior.h"
#include "actions/CPlaySoundBehavior.h"
#include "actions/CPreviousSceneBehavior.h"
#include "actions/CPrintPageBehavior.h"
#include "actions/CResetBehavior.h"
#include "actions/CRightBehavior.h"
#include "actions/CShowHideHotspotBehavior.h"
#include "actions/CShowHideMapViewerBehavior.h"
#include "actions/CShowHidePopupWindowBehavior.h"
#include "actions/CStopBehavior.h"
#include "actions/CSwitchToMapBehavior.h"
#include "actions/CSwitchToSceneBehavior.h"
#include "actions/CUpBehavior.h"
#include "actions/CZoomInBehavior.h"
#include "actions/CZoomOutBehavior.h"
#include "actions/MainTypeItemData.h"
#include "dialogs/wxGPMessageBoxDlg.h"
#include "editor/ActionTypeText.h"
#include "model/CMap.h"
#include "model/CMapSetModel.h"
#include "model/CPopupWindowModel.h"
#include "model/CPopupWindowSetModel.h"
#include "model/CScene.h"
#include "model/CSceneSetModel.h"
#include "model/QuillmereDoc.h"
#include "wxWidgetsEx/wxTreeListCtrl.h"

#include <wx/log.h>

#include <functional>

namespace
{
// The look shared by the parameter dialogs that take a style. A dialog that needs a variation
// masks bits out of this value, as the "Email to" dialog does.
const long kDialogStyle = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX |
                          wxSTAY_ON_TOP | wxTAB_TRAVERSAL;

void Trace(const wxString& line)
{
    // The text goes through "%s" and is not used as the format itself, so a percent sign inside a
    // traced line is printed and not read as a conversion.
    wxLogMessage("%s", line);
}

// Works for any range of pointers to objects with GetName. The order is kept, so entry i of the
// result names model i, and an empty range gives an empty array. The pointers must not be null.
template <class Models>
wxArrayString NamesOf(const Models& models)
{
    wxArrayString names;
    for (const auto* model : models)
        names.Add(model->GetName());
    return names;
}

// The names are compared in their translated form, as the catalogue shows them, so the caller must
// pass a name translated into the current language.
bool IsMultiName(const wxString& name)
{
    return name == _("Open Multi Popupwindows") || name == _("Close Multi Popupwindows");
}

// "Left" .. "Zoom out" (types 1..6), the scene viewer's and the map viewer's alike.
std::unique_ptr<CControlBehavior> NewMotion(int type)
{
    // The return type is CControlBehavior and not CBehavior because the caller still has to set
    // the target viewer. Type 6 falls to the default, and so would any number outside 1..6, so 0
    // must be filtered out before the call.
    switch (type)
    {
    case 1: return std::make_unique<CLeftBehavior>();
    case 2: return std::make_unique<CRightBehavior>();
    case 3: return std::make_unique<CUpBehavior>();
    case 4: return std::make_unique<CDownBehavior>();
    case 5: return std::make_unique<CZoomInBehavior>();
    default: return std::make_unique<CZoomOutBehavior>();
    }
}

// The motion type 1..6 that `name` is in its category's form (plain in "Scene & Movie",
// with "(Map)" in "Map"); 0 for any other name.
int MotionType(int category, const wxString& name)
{
    // The texts of the map motions sit 26 places after the plain ones: for type 1, "Scene & Movie"
    // compares with text 1 and "Map" with text 27. The result is 1 in both cases, so NewMotion
    // needs no notion of the category.
    const int offset = category == MAIN_TYPE_MAP ? 26 : 0;
    if (category != MAIN_TYPE_SCENE_MOVIE && category != MAIN_TYPE_MAP)
        return 0;
    for (int type = 1; type <= 6; ++type)
    {
        if (name == ActionTypeToString(type + offset))
            return type;
    }
    return 0;
}

using Factory = std::function<std::unique_ptr<CBehavior>()>;

// Wraps construction in a callable, so a table of kinds can list many classes while only the one
// that matches is ever constructed. It suits default-constructible classes; a class that needs an
// argument has to be handled outside the table.
template <class Behavior>
Factory Make()
{
    return [] { return std::make_unique<Behavior>(); };
}
} // namespace

std::unique_ptr<CBehavior> CBaseActionPage::CreateBehavior(const wxString& category,
                                                           const wxString& name)
{
    const int type = GetTypeFromStr(category);
    // Motions are tried first because their names depend on the category. A result of 0 is false
    // and falls through to the tables below.
    if (const int motion = MotionType(type, name))
    {
        std::unique_ptr<CControlBehavior> behavior = NewMotion(motion);
        // Both categories create the same motion classes, so the target viewer is what tells a map
        // motion from a scene motion. DisplayName must be able to tell them apart later, or an
        // existing map motion would not be recognised as the same kind.
        behavior->SetTargetViewer(type == MAIN_TYPE_MAP ? TARGET_MAP_VIEWER
                                                        : TARGET_SCENE_VIEWER);
        return behavior;
    }
    // Filled anew on each call because _() translates at run time; a table kept from an earlier
    // call would hold names in the language of that time.
    std::vector<std::pair<wxString, Factory>> kinds;
    switch (type)
    {
    case MAIN_TYPE_SCENE_MOVIE:
        kinds = {{_("Link to scene"), Make<CSwitchToSceneBehavior>()},
                 {_("Forward"), Make<CForwardBehavior>()},
                 {_("Backward"), Make<CBackWardBehavior>()},
                 {_("Previous scene"), Make<CPreviousSceneBehavior>()},
                 {_("Next scene"), Make<CNextSceneBehavior>()},
                 {_("Stop"), Make<CStopBehavior>()},
                 {_("Reset"), Make<CResetBehavior>()}};
        break;
    case MAIN_TYPE_SOUND:
        kinds = {{_("Mute/sound"), Make<CMuteSoundBehavior>()},
                 {_("Play sound"), Make<CPlaySoundBehavior>()}};
        break;
    case MAIN_TYPE_MISC:
        // Hotspot and radar share one class and differ by the name given to the constructor. The
        // factories take no argument, so this pair is handled before the table.
        if (name == _("Show/hide hotspot") || name == _("Show/hide radar"))
            return std::make_unique<CShowHideHotspotBehavior>(name);
        kinds = {{_("Link URL"), Make<CLinkURLBehavior>()},
                 {_("Email to"), Make<CEmailToBehavior>()},
                 {_("Print page"), Make<CPrintPageBehavior>()},
                 {_("Execute script"), Make<CExecuteScriptBehavior>()}};
        break;
    case MAIN_TYPE_WINDOW:
        kinds = {{_("Enter/Exit Full Screen"), Make<CFullScreenBehavior>()},
                 {_("Close window"), Make<CCloseWindowBehavior>()},
                 {_("Open Popupwindow"), Make<COpenPopupWindowBehavior>()},
                 {_("Show/Hide Popupwindow"), Make<CShowHidePopupWindowBehavior>()},
                 {_("Close Popupwindow"), Make<CClosePopupWindowBehavior>()}};
        break;
    case MAIN_TYPE_MAP:
        kinds = {{_("Link to map"), Make<CSwitchToMapBehavior>()},
                 {_("Show/hide mapviewer"), Make<CShowHideMapViewerBehavior>()}};
        break;
    default: break;
    }
    // The lookup is limited to the kinds of the given category. A known name under the wrong
    // category, or an unknown category with its empty table, ends in null, and callers have to
    // check for that.
    for (const auto& kind : kinds)
    {
        if (kind.first == name)
            return kind.second();
    }
    return nullptr;
}

CBehaviorArray CBaseActionPage::CreateBehaviorMulti(const wxString& category,
                                                    const wxString& name,
                                                    const wxArrayString& names)
{
    CBehaviorArray behaviors;
    const bool open = name == _("Open Multi Popupwindows");
    if (open || name == _("Close Multi Popupwindows"))
    {
        // The names only set the number of actions: three names give three default actions, and no
        // name is stored in them. With no names the result is an empty array.
        for (size_t i = 0; i < names.size(); ++i)
        {
            if (open)
                behaviors.push_back(std::make_unique<COpenPopupWindowBehavior>());
            else
                behaviors.push_back(std::make_unique<CClosePopupWindowBehavior>());
        }
    }
    else
        behaviors.push_back(CreateBehavior(category, name));
    return behaviors;
}

// The caller owns the returned dialog. Null covers two cases, a kind that needs no dialog and a
// kind refused for now; OperateEvent separates them through MayAddWithoutDialog. A new kind whose
// dialog can be refused must therefore be added to the list there as well.
CBehaviorDlg* CBaseActionPage::CreateDialog(const wxString& category, const wxString& name,
                                            wxWindow* parent)
{
    const QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    const int type = GetTypeFromStr(category);
    if (MotionType(type, name))
    {
        auto* dialog = new CActDirectionDlg(this, name);
        // The motion dialog is the same for both categories, so the target text tells the user
        // which viewer will move.
        dialog->m_strTarget = type == MAIN_TYPE_MAP ? _("Map Viewer") : _("Scene Viewer");
        return dialog;
    }
    switch (type)
    {
    case MAIN_TYPE_SCENE_MOVIE:
        if (name == _("Link to scene"))
        {
            if (!doc)
                return nullptr;
            // With no scenes there would be nothing to choose from. The user is told here, and
            // MayAddWithoutDialog later turns the same name down without a second message.
            if (doc->m_pSceneSetModel->GetScenes().empty())
            {
                wxGPMessageBox(_("Please add scene at List -> Scene. "), _("Lumidrax Quillmere"),
                               wxOK | wxICON_INFORMATION | wxSTAY_ON_TOP);
                return nullptr;
            }
            return new CActSwitchToSceneDlg(this, NamesOf(doc->m_pSceneSetModel->GetScenes()),
                                            wxID_ANY, _("Link to Scene"), wxDefaultPosition,
                                            wxDefaultSize, kDialogStyle);
        }
        if (name == _("Play sound"))
            return new CActPlaySoundDlg(this, wxID_ANY, _("Play Sound"), wxDefaultPosition,
                                        wxDefaultSize, kDialogStyle);
        return nullptr;
    case MAIN_TYPE_MISC:
        if (name == _("Link URL"))
            return new CActLinkURLDlg(this, wxID_ANY, _("Link URL"), wxDefaultPosition,
                                      wxDefaultSize, kDialogStyle);
        if (name == _("Show/hide hotspot") || name == _("Show/hide radar"))
            return new CActShowHideHotspotDlg(this, name, wxID_ANY, wxDefaultPosition,
                                              wxDefaultSize, kDialogStyle);
        // Clears one bit of the shared style and keeps the rest, so other windows can be raised
        // above this dialog while it is open.
        if (name == _("Email to"))
            return new CActEmailToDlg(this, wxID_ANY, _("Email To"), wxDefaultPosition,
                                      wxDefaultSize, kDialogStyle & ~wxSTAY_ON_TOP);
        if (name == _("Execute script"))
            return new CActExeScriptDlg(this, wxID_ANY, _("Execute Script"), wxDefaultPosition,
                                        wxDefaultSize, kDialogStyle);
        return nullptr;
    case MAIN_TYPE_WINDOW:
        if (name == _("Enter/Exit Full Screen"))
        {
            Trace("CBaseActionPage::CreateDialog new CActFullScreenDlg\n");
            // The one dialog that honours the parent argument; with a null parent it falls back to
            // the page, as the others do directly.
            auto* dialog = new CActFullScreenDlg(parent ? parent : this, wxID_ANY,
                                                 _("Full Screen"), wxDefaultPosition,
                                                 wxDefaultSize, kDialogStyle);
            Trace("CBaseActionPage::CreateDialog new CActFullScreenDlg end\n");
            return dialog;
        }
        // The window kinds below this point read the project's popup windows, so they need an open
        // project. Full screen does not, which is why it is handled above. "Close window" also
        // gets null here, but it has no dialog anyway and is still added.
        if (!doc)
            return nullptr;
        if (name == _("Open Popupwindow") || name == _("Show/Hide Popupwindow"))
        {
            // Opening and showing or hiding share a dialog, and the boolean says which of the two
            // is meant. Unlike closing, they are not refused when the project has no popup
            // windows.
            auto* dialog = new CActOpenPopupWindowDlg(this, name == _("Open Popupwindow"),
                                                      wxID_ANY, wxDefaultPosition,
                                                      wxDefaultSize, kDialogStyle);
            dialog->m_arrPopupWindowNames =
                NamesOf(doc->m_pPopupWindowSetModel->m_arrPopupWindows);
            return dialog;
        }
        if (name == _("Close Popupwindow"))
        {
            if (doc->m_pPopupWindowSetModel->m_arrPopupWindows.empty())
            {
                wxGPMessageBox(_("Cannot find any popupwindow,please add popupwindow"),
                               wxEmptyString, wxOK);
                return nullptr;
            }
            auto* dialog = new CActClosePopupWindowDlg(this, wxID_ANY, _("Close Popupwindow"),
                                                       wxDefaultPosition, wxDefaultSize,
                                                       kDialogStyle);
            dialog->m_arrPopupWindowNames =
                NamesOf(doc->m_pPopupWindowSetModel->m_arrPopupWindows);
            return dialog;
        }
        // The dialog receives a raw pointer to the widget's list, which can be relied on only
        // while the page is bound, so the binding is checked in the same condition.
        if (IsMultiName(name) && IsBound())
        {
            auto* dialog = new CActOpenMultiPwDlg(this, wxID_ANY, wxDefaultPosition,
                                                  wxDefaultSize, kDialogStyle);
            dialog->m_arrPopupWindowNames =
                NamesOf(doc->m_pPopupWindowSetModel->m_arrPopupWindows);
            // One dialog serves both multi kinds: 1 makes it work on closing, 0 on opening.
            dialog->m_nCloseMode = name == _("Close Multi Popupwindows") ? 1 : 0;
            dialog->SetArrBehaviors(m_pArrBehaviors);
            return dialog;
        }
        return nullptr;
    case MAIN_TYPE_MAP:
        if (name == _("Link to map") && doc)
        {
            if (doc->m_pMapSetModel->GetMaps().empty())
            {
                wxGPMessageBox(_("Please add map at List -> Map. "), _("Lumidrax Quillmere"),
                               wxOK | wxICON_INFORMATION);
                return nullptr;
            }
            auto* dialog = new CActSwitchToMapDlg(this, wxID_ANY, _("Link to Map"),
                                                  wxDefaultPosition, wxDefaultSize,
                                                  kDialogStyle);
            dialog->m_arrMapNames = NamesOf(doc->m_pMapSetModel->GetMaps());
            return dialog;
        }
        return nullptr;
    default: return nullptr;
    }
}

// Called only when CreateDialog gave null. "Link to map" in a project without maps is refused
// here, while "Forward", which has no dialog, passes. A name without a class may pass too;
// OperateEvent catches it when CreateBehavior returns null.
bool CBaseActionPage::MayAddWithoutDialog(const wxString& name)
{
    // These have a dialog; without one, CreateDialog refused them.
    for (const wxString& refused : {_("Link to scene"), _("Open Popupwindow"),
                                    _("Show/Hide Popupwindow"), _("Close Popupwindow"),
                                    _("Link to map")})
    {
        if (name == refused)
            return false;
    }
    if (name != _("Show/hide mapviewer"))
        return true;
    const QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc)
        return false;
    // The only kind that depends on the project without having a dialog: it needs a map viewer to
    // act on.
    if (!doc->m_bHasMapViewer)
    {
        wxGPMessageBox(_("Please add mapviewer. "), _("Lumidrax Quillmere"),
                       wxOK | wxICON_INFORMATION);
        return false;
    }
    return true;
}

wxString CBaseActionPage::OperateEvent(const wxString& category, const wxString& name,
                                       wxTreeItemId* row, wxWindow* parent)
{
    // The multi kinds rewrite the whole list; OperateEventMulti runs them.
    if (!IsBound() || IsMultiName(name))
        return wxString();
    const int type = GetTypeFromStr(category);
    // Owning the dialog here destroys it on every return path below, including cancel and a lost
    // binding.
    std::unique_ptr<CBehaviorDlg> dialog(CreateDialog(category, name, parent));
    Trace("CBaseActionPage::OperateEvent 1\n");
    // The index of the action considered, found again after every modal step, since
    // nothing the page did not do may be trusted to have left the list alone.
    const int rowIndex = row ? RowIndex(*row) : -1;
    // Decides what a new action collides with. "Misc" allows one action per name, "Window"
    // considers only the given row, and the other categories hold one action each. With "Forward"
    // in the list, adding "Next scene" yields the index of "Forward"; adding a second "Open
    // Popupwindow" without a row yields -1, so it is appended.
    auto existingIndex = [&]() -> int {
        if (!IsBound())
            return -1;
        const CBehaviorArray& list = *m_pArrBehaviors;
        const CBehavior* found = nullptr;
        if (type == MAIN_TYPE_MISC)
            found = SearchForExist(category, name);
        else if (type == MAIN_TYPE_WINDOW)
            return rowIndex >= 0 && rowIndex < static_cast<int>(list.size()) ? rowIndex : -1;
        else
            found = SearchForExist(category);
        // The search gives a pointer, but replacing an action needs its slot, so the pointer is
        // turned back into an index. A null result skips the loop.
        for (size_t i = 0; found && i < list.size(); ++i)
        {
            if (list[i].get() == found)
                return static_cast<int>(i);
        }
        return -1;
    };
    // Requires a bound page and an index within the list. DisplayName is compared, not the stored
    // name, so that a map motion matches its catalogue name such as "Left(Map)".
    auto sameKind = [&](int index) {
        const CBehavior* existing = (*m_pArrBehaviors)[index].get();
        return existing && existing->Category == category && DisplayName(*existing) == name;
    };

    int index = existingIndex();
    Trace(wxString::Format("CBaseActionPage::OperateEvent 2-2 %d\n", type));
    if (dialog)
    {
        // The dialog starts with the existing values only when the kind is the same. An action of
        // another kind in the same slot has parameters that do not fit this dialog.
        if (index >= 0 && sameKind(index))
            dialog->SetBehavior((*m_pArrBehaviors)[index].get());
        NotifyOthers(EVENT_ACTION_DIALOG_OPENING);
        if (dialog->ShowModal() != wxID_OK)
            return wxString();
        NotifyOthers(EVENT_ACTION_DIALOG_CLOSED);
    }
    else if (!MayAddWithoutDialog(name))
        return wxString();

    // The list, or the whole widget, may have changed while the dialog was open, so the earlier
    // index is dropped and looked up again.
    index = existingIndex();
    // An index of -1 means either no match or no binding. Without this separate check the unbound
    // case would go on to dereference a null list.
    if (!IsBound())
        return wxString();
    CBehaviorArray& list = *m_pArrBehaviors;
    CBehavior* target = nullptr;
    // The same kind is edited in place, so the action object and its position survive. Otherwise a
    // new one is created, and with an index it takes over that slot.
    if (index >= 0 && sameKind(index))
        target = list[index].get();
    else
    {
        // A kind without a class changes nothing, rather than leaving a hole in the list.
        std::unique_ptr<CBehavior> created = CreateBehavior(category, name);
        if (!created)
        {
            Trace("CBaseActionPage::OperateEvent 7\n");
            return wxString();
        }
        // The raw pointer is taken before the move. Moving passes on ownership but leaves the
        // object where it is, so target stays valid once the list owns it.
        target = created.get();
        // Assigning to the slot destroys the old action and keeps the order. In a list of
        // "Forward" and "Link URL", adding "Next scene" replaces entry 0 and leaves "Link URL" at
        // 1, so row i still shows action i.
        if (index >= 0)
            list[index] = std::move(created);
        else
            list.push_back(std::move(created));
    }
    // Copies the user's input into the action now in the list. A kind without a dialog keeps the
    // values it was constructed with.
    if (dialog)
        dialog->GetBehavior(*target);
    if (QuillmereDoc* doc = QuillmereDoc::GetCurrent())
        doc->Modify(true);
    Trace("CBaseActionPage::OperateEvent 6");
    return target->Description;
}

bool CBaseActionPage::AddItemByType(const wxString& category, const wxString& name,
                                    wxWindow* parent)
{
    Trace("CBaseActionPage::AddItemByType in\n");
    // The parent window is not passed on: the dialogs belong to the page.
    (void)parent;
    // A single kind touches one action and one row, while a multi kind may rewrite the whole list
    // and its rows, hence two separate paths.
    const bool added = IsMultiName(name) ? AddMultiItemList(category, name)
                                         : AddItemList(category, name, nullptr);
    Trace("CBaseActionPage::AddItemByType out\n");
    return added;
}

bool CBaseActionPage::AddItemList(const wxString& category, const wxString& name,
                                  wxWindow* parent)
{
    Trace("CBaseActionPage::AddItemList in\n");
    const int type = GetTypeFromStr(category);
    // No row is passed, so a window action is always appended; other categories may edit or
    // replace an existing one. An empty description means nothing is to be shown, and the rows and
    // selection stay as they were.
    const wxString description = OperateEvent(category, name, nullptr, parent);
    Trace("CBaseActionPage::AddItemList 1\n");
    if (description.empty())
        return false;
    m_pList->UnselectAll();
    // The rows must repeat the choice OperateEvent made for the list. Window actions were appended
    // there, so they skip the search and get a new row at the end.
    if (type != MAIN_TYPE_WINDOW)
    {
        wxTreeItemIdValue cookie;
        const wxTreeItemId root = m_pList->GetRootItem();
        for (wxTreeItemId row = m_pList->GetFirstChild(root, cookie); row.IsOk();
             row = m_pList->GetNextChild(root, cookie))
        {
            // Rows without type data give null here and are passed over.
            const auto* data = dynamic_cast<const MainTypeItemData*>(m_pList->GetItemData(row));
            // Mirrors the lookup in existingIndex: the first row of the category, and for "Misc"
            // also of the same name. If the two rules drift apart, row i no longer shows action i.
            if (!data || data->m_mainType != type ||
                (type == MAIN_TYPE_MISC && m_pList->GetItemText(row, 0) != name))
                continue;
            // The name is rewritten too, since the kind may have changed within the category, for
            // example from "Forward" to "Next scene".
            m_pList->SetItemText(row, 0, name);
            m_pList->SetItemText(row, 1, description);
            m_pList->SelectItem(row);
            return true;
        }
    }
    // No row matched, so the action was pushed to the end of the list and its row goes to the end
    // as well.
    m_pList->SelectItem(AppendRow(name, description, type));
    if (name == _("Link to scene"))
        NotifyOthers(EVENT_WIDGET_CHANGED);
    Trace("CBaseActionPage::AddItemList out\n");
    return true;
}

bool CBaseActionPage::AddMultiItemList(const wxString& category, const wxString& name)
{
    return !OperateEventMulti(category, name, nullptr).empty();
}

wxString CBaseActionPage::OperateEventMulti(const wxString& category, const wxString& name,
                                            wxTreeItemId*)
{
    if (!IsBound())
        return wxString();
    std::unique_ptr<CBehaviorDlg> dialog(CreateDialog(category, name, nullptr));
    // The cast is null both when no dialog was made and when the name belongs to another kind.
    // Such a dialog is destroyed unshown and the list stays untouched.
    auto* multi = dynamic_cast<CActOpenMultiPwDlg*>(dialog.get());
    if (!multi)
        return wxString();
    multi->SetArrBehaviors(m_pArrBehaviors);
    NotifyOthers(EVENT_ACTION_DIALOG_OPENING);
    if (multi->ShowModal() != wxID_OK)
        return wxString();
    NotifyOthers(EVENT_ACTION_DIALOG_CLOSED);
    // The widget may have gone while the dialog was open, and the list must not be read after
    // that.
    if (!IsBound())
        return wxString();
    const CBehaviorArray& list = *m_pArrBehaviors;
    // Goes through the whole list, not just the popup actions, because any position may have
    // shifted. Rising order matters: a missing row is appended, and it lands at index i only if
    // the rows before it exist. The last action's row ends up selected.
    for (size_t i = 0; i < list.size(); ++i)
        AddSinglePopupWin(list[i]->Category, DisplayName(*list[i]), static_cast<int>(i));
    // The row just past the last action is looked up again after each deletion, because the later
    // rows move up. With five rows and three actions, row 3 is deleted twice, and then RowAt(3) is
    // invalid and the loop ends.
    for (wxTreeItemId surplus = RowAt(list.size()); surplus.IsOk();
         surplus = RowAt(list.size()))
        m_pList->Delete(surplus);
    // Even an emptied list is a change.
    if (QuillmereDoc* doc = QuillmereDoc::GetCurrent())
        doc->Modify(true);
    // The first action's description stands for the whole list. An emptied list gives the same
    // empty text as a cancel, so AddMultiItemList reports that nothing was added.
    return list.empty() ? wxString() : list.front()->Description;
}

void CBaseActionPage::AddSinglePopupWin(const wxString& category, const wxString& name,
                                        int index)
{
    // Guards the access to the list by index below; an index out of range leaves the rows and the
    // selection alone.
    if (!IsBound() || index < 0 || index >= static_cast<int>(m_pArrBehaviors->size()))
        return;
    wxTreeItemId row = RowAt(index);
    if (!row.IsOk())
        row = m_pList->AppendItem(m_pList->GetRootItem(), name);
    // The text comes from the action itself, while name and category come from the caller, so they
    // must describe the action at this same index.
    SetRow(row, name, (*m_pArrBehaviors)[index]->Description, GetTypeFromStr(category));
    SelectOnly(row);
}
