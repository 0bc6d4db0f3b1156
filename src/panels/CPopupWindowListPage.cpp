/*
 * Keeps the list of popup windows, the preview picture and the document's popup-window set in
 * step. A click on a row reaches OnSelChanged, which makes that window the set's selected one and
 * tells the project; a project event comes in through OnUpdate, which moves the row without
 * treating it as a click. m_bHandleSelection separates the two directions. Creating puts a window
 * into the set before its row appears, and deleting takes the views and the undo history off a
 * window before the set drops it.
 */
#include "panels/CPopupWindowListPage.h"

#include "app/QuillmereFrm.h"
#include "editor/CBaseView.h"
#include "editor/PopupWindowView.h"
#include "model/CGraphDrawModel.h"
#include "model/CMainWindowModel.h"
#include "model/CPopupWindowModel.h"
#include "model/CPopupWindowSetModel.h"
#include "model/QuillmereDoc.h"
#include "model/Subject.h"
#include "panels/CNewPopupWindowDlg.h"
#include "panels/CPopupWindowItemData.h"
#include "panels/ProjectListSupport.h"
#include "panels/xpm/PopupWindow.xpm"
#include "wxWidgetsEx/wxCustomButton.h"
#include "wxWidgetsEx/wxStaticPicture.h"
#include "wxWidgetsEx/wxTreeListCtrl.h"

#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/imaglist.h>
#include <wx/sizer.h>
#include <wx/wupdlock.h>

#include <memory>

wxIMPLEMENT_DYNAMIC_CLASS(CPopupWindowListPage, wxPanel);

wxColour CPopupWindowListPage::s_clrBG = *wxWHITE;
// The first dialog offers 400 by 300 at 0, 0. Accepted values replace these, while a cancelled
// dialog leaves them alone.
int CPopupWindowListPage::s_nWidth = 400;
int CPopupWindowListPage::s_nHeight = 300;
int CPopupWindowListPage::s_nX = 0;
int CPopupWindowListPage::s_nY = 0;

namespace
{
// The window's own picture: its size filled with its colour, or clear without one.
wxBitmap BackgroundPicture(int width, int height, const wxColour& colour)
{
    wxBitmap picture(width, height, 32);
    picture.UseAlpha();
    wxMemoryDC memory(picture);
    // The context is declared after the DC, so it is destroyed first and its drawing is finished
    // before the DC lets go of the bitmap.
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(memory));
    if (gc)
    {
        // Source mode replaces the pixels, alpha included. With normal blending a fully
        // transparent brush would change nothing, so a window without a colour would depend on
        // what the bitmap held before.
        gc->SetCompositionMode(wxCOMPOSITION_SOURCE);
        gc->SetPen(*wxTRANSPARENT_PEN);
        gc->SetBrush(wxBrush(colour.IsOk() ? colour : wxTransparentColour));
        gc->DrawRectangle(0, 0, width, height);
    }
    return picture;
}

// Picks the popup views out of the document's views by their run-time type; the result is empty
// when there is none.
std::vector<PopupWindowView*> PopupViews(QuillmereDoc& doc)
{
    std::vector<PopupWindowView*> views;
    for (wxView* view : doc.GetViewsVector())
        if (auto* popup = dynamic_cast<PopupWindowView*>(view))
            views.push_back(popup);
    return views;
}
} // namespace

CPopupWindowListPage::CPopupWindowListPage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                           const wxSize& size, long style)
{
    Create(parent, id, pos, size, style);
}

bool CPopupWindowListPage::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                  const wxSize& size, long style)
{
    return ProjectListSupport::CreatePage(this, parent, id, pos, size, style,
                                          [this] { CreateControls(); });
}

void CPopupWindowListPage::CreateControls()
{
    wxBoxSizer* buttons = ProjectListSupport::LayOutPage(
        this, ID_PREVIEW, ID_LIST, {wxBitmap(PopupWindow_xpm)}, m_pPreview, m_pList);
    ProjectListSupport::AddColumns(m_pList, {{_("Window Name"), 180}});
    m_pAdd = ProjectListSupport::MakeAddButton(this, ID_ADD);
    m_pDelete = ProjectListSupport::MakeDeleteButton(this, ID_DELETE);
    ProjectListSupport::AddButtons(buttons, {m_pAdd, m_pDelete});

    m_pList->Bind(wxEVT_CHAR, &CPopupWindowListPage::OnDel, this);
    m_pList->Bind(wxEVT_TREE_SEL_CHANGED, &CPopupWindowListPage::OnSelChanged, this);
    m_pList->Bind(wxEVT_TREE_SEL_CHANGING, &CPopupWindowListPage::OnSelChanging, this);
    m_pList->Bind(wxEVT_TREE_BEGIN_LABEL_EDIT, &CPopupWindowListPage::OnBeginLabelEdit, this);
    m_pList->Bind(wxEVT_TREE_END_LABEL_EDIT, &CPopupWindowListPage::OnEndLabelEdit, this);
    m_pAdd->Bind(wxEVT_CUSBUT, &CPopupWindowListPage::OnAddClick, this);
    m_pDelete->Bind(wxEVT_CUSBUT, &CPopupWindowListPage::OnDelClick, this);
    m_pDelete->Bind(wxEVT_UPDATE_UI, &CPopupWindowListPage::OnUpdateUI, this);
}

// Yields null when the row's data is missing or of another type, since the cast fails in both
// cases.
CPopupWindowModel* CPopupWindowListPage::GetRowWindow(const wxTreeItemId& item) const
{
    auto* data =
        dynamic_cast<CPopupWindowItemData*>(ProjectListSupport::RowData(m_pList, item));
    return data ? data->GetWindow() : nullptr;
}

void CPopupWindowListPage::OnUpdate(Event_Type event)
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc)
        return;
    // A true result means the shared code has dealt with the event, a rebuild included, so nothing
    // below may run.
    if (ProjectListSupport::FollowProject(this, m_pList, m_pPreview, event,
                                          [this](QuillmereDoc& opened) { Rebuild(opened); }))
        return;
    switch (event)
    {
    case EVENT_POPUP_SELECTED:
        SelectQuietly(RowOf(doc->m_pPopupWindowSetModel->GetSelectPopupWindow()));
        break;
    case EVENT_POPUP_CHANGED:
    case EVENT_WINDOW_PROPERTIES:
    case EVENT_SELECTION_CHANGED:
    case EVENT_WIDGET_CHANGED:
    case EVENT_WIDGET_CREATED:
        // These events share the snapshot below, but the row texts depend on the window names and
        // are rewritten for EVENT_POPUP_CHANGED alone.
        if (event == EVENT_POPUP_CHANGED)
            RefreshPopupWins();
        // The picture comes from the popup canvas, so an event renews it just while a popup window
        // is being edited.
        if (doc->m_nEditStatus == EDIT_POPUP_WINDOW)
            SnapshotPopupWin();
        break;
    default:
        break;
    }
}

// Reads the set into the list from scratch, then settles on the first row without starting to edit
// it. With an empty set no selection is attempted.
void CPopupWindowListPage::Rebuild(const QuillmereDoc& doc)
{
    m_pList->DeleteChildren(m_pList->GetRootItem());
    for (CPopupWindowModel* window : doc.m_pPopupWindowSetModel->m_arrPopupWindows)
    {
        // DoAddPopupWin selects the row it appends, and one absorbed change uses the flag up, so
        // it is cleared again for each window.
        m_bHandleSelection = false;
        DoAddPopupWin(window);
    }
    // Set back even if no change was reported, or the user's next click would be swallowed.
    m_bHandleSelection = true;
    const std::vector<wxTreeItemId> rows = ProjectListSupport::ListRows(m_pList);
    if (!rows.empty())
        SelectQuietly(rows.front());
    SnapshotPopupWin();
}

// Matches by pointer rather than by name, so a rename does not matter. Callers test the id, which
// is not OK when no row shows the window.
wxTreeItemId CPopupWindowListPage::RowOf(const CPopupWindowModel* window) const
{
    return ProjectListSupport::FindRow(m_pList, [this, window](const wxTreeItemId& row) {
        return GetRowWindow(row) == window;
    });
}

void CPopupWindowListPage::SelectQuietly(const wxTreeItemId& row)
{
    // Selecting the current row again would report a press on it; and a selection that
    // changes nothing must not leave the next click absorbed.
    wxArrayTreeItemIds selected;
    if (!row.IsOk() || (m_pList->GetSelection() == row && m_pList->GetSelections(selected) == 1))
        return;
    m_bHandleSelection = false;
    m_pList->SelectItem(row);
    m_bHandleSelection = true;
}

// Appends a row and selects it, which starts editing through OnSelChanged unless the caller has
// cleared m_bHandleSelection. The tree takes over the item data, but not the window it points to.
// False means that no row was made.
bool CPopupWindowListPage::DoAddPopupWin(CPopupWindowModel* window)
{
    wxWindowUpdateLocker freeze(m_pList);
    const wxTreeItemId row = m_pList->AppendItem(m_pList->GetRootItem(), window->GetName(), 0,
                                                 -1, new CPopupWindowItemData(window));
    if (!row.IsOk())
        return false;
    m_pList->SelectItem(row);
    return true;
}

void CPopupWindowListPage::DoSelectPopupWin(CPopupWindowModel* window)
{
    const wxTreeItemId row = RowOf(window);
    if (row.IsOk())
        m_pList->SelectItem(row);
}

void CPopupWindowListPage::DoSelectPopupWin()
{
    if (ProjectListSupport::ListRows(m_pList).empty())
        m_pPreview->SetBitmap(wxNullBitmap);
    else
        ProjectListSupport::SelectFirstRow(m_pList);
}

// Rewrites the texts in place, so the selection and the row order stay as they are.
void CPopupWindowListPage::RefreshPopupWins()
{
    for (const wxTreeItemId& row : ProjectListSupport::ListRows(m_pList))
        if (CPopupWindowModel* window = GetRowWindow(row))
            m_pList->SetItemText(row, 0, window->GetName());
}

// Renews the preview from the popup canvas for the set's selected window. Without a document, a
// selected window or a frame the old picture stays.
void CPopupWindowListPage::SnapshotPopupWin()
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    CPopupWindowModel* window =
        doc ? doc->m_pPopupWindowSetModel->GetSelectPopupWindow() : nullptr;
    QuillmereFrm* frame = QuillmereFrm::Get();
    if (!window || !frame)
        return;
    // A view without a model, as DoDelPopupWin leaves them, gets the window's model before the
    // picture is taken. The search stops at the first such view.
    for (PopupWindowView* view : PopupViews(*doc))
        if (!view->GetModel())
        {
            view->SetModel(window->m_pGraphDrawModel.get());
            view->SetWidgetType(WidgetType(0));
            break;
        }
    // The requested area is the window's own: a window at 0, 0 sized 400 by 300 asks for the
    // rectangle 0, 0, 400, 300.
    m_pPreview->SetBitmap(frame->GetPopupWindowCanvas()->GetSnapshot(
        false, wxRect(window->m_nX, window->m_nY, window->m_nWinWidth, window->m_nWinHeight)));
}

// Creating

void CPopupWindowListPage::OnAddClick(wxCommandEvent&)
{
    AddPopupWindow();
}

// The window is built before the dialog opens, so that the dialog can offer a free name. Until
// release() the unique_ptr holds it, and a cancelled dialog frees it with nothing added to the
// document.
bool CPopupWindowListPage::AddPopupWindow()
{
    auto window = std::make_unique<CPopupWindowModel>();
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc)
        return false;
    // A new window may not share a name with anything else in the document. The loop ends once
    // Initialize has given the window a name that is not taken.
    while (doc->GlobalHaveSpecifyName(window->GetName(), nullptr))
        window->Initialize();

    CNewPopupWindowDlg dialog(this, wxID_ANY, _("New Popupwindow"));
    dialog.m_strName = window->GetName();
    dialog.m_clrBG = s_clrBG;
    dialog.m_strWidth = wxString::Format("%d", s_nWidth);
    dialog.m_strHeight = wxString::Format("%d", s_nHeight);
    dialog.m_strX = wxString::Format("%d", s_nX);
    dialog.m_strY = wxString::Format("%d", s_nY);
    if (dialog.ShowModal() != wxID_OK)
        return false;

    s_clrBG = dialog.m_clrBG;
    s_nX = CNewPopupWindowDlg::FieldValue(dialog.m_strX);
    s_nY = CNewPopupWindowDlg::FieldValue(dialog.m_strY);
    s_nWidth = CNewPopupWindowDlg::FieldValue(dialog.m_strWidth);
    s_nHeight = CNewPopupWindowDlg::FieldValue(dialog.m_strHeight);
    window->m_strName = dialog.GetName();
    window->m_clrBg = s_clrBG;
    window->m_nX = s_nX;
    window->m_nY = s_nY;
    window->m_nWinWidth = s_nWidth;
    window->m_nWinHeight = s_nHeight;
    // OnSelChanged shows this picture as soon as the row is selected, so it has to exist before
    // DoAddPopupWin runs.
    window->m_bmpSnapshot = BackgroundPicture(s_nWidth, s_nHeight, s_clrBG);

    // From here on the set owns the window. It must have it before the row is selected, because
    // OnSelChanged asks the set to select that window.
    CPopupWindowModel* added = window.release();
    doc->m_pPopupWindowSetModel->AddPopupWindow(added, false);
    DoAddPopupWin(added);
    DoSelectPopupWin(added);
    doc->Modify(true);
    return true;
}

void CPopupWindowListPage::AddPopupWindow(CPopupWindowModel* window)
{
    DoAddPopupWin(window);
    DoSelectPopupWin(window);
}

// Selection

void CPopupWindowListPage::OnSelChanging(wxTreeEvent& event)
{
    ProjectListSupport::VetoEmptySelection(event);
}

void CPopupWindowListPage::OnSelChanged(wxTreeEvent& event)
{
    // Handed over for a press on the row that is already current: it announces a change without
    // selecting anything anew.
    const auto pressed = [this] { NotifyProject(this, EVENT_POPUP_CHANGED); };
    if (!ProjectListSupport::IsNewSelection(event, m_bHandleSelection, pressed))
        return;
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc)
        return;
    CBaseView* canvas = ProjectListSupport::ActiveCanvas();
    wxArrayTreeItemIds selected;
    m_pList->GetSelections(selected);
    CPopupWindowSetModel& set = *doc->m_pPopupWindowSetModel;
    bool first = true;
    for (const wxTreeItemId row : selected)
    {
        CPopupWindowModel* window = GetRowWindow(row);
        if (!window)
            continue;
        // With several rows selected the preview ends on the last one's stored picture, until
        // SnapshotPopupWin renews it below.
        m_pPreview->SetBitmap(window->m_bmpSnapshot);
        // Scene or map editing has to end before a popup window becomes the thing being edited.
        if (canvas && doc->m_nEditStatus == EDIT_SCENE)
            canvas->QuitSceneEditStatus();
        else if (canvas && doc->m_nEditStatus == EDIT_MAP)
            canvas->QuitMapEditStatus();
        // With three rows the second argument is false, true, true, so the first window starts the
        // selection and the others join it.
        set.SetSelectPopupWindow(window, !first);
        first = false;
    }
    if (set.GetSelectPopupWindow())
    {
        NotifyProject(this, EVENT_POPUP_SELECTED);
        NotifyProject(this, EVENT_SELECTION_CHANGED);
    }
    SnapshotPopupWin();
}

// Deleting

void CPopupWindowListPage::OnDelClick(wxCommandEvent&)
{
    DoDelPopupWin();
}

void CPopupWindowListPage::OnDel(wxKeyEvent& event)
{
    // Other keys are skipped so that the list still handles them, the arrows for example.
    if (ProjectListSupport::IsDeleteKey(event))
        DoDelPopupWin();
    else
        event.Skip();
}

void CPopupWindowListPage::OnUpdateUI(wxUpdateUIEvent& event)
{
    wxArrayTreeItemIds selected;
    // DoDelPopupWin makes the same test again, because the Delete key reaches it without this
    // button.
    event.Enable(m_pList->GetSelections(selected) > 0);
}

void CPopupWindowListPage::DoDelPopupWin()
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    wxArrayTreeItemIds selected;
    if (!doc || m_pList->GetSelections(selected) == 0)
        return;
    if (!ProjectListSupport::ConfirmDelete(this))
        return;
    // Update events could arrive while rows and windows are half gone, so the button stops asking
    // the list until the end. The early returns come before this line, which keeps Unbind and Bind
    // paired.
    m_pDelete->Unbind(wxEVT_UPDATE_UI, &CPopupWindowListPage::OnUpdateUI, this);
    // The views let go of their models before any window is deleted; otherwise they could draw a
    // model that no longer exists.
    for (PopupWindowView* view : PopupViews(*doc))
    {
        view->SetModel(nullptr);
        view->SetWidgetType(WidgetType(0));
    }
    CPopupWindowSetModel& set = *doc->m_pPopupWindowSetModel;
    // Handles one window while it is still alive. The checks read its model and its command
    // processor, so DelPopupWindow has to come last.
    const auto remove = [doc, &set](qmModel* item) {
        auto* window = static_cast<CPopupWindowModel*>(item);
        if (window->m_pGraphDrawModel->HaveSceneViewerCtrl())
            doc->m_bHasSceneViewer = false;
        if (window->m_pGraphDrawModel->HaveMapViewerCtrl())
            doc->m_bHasMapViewer = false;
        // The undo history goes with the window: the document must not keep it.
        if (doc->GetCommandProcessor() == window->m_pCommandProcessor.get())
            doc->SetCommandProcessor(doc->m_pMainWindowModel->m_pCommandProcessor.get());
        set.DelPopupWindow(window);
    };
    ProjectListSupport::DeleteRows(
        *doc, m_pList, selected, [this](const wxTreeItemId& row) { return GetRowWindow(row); },
        remove);
    DoSelectPopupWin();
    // No current row means no window to edit, so the preview and the set's selection are both
    // cleared.
    if (!m_pList->GetSelection().IsOk())
    {
        m_pPreview->SetBitmap(wxNullBitmap);
        set.SetSelectPopupWindow(nullptr, false);
        NotifyProject(this, EVENT_POPUP_SET_CHANGED);
    }
    m_pDelete->Bind(wxEVT_UPDATE_UI, &CPopupWindowListPage::OnUpdateUI, this);
}

// Renaming

void CPopupWindowListPage::OnBeginLabelEdit(wxTreeEvent&)
{
    ProjectListSupport::FilterLabelEdit(m_pList);
}

void CPopupWindowListPage::OnEndLabelEdit(wxTreeEvent& event)
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    CPopupWindowModel* window = GetRowWindow(event.GetItem());
    // The document and the window may still be null here. The lines below use both unchecked and
    // rely on a true result to mean that both exist.
    if (!ProjectListSupport::AcceptRename(this, event, doc, window))
        return;
    const wxString label = event.GetLabel();
    // The old name is read from the window, so this comes before the window takes the label.
    // Renaming "Popup1" to "Login" passes those two names; in the other order both would be
    // "Login".
    doc->GlobalReName(window->GetName(), label, nullptr);
    window->m_strName = label;
    doc->Modify(true);
    NotifyProject(this, EVENT_POPUP_CHANGED);
}
