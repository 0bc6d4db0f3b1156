#include "panels/ProjectListSupport.h"

#include "editor/QuillmereView.h"
#include "model/CMap.h"
#include "model/CMapSetModel.h"
#include "model/CScene.h"
#include "model/CSceneSetModel.h"
#include "model/CWidget.h"
#include "model/QuillmereDoc.h"
#include "panels/IsChineseChar.h"
#include "prefs/FileUtilities.h"
#include "wxWidgetsEx/wxCustomButton.h"
#include "wxWidgetsEx/wxStaticPicture.h"
#include "wxWidgetsEx/wxTextFieldValidator.h"
#include "wxWidgetsEx/wxTreeListCtrl.h"

#include <wx/filename.h>
#include <wx/imaglist.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>
#include <wx/treebase.h>

namespace
{
wxString AbsoluteOf(const QuillmereDoc& doc, const wxString& path)
{
    wxFileName name(doc.ResolvePath(path));
    name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    return name.GetFullPath();
}

bool UsedByOther(const QuillmereDoc& doc, const wxString& path, const qmModel* owner)
{
    const wxString target = AbsoluteOf(doc, path);
    for (const CScene* scene : doc.m_pSceneSetModel->GetScenes())
        if (scene != owner && !scene->m_strImage.empty() &&
            AbsoluteOf(doc, scene->m_strImage) == target)
            return true;
    for (const CMap* map : doc.m_pMapSetModel->GetMaps())
        if (map != owner && !map->m_strImage.empty() && AbsoluteOf(doc, map->m_strImage) == target)
            return true;
    return false;
}

bool NeedsPlainName(const wxString& fileName)
{
    const wxCharBuffer bytes = fileName.mb_str(wxConvLibc);
    if (!bytes.data() || (bytes.length() == 0 && !fileName.empty()))
        return true;
    return IsChineseChar(reinterpret_cast<const unsigned char*>(bytes.data())) != 0;
}

// Enough tries to step over every name an earlier run can have left behind.
const int kNameTries = 10000;
const int kMoveFailures = 10;
} // namespace

namespace ProjectListSupport
{
bool AcceptName(wxWindow* parent, const QuillmereDoc& doc, const wxString& name, qmModel* except)
{
    if (name.empty())
    {
        wxMessageBox(_("Please input scene name. "), _("Lumidrax Quillmere"), wxOK | wxICON_ERROR,
                     parent);
        return false;
    }
    if (!CWidget::IsValidName(name))
    {
        ShowInvalidName(parent);
        return false;
    }
    if (doc.GlobalHaveSpecifyName(name, except))
    {
        ShowNameTaken(parent, name);
        return false;
    }
    return true;
}

void ShowInvalidName(wxWindow* parent)
{
    wxMessageBox(_("Invalid file name or path."), _("Lumidrax Quillmere"),
                 wxOK | wxICON_INFORMATION, parent);
}

void ShowNameTaken(wxWindow* parent, const wxString& name)
{
    wxMessageBox(
        wxString::Format(_("Name \"%s\" already exists. Please specify a different name."),
                         name),
        _("Lumidrax Quillmere"), wxOK | wxICON_INFORMATION, parent);
}

wxString PictureTarget(const QuillmereDoc& doc, const wxString& dir, const wxString& fileName,
                       const qmModel* owner)
{
    const wxString wanted = dir + fileName;
    if (!UsedByOther(doc, wanted, owner))
        return wanted;
    const wxFileName parts(fileName);
    for (int n = 1; n < kNameTries; ++n)
    {
        wxString candidate = dir + parts.GetName() + wxString::Format("_%d", n);
        if (parts.HasExt())
            candidate += "." + parts.GetExt();
        if (!wxFileExists(doc.ResolvePath(candidate)) && !UsedByOther(doc, candidate, owner))
            return candidate;
    }
    return wxString();
}

void GivePlainName(const QuillmereDoc& doc, wxString& image, int& counter)
{
    int n = counter++;
    const wxString fileName = image.AfterLast('/');
    if (!NeedsPlainName(fileName))
        return;
    const wxString folder = image.length() > fileName.length()
                                ? image.Left(image.length() - fileName.length() - 1)
                                : wxString();
    const wxString source = doc.ResolvePath(image);
    int failures = 0;
    for (int tries = 0; tries < kNameTries && failures < kMoveFailures && wxFileExists(source);
         ++tries, ++n)
    {
        const wxString candidate =
            (folder.empty() ? wxString() : folder + "/") + wxString::Format("image%d.jpg", n);
        const wxString target = doc.ResolvePath(candidate);
        if (wxFileExists(target))
            continue;
        wxLogNull quiet;
        if (wxRenameFile(source, target, false))
        {
            image = candidate;
            return;
        }
        ++failures;
    }
    wxLogMessage("Kept the picture name %s: no plain name could be given.", image);
}

void ReportPictures(wxWindow* parent, const wxArrayString& unreadable,
                    const wxArrayString& damaged)
{
    wxString message;
    if (!unreadable.empty())
        message << _("These files are not pictures that can be read, and were not taken:")
                << "\n" << wxJoin(unreadable, '\n', '\0') << "\n";
    if (!damaged.empty())
        message << (message.empty() ? "" : "\n")
                << _("These pictures are damaged; what is missing shows as grey:") << "\n"
                << wxJoin(damaged, '\n', '\0') << "\n";
    if (!message.empty())
        wxMessageBox(message.Trim(), _("Lumidrax Quillmere"), wxOK | wxICON_EXCLAMATION, parent);
}

bool CopyIn(const QuillmereDoc& doc, const wxString& path, const wxString& target)
{
    const wxString to = doc.ResolvePath(target);
    if (wxFileName(path).SameAs(wxFileName(to)))
        return true;
    if (FileUtilities::CopyFile(path, to, FileUtilities::COPY_REPLACE))
        return true;
    wxLogError(_("Failed to Copy the file %s"), path);
    return false;
}

wxCustomButton* MakeButton(wxWindow* parent, wxWindowID id, const wxString& tip,
                           const char* const* label, const char* const* disabled,
                           const char* const* focus)
{
    auto* button = new wxCustomButton(parent, id, wxEmptyString, wxBitmap(label),
                                      wxDefaultPosition, wxDefaultSize, wxCUSBUT_BUTTON, tip,
                                      wxDefaultValidator, "wxCustomButton");
    button->SetBitmapDisabled(wxBitmap(disabled));
    button->SetBitmapFocus(wxBitmap(focus));
    return button;
}

wxStaticPicture* MakePreview(wxWindow* page, wxWindowID id)
{
    return new wxStaticPicture(page, id, wxNullBitmap, wxDefaultPosition, wxSize(-1, 87),
                               wxSUNKEN_BORDER, "StaticPicture");
}

qm::wxTreeListCtrl* MakeList(wxWindow* page, wxWindowID id, std::vector<wxBitmap> icons)
{
    auto* list = new qm::wxTreeListCtrl(page, id, wxDefaultPosition, wxDefaultSize,
                                        wxTR_NO_LINES | wxTR_MULTIPLE | wxTR_EDIT_LABELS |
                                            wxTR_HIDE_ROOT | wxTR_FULL_ROW_HIGHLIGHT |
                                            wxWANTS_CHARS);
    const wxSize size = icons.empty() ? wxSize(16, 16) : icons.front().GetSize();
    auto* images = new wxImageList(size.x, size.y, true, static_cast<int>(icons.size()));
    for (const wxBitmap& icon : icons)
        images->Add(icon);
    list->AssignImageList(images);
    // The side bar gives a list its least height: room for the header and a few rows.
    list->SetMinSize(wxSize(-1, 120));
    return list;
}

void FilterLabelEdit(const qm::wxTreeListCtrl* list, const wxString& refused)
{
    wxTextCtrl* edit = list->GetEditControl();
    if (!edit)
        return;
    wxTextFieldValidator validator(wxFILTER_EXCLUDE_CHAR_LIST);
    validator.SetCharExcludes(refused);
    edit->SetValidator(validator);
    edit->SetInsertionPointEnd();
}

SelectionChange ClassifySelection(const wxTreeEvent& event, bool& handleSelection)
{
    if (!event.GetItem().IsOk())
        return SelectionChange::NONE;
    if (event.GetItem() == event.GetOldItem())
        return SelectionChange::PRESS_ON_CURRENT;
    if (!handleSelection)
    {
        handleSelection = true;
        return SelectionChange::ABSORBED;
    }
    return SelectionChange::NEW;
}

void VetoEmptySelection(wxTreeEvent& event)
{
    if (!event.GetItem().IsOk())
        event.Veto();
}

bool IsDeleteKey(const wxKeyEvent& event)
{
    return event.GetKeyCode() == WXK_DELETE || event.GetKeyCode() == WXK_BACK;
}

bool ContextMenuPoint(wxWindow* page, const qm::wxTreeListCtrl* list, wxContextMenuEvent& event,
                      wxPoint& point)
{
    wxArrayTreeItemIds selected;
    const auto* source = dynamic_cast<wxWindow*>(event.GetEventObject());
    const bool fromList = source && (source == list || source->GetParent() == list);
    if (!fromList || list->GetSelections(selected) == 0)
    {
        event.Skip();
        return false;
    }
    point = event.GetPosition();
    if (point == wxDefaultPosition)
        point = wxPoint(page->GetClientSize().x / 2, page->GetClientSize().y / 2);
    else
        point = page->ScreenToClient(point);
    return true;
}

void ShowListMenu(wxWindow* page, const qm::wxTreeListCtrl* list, const wxPoint& point,
                  wxWindowID del, wxWindowID rename, wxWindowID replace)
{
    wxMenu menu;
    menu.Append(del, _("Del"));
    menu.AppendSeparator();
    menu.Append(rename, _("Rename"));
    wxArrayTreeItemIds selected;
    menu.Enable(rename, list->GetSelections(selected) == 1);
    menu.AppendSeparator();
    menu.Append(replace, _("Replace"));
    page->PopupMenu(&menu, point);
}

std::vector<wxTreeItemId> ListRows(const qm::wxTreeListCtrl* list)
{
    std::vector<wxTreeItemId> rows;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId item = list->GetFirstChild(list->GetRootItem(), cookie); item.IsOk();
         item = list->GetNextChild(list->GetRootItem(), cookie))
        rows.push_back(item);
    return rows;
}

void SelectFirstRow(qm::wxTreeListCtrl* list)
{
    const std::vector<wxTreeItemId> rows = ListRows(list);
    if (!list->GetSelection().IsOk() && !rows.empty())
        list->SelectItem(rows.front());
}

QuillmereView* ActiveView()
{
    wxDocManager* manager = wxDocManager::GetDocumentManager();
    return manager ? wxDynamicCast(manager->GetCurrentView(), QuillmereView) : nullptr;
}

CBaseView* ActiveCanvas()
{
    QuillmereView* view = ActiveView();
    return view ? view->GetCanvas() : nullptr;
}
} // namespace ProjectListSupport
