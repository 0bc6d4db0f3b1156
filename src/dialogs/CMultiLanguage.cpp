/*
 * Shows the translatable texts of a project's widgets in a tree of category, widget and text rows,
 * one column per language, and writes the cells back on OK. InitDialog fills the tree from the
 * open document, and the CHintItemData on a row leads back to its widget and, for a text row, to a
 * key. LanguageText turns that key into the matching string of a language item, both for filling
 * and for reading back. On OK, SearchData must run before SaveToBmp, which works on the widgets
 * SearchData collected. The category rows are created once and survive refills, because their ids
 * are kept as members.
 */
#include "dialogs/CMultiLanguage.h"

#include "model/CGraphDrawModel.h"
#include "model/CMainWindowModel.h"
#include "model/CMap.h"
#include "model/CMapSetModel.h"
#include "model/CPopupWindowModel.h"
#include "model/CPopupWindowSetModel.h"
#include "model/CScene.h"
#include "model/CSceneSetModel.h"
#include "model/CWidget.h"
#include "model/QuillmereDoc.h"
#include "model/Singleton.h"
#include "pages/CHintItemData.h"
#include "prefs/Config.h"
#include "publish/PublishHelpers.h"
#include "wxWidgetsEx/wxCustomButton.h"
#include "wxWidgetsEx/wxTreeListCtrl.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/headerctrl.h>
#include <wx/listbox.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "dialogs/xpm/delete0.xpm"
#include "dialogs/xpm/delete1.xpm"
#include "dialogs/xpm/delete2.xpm"
#include "dialogs/xpm/open0.xpm"
#include "dialogs/xpm/open1.xpm"
#include "dialogs/xpm/open2.xpm"

// Creating the dialog through its class information uses the default constructor, which makes no
// window and leaves the control pointers null, so Create has to follow before a control is
// touched.
wxIMPLEMENT_DYNAMIC_CLASS(CMultiLanguage, wxDialog);

// The visible row labels are translated separately from these keys, so the comparison in
// LanguageText works in whatever language the program runs.
const char* const CMultiLanguage::KEY_TEXT = "Text";
const char* const CMultiLanguage::KEY_HINT = "Hint";
const char* const CMultiLanguage::KEY_SEL_HINT = "SelHint";

namespace
{
// Both image buttons share this id, so it cannot tell them apart; a handler has to be bound to the
// button object itself, as is done for the open button.
const int kButtonId = 5000;
// Columns 0 and 1 hold the name and the current text, so language i sits in column 2 + i: language
// 3 is column 5. The AddColumn calls must keep that order.
const int kFirstLanguageColumn = 2;
// The list opens this many rows high: a few widgets with their texts.
const int kMultiLanguageShownRows = 12;
} // namespace

CMultiLanguage::CMultiLanguage(wxWindow* parent, wxWindowID id, const wxString& caption,
                               const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool CMultiLanguage::Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                            const wxPoint& pos, const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!wxDialog::Create(parent, id, caption, pos, size, style, "dialog"))
        return false;
    // CreateControls installs the sizer that the next line fetches, so it has to come first. When
    // the window itself cannot be created, neither step is reached and the control pointers stay
    // null.
    CreateControls();
    GetSizer()->SetSizeHints(this);
    Centre();
    return true;
}

void CMultiLanguage::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* grid = new wxFlexGridSizer(2, 0, 0);
    // The two-column grid fills row by row: the source choice and the image buttons take row 0,
    // the lists take the first cell of row 1. Growing row 1 therefore gives spare height to the
    // lists.
    grid->AddGrowableRow(1);
    grid->AddGrowableCol(0);
    grid->AddGrowableCol(1);
    top->Add(grid, 1, wxEXPAND, 0);

    auto* sourceRow = new wxBoxSizer(wxHORIZONTAL);
    grid->Add(sourceRow, 0, wxEXPAND | wxALIGN_CENTER_VERTICAL, 0);
    auto* sourceLabel = new wxStaticText(this, wxID_STATIC, _("Source:"), wxDefaultPosition,
                                         wxDefaultSize, 0, "staticText");
    sourceRow->Add(sourceLabel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    const wxString sources[SOURCE_COUNT] = {_("None"), _("Scene"), _("Map"), _("Component Hint")};
    m_pSource = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, SOURCE_COUNT,
                             sources, 0, wxDefaultValidator, "choice");
    m_pSource->SetSelection(SOURCE_NONE);
    m_pSource->Bind(wxEVT_CHOICE, &CMultiLanguage::OnChoice, this);
    sourceRow->Add(m_pSource, 0, wxALL, 5);
    // No source is offered: the label goes with its choice.
    m_pSource->Hide();
    sourceLabel->Hide();

    auto* buttonRow = new wxBoxSizer(wxHORIZONTAL);
    grid->Add(buttonRow, 0, 0, 0);
    auto imageButton = [this, buttonRow](const char* const* normal, const char* const* disabled,
                                         const char* const* focus)
    {
        auto* button = new wxCustomButton(this, kButtonId, wxEmptyString, wxBitmap(normal),
                                          wxDefaultPosition, wxDefaultSize, wxCUSBUT_BUTTON);
        button->SetBitmapDisabled(wxBitmap(disabled));
        button->SetBitmapFocus(wxBitmap(focus));
        buttonRow->Add(button, 0, wxALL, 5);
        return button;
    };
    m_pOpen = imageButton(open0_xpm, open1_xpm, open2_xpm);
    m_pOpen->Bind(wxEVT_CUSBUT, &CMultiLanguage::OnCusBtnOpen, this);
    m_pDelete = imageButton(delete0_xpm, delete1_xpm, delete2_xpm);

    auto* lists = new wxBoxSizer(wxVERTICAL);
    grid->Add(lists, 0, wxEXPAND, 0);
    m_pListBox = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                               wxLB_SINGLE | wxSUNKEN_BORDER, wxDefaultValidator, "listBox");
    m_pListBox->Bind(wxEVT_LISTBOX, &CMultiLanguage::OnListBox, this);
    lists->Add(m_pListBox, 1, wxEXPAND | wxALL, 5);
    // Only a source other than the component hints shows it, so it takes no room when the
    // dialog is sized.
    m_pListBox->Hide();
    m_pTree = new qm::wxTreeListCtrl(this, wxID_ANY, wxDefaultPosition, wxSize(700, -1),
                                     wxTR_HAS_BUTTONS | wxTR_MULTIPLE |
                                         wxTR_HAS_VARIABLE_ROW_HEIGHT | wxTR_EDIT_LABELS |
                                         wxTR_ROW_LINES | wxTR_HIDE_ROOT | wxTR_FULL_ROW_HIGHLIGHT);
    lists->Add(m_pTree, 1, wxEXPAND | wxALL, 5);
    // The height is measured from the finished control, so this has to follow its creation. A
    // header 20 pixels high with rows of 18 would give 20 + 12 * 18 = 236.
    m_pTree->SetMinClientSize(
        wxSize(700, m_pTree->GetHeaderWindow()->GetBestSize().y +
                        kMultiLanguageShownRows * m_pTree->GetRowHeight()));
    // Only a row that stands for one of a widget's texts takes them.
    m_pTree->Bind(wxEVT_TREE_BEGIN_LABEL_EDIT, [this](wxTreeEvent& event) {
        // Category rows are appended without item data, so the cast yields null for them and the
        // edit is vetoed just as it is for a row with an empty key.
        const auto* data = dynamic_cast<CHintItemData*>(m_pTree->GetItemData(event.GetItem()));
        if (!data || data->GetKey().empty())
            event.Veto();
    });

    m_pTree->AddColumn(_("Name"), 150, wxALIGN_LEFT, -1, true, false);
    m_pTree->AddColumn(_("Current"), 200, wxALIGN_LEFT, -1, true, false);
    for (int i = 0; i < CWidget::NUM_LANGUAGES; ++i)
        m_pTree->AddColumn(MultiCount2String(i), 200, wxALIGN_LEFT, -1, true, true);
    // The root is hidden by wxTR_HIDE_ROOT, so the four category rows below it appear as the top
    // level. Their ids are what GetCategoryRow hands out and what ReadCategory walks.
    const wxTreeItemId root = m_pTree->AddRoot("Root");
    m_itemButton = m_pTree->AppendItem(root, _("Button"));
    m_itemHotspot = m_pTree->AppendItem(root, _("Hotspot"));
    m_itemPolyHotspot = m_pTree->AppendItem(root, _("Poly Hotspot"));
    m_itemRadar = m_pTree->AppendItem(root, _("Radar"));
    m_pTree->ExpandAll(root);

    auto* standard = new wxStdDialogButtonSizer;
    auto* ok = new wxButton(this, wxID_OK, _("&OK"));
    ok->SetDefault();
    ok->Bind(wxEVT_BUTTON, &CMultiLanguage::OnOK, this);
    standard->AddButton(ok);
    standard->AddButton(new wxButton(this, wxID_CANCEL, _("&Cancel")));
    standard->Realize();
    top->Add(standard, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
}

// Brings the dialog to its starting state, with the tree visible and the list box hidden, and then
// refills both. Freeze holds back painting until the matching Thaw, so the half-filled lists do
// not flicker; an early return added between the two would leave the dialog frozen.
void CMultiLanguage::InitDialog()
{
    Freeze();
    m_pTree->Show();
    m_pListBox->Hide();
    m_pOpen->Disable();
    m_pDelete->Disable();
    InitListBox();
    InitTreeListCtrl();
    Layout();
    Thaw();
}

// Lists the project's map names and makes sure the current data set has an item for each position.
// Without an open project it leaves both untouched.
void CMultiLanguage::InitListBox()
{
    const QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc)
        return;
    m_pListBox->Clear();
    // This points into m_arrTAData, so items added below stay with the dialog and are found again
    // on the next call for the same source.
    CTADataArray& items = *GetTADataSet();
    const CMapArray& maps = doc->m_pMapSetModel->GetMaps();
    for (size_t i = 0; i < maps.size(); ++i)
    {
        m_pListBox->Append(maps[i]->GetName());
        // Only missing positions are added, so repeated calls do not pile up duplicates. With 3
        // maps and 1 stored item, the loop appends items for positions 1 and 2 and keeps the one
        // at 0.
        if (i >= items.size())
        {
            CTAData item;
            item.m_strImgName = maps[i]->GetName();
            items.push_back(item);
        }
    }
    // An empty list has no entry 0 to select, hence the check. Selecting from code sends no
    // wxEVT_LISTBOX, so OnListBox does not run here.
    if (!m_pListBox->IsEmpty())
        m_pListBox->SetSelection(0);
}

void CMultiLanguage::InitTreeListCtrl()
{
    const QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc)
        return;
    // Showing the dialog again lists the widgets afresh rather than twice.
    for (const wxTreeItemId& category :
         {m_itemButton, m_itemHotspot, m_itemPolyHotspot, m_itemRadar})
        m_pTree->DeleteChildren(category);
    // Rows within a category follow the order of these calls: main window first, then popup
    // windows, scenes and maps. Each call appends, so the old children must be gone by now.
    UpdateTreelist(doc->m_pMainWindowModel->m_pGraphDrawModel->m_arrWidgets);
    for (const CPopupWindowModel* window : doc->m_pPopupWindowSetModel->m_arrPopupWindows)
        UpdateTreelist(window->m_pGraphDrawModel->m_arrWidgets);
    for (const CScene* scene : doc->m_pSceneSetModel->GetScenes())
        UpdateTreelist(scene->m_pGraphDrawModel->m_arrWidgets);
    for (const CMap* map : doc->m_pMapSetModel->GetMaps())
        UpdateTreelist(map->m_pGraphDrawModel->m_arrWidgets);
    m_pTree->ExpandAll(m_itemHotspot);
}

// Decides which widgets the dialog covers: UpdateTreelist skips a widget whose type yields an
// invalid id. A further type needs a category row, a case here, and its own lines in
// InitTreeListCtrl, SearchData and SaveToBmp.
wxTreeItemId CMultiLanguage::GetCategoryRow(int widgetType) const
{
    switch (widgetType)
    {
    case WIDGET_BUTTON:
        return m_itemButton;
    case WIDGET_HOTSPOT:
        return m_itemHotspot;
    case WIDGET_POLYGON_HOTSPOT:
        return m_itemPolyHotspot;
    case WIDGET_RADAR:
        return m_itemRadar;
    default:
        return wxTreeItemId();
    }
}

// Adds one row per covered widget and lets AddTextRow hang up to three text rows below it.
// Afterwards only the category of the last covered widget is expanded: for a button followed by a
// radar, that is the radar category.
void CMultiLanguage::UpdateTreelist(const std::vector<CWidget*>& widgets)
{
    wxTreeItemId lastCategory;
    for (CWidget* widget : widgets)
    {
        const wxTreeItemId category = GetCategoryRow(widget->GetType());
        if (!category.IsOk())
            continue;
        const wxString& name = widget->GetWidgetName();
        // The item data is the only link from the row back to the widget, and ReadCategory depends
        // on it. It holds for this widget list, so the tree has to be refilled when widgets are
        // replaced.
        const wxTreeItemId row =
            m_pTree->AppendItem(category, name, -1, -1, new CHintItemData(widget));
        m_pTree->SetItemText(row, 1, name);
        AddTextRow(row, widget, KEY_TEXT, _("Text"), widget->m_strText);
        AddTextRow(row, widget, KEY_HINT, _("Hint"), widget->m_tooltip.m_strHint);
        AddTextRow(row, widget, KEY_SEL_HINT, _("Select Hint"), widget->m_tooltipSel.m_strHint);
        lastCategory = category;
    }
    if (lastCategory.IsOk())
        m_pTree->ExpandAll(lastCategory);
}

// Adds the row for one of a widget's texts and fills its language cells. An empty current text
// gets no row, and since ReadCategory goes by rows, the translations stored for that text then
// stay as they are.
void CMultiLanguage::AddTextRow(const wxTreeItemId& widgetRow, CWidget* widget, const char* key,
                                const wxString& label, const wxString& current)
{
    if (current.empty())
        return;
    const wxTreeItemId row =
        m_pTree->AppendItem(widgetRow, label, -1, -1, new CHintItemData(widget, key));
    m_pTree->SetItemText(row, 1, current);
    // The smaller of the two counts keeps the loop inside both the columns and the widget's items.
    // With 3 language items, columns 2, 3 and 4 are filled and the rest stay blank.
    const size_t count = std::min<size_t>(CWidget::NUM_LANGUAGES, widget->m_vecLanguage.size());
    // The pointer can be dereferenced unchecked because UpdateTreelist passes only the three known
    // keys. A new key must be added to LanguageText first, or this would read through null.
    for (size_t i = 0; i < count; ++i)
        m_pTree->SetItemText(row, kFirstLanguageColumn + static_cast<int>(i),
                             *LanguageText(widget->m_vecLanguage[i], key));
}

// Returns a pointer into the item rather than a copy, so AddTextRow can read through it and
// ReadCategory can assign through it. The pointer is good only while the item stays in place. The
// keys are compared by content, not by address.
wxString* CMultiLanguage::LanguageText(STMultiLanguageItem& item, const wxString& key)
{
    if (key == KEY_TEXT)
        return &item.m_strText;
    if (key == KEY_HINT)
        return &item.m_strHint;
    if (key == KEY_SEL_HINT)
        return &item.m_strSelHint;
    return nullptr;
}

// Walks the tree rather than the document, so it covers exactly the widgets that have rows, and
// leaves them sorted into the four lists that SaveToBmp uses.
void CMultiLanguage::SearchData()
{
    ReadCategory(m_itemButton, m_arrButtons);
    ReadCategory(m_itemHotspot, m_arrHotspots);
    ReadCategory(m_itemPolyHotspot, m_arrPolyHotspots);
    ReadCategory(m_itemRadar, m_arrRadars);
}

// Goes through the widget rows of one category and, for each, through its text rows, copying every
// language cell into the widget whether or not it was edited. The list is cleared first, so a
// second pass does not collect a widget twice.
void CMultiLanguage::ReadCategory(const wxTreeItemId& category, std::vector<CWidget*>& collected)
{
    collected.clear();
    wxTreeItemIdValue rowCookie;
    for (wxTreeItemId row = m_pTree->GetFirstChild(category, rowCookie); row.IsOk();
         row = m_pTree->GetNextChild(category, rowCookie))
    {
        // The inner walk needs its own cookie: sharing rowCookie would make the outer GetNextChild
        // lose its place among the widget rows.
        wxTreeItemIdValue cookie;
        const wxTreeItemId first = m_pTree->GetFirstChild(row, cookie);
        wxLogDebug("Name is %s", first.IsOk() ? m_pTree->GetItemText(first, 0) : wxString());
        const auto* data = dynamic_cast<CHintItemData*>(m_pTree->GetItemData(row));
        CWidget* widget = data ? data->GetWidget() : nullptr;
        if (!widget)
            continue;
        // Continues from the child fetched above with the same cookie, so that first text row is
        // handled too and not skipped.
        for (wxTreeItemId sub = first; sub.IsOk(); sub = m_pTree->GetNextChild(row, cookie))
        {
            const auto* subData = dynamic_cast<CHintItemData*>(m_pTree->GetItemData(sub));
            if (!subData)
                continue;
            const size_t count =
                std::min<size_t>(CWidget::NUM_LANGUAGES, widget->m_vecLanguage.size());
            for (size_t i = 0; i < count; ++i)
                if (wxString* text = LanguageText(widget->m_vecLanguage[i], subData->GetKey()))
                    *text = m_pTree->GetItemText(sub, kFirstLanguageColumn + static_cast<int>(i));
        }
        // Reached even when the widget has no text rows, so such a widget is still passed to
        // MakeMultiBmp.
        collected.push_back(widget);
    }
}

void CMultiLanguage::SaveToBmp()
{
    MakeMultiBmp(m_arrButtons);
    MakeMultiBmp(m_arrHotspots);
    MakeMultiBmp(m_arrPolyHotspots);
    MakeMultiBmp(m_arrRadars);
}

void CMultiLanguage::MakeMultiBmp(const std::vector<CWidget*>& widgets)
{
    for (CWidget* widget : widgets)
        if (widget)
            widget->MakeMultiBmp();
}

// Maps the selection to a member array, so the pointer is valid as long as the dialog. SOURCE_MAP
// picks entry 2, while no selection (-1) falls through to the component hint entry and never
// becomes an index.
CTADataArray* CMultiLanguage::GetTADataSet()
{
    // By position, so the choice works whatever language its entries are shown
    // in.
    const int selection = m_pSource->GetSelection();
    if (selection == SOURCE_NONE || selection == SOURCE_SCENE || selection == SOURCE_MAP)
        return &m_arrTAData[selection];
    return &m_arrTAData[SOURCE_COMPONENT_HINT];
}

// Ends the dialog itself and does not skip the event, so the toolkit's own handling of the OK
// button does not run as well. The widgets have to be updated before their pictures are redrawn.
void CMultiLanguage::OnOK(wxCommandEvent&)
{
    // OK reached by its key keeps a text still being typed.
    m_pTree->EndEdit(false);
    SearchData();
    SaveToBmp();
    EndDialog(wxID_OK);
}

// Swaps the tree for the list box, or back, to suit the chosen source. The list is refilled after
// the choice has changed because GetTADataSet reads the current selection.
void CMultiLanguage::OnChoice(wxCommandEvent&)
{
    Freeze();
    const bool componentHint = m_pSource->GetSelection() == SOURCE_COMPONENT_HINT;
    if (componentHint)
    {
        m_pOpen->Disable();
        m_pDelete->Disable();
        m_pTree->Show();
    }
    else
    {
        m_pOpen->Enable();
        m_pTree->Hide();
    }
    m_pListBox->Show(!componentHint);
    InitListBox();
    Layout();
    Thaw();
}

void CMultiLanguage::OnCusBtnOpen(wxCommandEvent&)
{
    // A reference into the shared configuration, so the assignment below changes the folder the
    // next file selection starts in. Cancelling returns an empty path and leaves the folder alone.
    wxString& folder = Singleton<Config>::Get()->m_strUserPath[USER_PATH_TEXT_AREA];
    const wxString path = wxFileSelector(
        _("Open"), folder, wxEmptyString, wxEmptyString,
        _("Image (*.gif,*.jpg,*.jpeg,*.png)|*.gif;*.jpg;*.jpeg;*.png"), wxFD_OPEN, this);
    if (!path.empty())
        folder = wxFileName(path).GetPath();
}

void CMultiLanguage::OnListBox(wxCommandEvent&)
{
    Freeze();
    Layout();
    Thaw();
}
