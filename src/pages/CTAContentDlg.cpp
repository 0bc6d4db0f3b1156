/*
 * Edits what a text area shows: one set of text or file items for each source, or ticks on
 * components whose hints go to it. Create makes the controls and SetSourceType then loads the
 * stored state; InitDialog relies on both when the dialog is shown. The chosen source picks one
 * array in m_arrTAData, the list selection picks an item in it, and the open, delete and typing
 * handlers write straight into that item. Component ticks live only in the tree until OK copies
 * them to the widgets. Shared helpers sort files by kind and paint previews on transparent
 * bitmaps.
 */
#include "pages/CTAContentDlg.h"

#include "model/CGraphDrawModel.h"
#include "model/CMainWindowModel.h"
#include "model/CMap.h"
#include "model/CMapSetModel.h"
#include "model/CPopupWindowModel.h"
#include "model/CPopupWindowSetModel.h"
#include "model/CScene.h"
#include "model/CSceneSetModel.h"
#include "model/CWidget.h"
#include "model/ImageOps.h"
#include "model/PictureLoader.h"
#include "model/QuillmereDoc.h"
#include "model/Singleton.h"
#include "pages/CHintItemData.h"
#include "pages/CTooltipDlgBase.h"
#include "panels/ProjectListSupport.h"
#include "prefs/Config.h"
#include "prefs/SettingDlgSupport.h"
#include "widgets/CTextAreaCtrl.h"
#include "wxWidgetsEx/wxCustomButton.h"
#include "wxWidgetsEx/wxStaticPicture.h"
#include "wxWidgetsEx/wxTextWrapperEx.h"
#include "wxWidgetsEx/wxTreeListCtrl.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dcmemory.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/listbox.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/wupdlock.h>

#include "dialogs/xpm/delete0.xpm"
#include "dialogs/xpm/delete1.xpm"
#include "dialogs/xpm/delete2.xpm"
#include "dialogs/xpm/open0.xpm"
#include "dialogs/xpm/open1.xpm"
#include "dialogs/xpm/open2.xpm"

#include <algorithm>
#include <cstring>

// Lets wxWidgets make the dialog by class name through the default constructor. The control
// pointers are null until Create has run, so Create must come before SetSourceType.
wxIMPLEMENT_DYNAMIC_CLASS(CTAContentDlg, wxDialog);

namespace
{
// Both picture buttons carry this id. Their handlers are bound to the button objects themselves,
// so the shared id does not mix them up.
const int kButtonId = 5000;
const wxSize kAreaSize(340, 280);
const int kHintWrapWidth = 300;

// The stored words of the choice's entries, in its order.
const wxString* const kSourceKeys[CTAContentDlg::SOURCE_COUNT] = {
    &CTextAreaCtrl::SOURCE_NONE, &CTextAreaCtrl::SOURCE_SCENE, &CTextAreaCtrl::SOURCE_MAP,
    &CTextAreaCtrl::SOURCE_COMPONENT_HINT};

// Decides how a path is previewed and whether its content is copied: a text file is read into the
// item when it is opened, while pictures and movies are kept as paths.
enum class FileKind
{
    Text,
    Picture,
    Movie
};

// By extension, letter case aside; anything not a text or a picture is a Flash movie or
// a video.
FileKind KindOf(const wxString& path)
{
    // GetExt gives the extension without its dot, so "photo.JPG" becomes "jpg" and counts as a
    // picture.
    const wxString ext = wxFileName(path).GetExt().Lower();
    if (ext == "txt")
        return FileKind::Text;
    if (ext == "gif" || ext == "jpg" || ext == "png")
        return FileKind::Picture;
    return FileKind::Movie;
}

// Turns any result other than LOADED into an invalid bitmap, so callers test IsOk instead of a
// result code.
wxBitmap LoadPicture(const wxString& path)
{
    wxImage image;
    return PictureLoader::Load(path, image) == PictureLoader::Result::LOADED ? wxBitmap(image)
                                                                              : wxBitmap();
}

// Gives a canvas on which only what is drawn later should show, so previews can be laid over the
// control's background.
wxBitmap TransparentBitmap(wxSize size)
{
    // An image needs at least one pixel each way, so an empty size such as 0 x 40 becomes 1 x 40.
    wxImage image(std::max(size.x, 1), std::max(size.y, 1));
    // SetAlpha without data only allocates the channel, with no defined content; the memset makes
    // each pixel fully transparent, one byte per pixel.
    image.SetAlpha();
    std::memset(image.GetAlpha(), 0, static_cast<size_t>(image.GetWidth()) * image.GetHeight());
    return wxBitmap(image, 32);
}

// The hint's text wrapped at 300 pixels in its font and colour.
wxBitmap HintText(const Tooltip& hint)
{
    const wxFont font = TooltipFont(hint);
    // The width goes into Wrap as the limit of 300; afterwards width and height serve as the size
    // of the bitmap, so measuring has to come before the bitmap is made.
    int width = kHintWrapWidth;
    int height = 0;
    wxString text;
    {
        // A memory DC needs a bitmap selected into it before it can measure text. One pixel is
        // enough, as nothing is drawn here.
        wxBitmap scratch(1, 1);
        wxMemoryDC measure(scratch);
        measure.SetFont(font);
        wxTextWrapperEx wrapper;
        text = wrapper.Wrap(measure, hint.m_strHint, width, height);
    }
    wxBitmap bitmap = TransparentBitmap(wxSize(width, height));
    wxMemoryDC dc(bitmap);
    dc.SetFont(font);
    dc.SetTextForeground(hint.m_clrText);
    dc.DrawText(text, 0, 0);
    return bitmap;
}
} // namespace

CTAContentDlg::CTAContentDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                             const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, title, pos, size, style);
}

bool CTAContentDlg::Create(wxWindow* parent, wxWindowID id, const wxString& title,
                           const wxPoint& pos, const wxSize& size, long style)
{
    // The controls are built by the callback that BuildDialog receives, so CreateControls needs no
    // call of its own from the constructor or the opener.
    return SettingDlgSupport::BuildDialog(this, parent, id, title, pos, size, style,
                                          [this] { CreateControls(); });
}

void CTAContentDlg::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    SetSizer(column);
    // Two columns: the first row holds the source choice and the buttons, the second the lists and
    // the content. Only the second row takes extra height, while both columns share extra width.
    auto* grid = new wxFlexGridSizer(2, 0, 0);
    grid->AddGrowableRow(1);
    grid->AddGrowableCol(0);
    grid->AddGrowableCol(1);
    column->Add(grid, 1, wxEXPAND | wxALL, 5);

    auto* sourceRow = new wxBoxSizer(wxHORIZONTAL);
    grid->Add(sourceRow, 0, wxEXPAND, 0);
    sourceRow->Add(new wxStaticText(this, wxID_STATIC, _("Source:")), 0,
                   wxALIGN_CENTER_VERTICAL | wxALL, 5);
    const wxString sources[SOURCE_COUNT] = {_("None"), _("Scene"), _("Map"), _("Component Hint")};
    m_pSource = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, SOURCE_COUNT,
                             sources);
    m_pSource->SetSelection(SOURCE_NONE);
    m_pSource->Bind(wxEVT_CHOICE, &CTAContentDlg::OnChoice, this);
    sourceRow->Add(m_pSource, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    auto* buttonRow = new wxBoxSizer(wxHORIZONTAL);
    grid->Add(buttonRow, 0, 0, 0);
    m_pOpen = ProjectListSupport::MakeButton(this, kButtonId, wxString(), open0_xpm, open1_xpm,
                                             open2_xpm);
    m_pOpen->Bind(wxEVT_CUSBUT, &CTAContentDlg::OnCusBtnOpen, this);
    buttonRow->Add(m_pOpen, 0, wxALL, 5);
    m_pDelete = ProjectListSupport::MakeButton(this, kButtonId, wxString(), delete0_xpm,
                                               delete1_xpm, delete2_xpm);
    m_pDelete->Bind(wxEVT_CUSBUT, &CTAContentDlg::OnCusBtnDel, this);
    buttonRow->Add(m_pDelete, 0, wxALL, 5);

    // The list and the tree share one cell. ShowSourceControls keeps one of them hidden, and a
    // hidden window takes no room in a sizer, so a switch has to be followed by Layout.
    auto* lists = new wxBoxSizer(wxVERTICAL);
    grid->Add(lists, 1, wxEXPAND, 0);
    m_pListBox = new wxListBox(this, wxID_ANY, wxDefaultPosition, kAreaSize, 0, nullptr,
                               wxLB_SINGLE | wxSUNKEN_BORDER);
    m_pListBox->Bind(wxEVT_LISTBOX, &CTAContentDlg::OnListBox, this);
    lists->Add(m_pListBox, 1, wxEXPAND | wxALL, 5);
    m_pTree = new qm::wxTreeListCtrl(this, wxID_ANY, wxDefaultPosition, kAreaSize,
                                     wxTR_HAS_BUTTONS | wxTR_HIDE_ROOT | wxTR_FULL_ROW_HIGHLIGHT |
                                         qm::wxTR_CHECKBOX);
    // Column 0 holds the component's name; column 1 receives the place string that BuildTree
    // passes to AddComponentRows, such as "Map:" and the map's name.
    m_pTree->AddColumn("Name", 150, wxALIGN_LEFT, -1, true, false);
    m_pTree->AddColumn("Type", 200, wxALIGN_LEFT, -1, true, false);
    // The root is hidden by wxTR_HIDE_ROOT, so the three groups appear as the top level. Their ids
    // are kept because BuildTree and ApplyComponentHints work through them.
    const wxTreeItemId root = m_pTree->AddRoot("Root");
    m_itemButton = m_pTree->AppendItem(root, _("Button"));
    m_itemHotspot = m_pTree->AppendItem(root, _("Hotspot"));
    m_itemRadar = m_pTree->AppendItem(root, _("Radar"));
    m_pTree->ExpandAll(root);
    m_pTree->Bind(wxEVT_TREE_SEL_CHANGED, &CTAContentDlg::OnSelChanged, this);
    m_pTree->Hide();
    lists->Add(m_pTree, 1, wxEXPAND | wxALL, 5);

    // The text field and the picture share this cell in the same way; ShowText switches between
    // them.
    auto* content = new wxBoxSizer(wxVERTICAL);
    grid->Add(content, 1, wxEXPAND, 0);
    m_pText = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, kAreaSize,
                             wxTE_MULTILINE | wxSUNKEN_BORDER);
    m_pText->Bind(wxEVT_TEXT, &CTAContentDlg::OnText, this);
    content->Add(m_pText, 1, wxEXPAND | wxALL, 5);
    m_pPicture = new wxStaticPicture(this, wxID_ANY, wxNullBitmap, wxDefaultPosition, kAreaSize,
                                     wxSUNKEN_BORDER, "StaticPicture");
    m_pPicture->SetBackgroundColour(*wxWHITE);
    m_pPicture->Hide();
    content->Add(m_pPicture, 1, wxEXPAND | wxALL, 5);

    column->Add(SettingDlgSupport::OkCancelRow(this), 0, wxALIGN_RIGHT | wxALL, 5);
    auto* ok = static_cast<wxButton*>(FindWindow(wxID_OK));
    ok->SetDefault();
    ok->Bind(wxEVT_BUTTON, &CTAContentDlg::OnOK, this);
    SettingDlgSupport::EndOnButtons(this);
}

// Call this after Create, as it sets the choice control, and before the dialog is shown, as
// BuildTree compares widgets with m_strTarget to set the ticks.
void CTAContentDlg::SetSourceType(const wxString&, const wxString& target,
                                  const wxString& source, const CTADataArray& data)
{
    m_strTarget = target;
    // SourceToKey brings the word to its stored form first, so the loop can compare it with the
    // keys. The matching index serves as choice position, Source value and array index alike, so
    // the three orders must stay the same.
    const wxString key = CTextAreaCtrl::SourceToKey(source);
    for (int index = 0; index < SOURCE_COUNT; ++index)
        if (key == *kSourceKeys[index])
        {
            m_pSource->SetSelection(index);
            if (index != SOURCE_COMPONENT_HINT)
                m_arrTAData[index] = data;
        }
}

CTAContentDlg::Source CTAContentDlg::ChosenSource() const
{
    // By position, so the choice works whatever language its entries are shown in.
    const int selection = m_pSource->GetSelection();
    // No selection gives wxNOT_FOUND, which is -1 and falls back to SOURCE_NONE. The result is
    // used as an index into kSourceKeys and m_arrTAData and so must stay below SOURCE_COUNT.
    return selection >= SOURCE_NONE && selection < SOURCE_COUNT ? static_cast<Source>(selection)
                                                                 : SOURCE_NONE;
}

// The pointer leads into the dialog itself, so the opener has to copy the items before the dialog
// is destroyed. It follows the choice: another source means another array.
CTADataArray* CTAContentDlg::GetTADataSet()
{
    return &m_arrTAData[ChosenSource()];
}

wxString CTAContentDlg::GetSourceType() const
{
    return *kSourceKeys[ChosenSource()];
}

wxTreeItemId CTAContentDlg::GetGroupRow(int widgetType) const
{
    switch (widgetType)
    {
    case WIDGET_BUTTON:
        return m_itemButton;
    case WIDGET_HOTSPOT:
        return m_itemHotspot;
    case WIDGET_RADAR:
        return m_itemRadar;
    default:
        return wxTreeItemId();
    }
}

// wxWidgets calls this when the dialog is shown. FillList comes before InitContent because it
// creates missing items and sets the selection that InitContent reads. The tree is built even
// while hidden, since OnChoice does not build it; ticks therefore survive a change of source and
// back.
void CTAContentDlg::InitDialog()
{
    wxDialog::InitDialog();
    wxWindowUpdateLocker frozen(this);
    ShowSourceControls();
    FillList();
    BuildTree();
    InitContent();
    Layout();
}

// Component hints have no items to open or delete, so both buttons are switched off for them. For
// the other sources the delete button is left alone here, because its state depends on the item.
void CTAContentDlg::ShowSourceControls()
{
    const bool componentHint = ChosenSource() == SOURCE_COMPONENT_HINT;
    m_pTree->Show(componentHint);
    m_pListBox->Show(!componentHint);
    m_pOpen->Enable(!componentHint);
    if (componentHint)
        m_pDelete->Disable();
}

// Refills the list for the chosen source and adds an item for each scene or map that has none yet.
// Items and rows are paired by position, not by name.
void CTAContentDlg::FillList()
{
    m_pListBox->Clear();
    CTADataArray& items = m_arrTAData[ChosenSource()];
    const QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    // The count is taken before rows are added, because addRow makes the array grow. With 2 stored
    // items and 3 scenes, rows 0 and 1 show the stored names, while row 2 shows the scene's name
    // and gets a new item.
    const size_t before = items.size();
    auto addRow = [&](size_t index, const wxString& name, bool showItemName)
    {
        m_pListBox->Append(index < before && showItemName ? items[index].m_strImgName : name);
        if (index >= before)
        {
            CTAData item;
            item.m_strImgName = name;
            items.push_back(item);
        }
    };
    switch (ChosenSource())
    {
    // A single content has no rows. The list stays empty, and CurrentItem falls back to index 0,
    // which is why one item must exist here.
    case SOURCE_NONE:
        if (items.empty())
            items.emplace_back();
        return;
    case SOURCE_SCENE:
        if (doc)
            for (size_t i = 0; i < doc->m_pSceneSetModel->GetScenes().size(); ++i)
                addRow(i, doc->m_pSceneSetModel->GetScenes()[i]->GetName(), true);
        break;
    // Passing false makes map rows show the map's present name, even where a stored item has a
    // name of its own.
    case SOURCE_MAP:
        if (doc)
            for (size_t i = 0; i < doc->m_pMapSetModel->GetMaps().size(); ++i)
                addRow(i, doc->m_pMapSetModel->GetMaps()[i]->GetName(), false);
        break;
    default:
        return;
    }
    if (!m_pListBox->IsEmpty())
        m_pListBox->SetSelection(0);
}

// Buttons are gathered from the main window and the popup windows, hotspots from scenes and maps,
// and radars from maps only. The ticks are set from the widgets, so building the tree again drops
// ticks not yet applied.
void CTAContentDlg::BuildTree()
{
    const QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc)
        return;
    // Showing the dialog again lists the components afresh rather than twice.
    for (const wxTreeItemId& group : {m_itemButton, m_itemHotspot, m_itemRadar})
        m_pTree->DeleteChildren(group);
    AddComponentRows(m_itemButton, WIDGET_BUTTON,
                     doc->m_pMainWindowModel->m_pGraphDrawModel->m_arrWidgets, _("MainWindow"));
    for (const CPopupWindowModel* window : doc->m_pPopupWindowSetModel->m_arrPopupWindows)
        AddComponentRows(m_itemButton, WIDGET_BUTTON, window->m_pGraphDrawModel->m_arrWidgets,
                         wxString::Format(_("PopupWindow:%s"), window->GetName()));
    for (const CScene* scene : doc->m_pSceneSetModel->GetScenes())
        AddComponentRows(m_itemHotspot, WIDGET_HOTSPOT, scene->m_pGraphDrawModel->m_arrWidgets,
                         "Scene:" + scene->GetName());
    for (const CMap* map : doc->m_pMapSetModel->GetMaps())
    {
        const wxString place = "Map:" + map->GetName();
        AddComponentRows(m_itemHotspot, WIDGET_HOTSPOT, map->m_pGraphDrawModel->m_arrWidgets,
                         place);
        AddComponentRows(m_itemRadar, WIDGET_RADAR, map->m_pGraphDrawModel->m_arrWidgets, place);
    }
    // The groups were still empty when CreateControls expanded the tree, so they are expanded
    // again now that they have rows.
    for (const wxTreeItemId& group : {m_itemButton, m_itemHotspot, m_itemRadar})
        m_pTree->Expand(group);
}

void CTAContentDlg::AddComponentRows(const wxTreeItemId& group, int widgetType,
                                     const std::vector<CWidget*>& widgets, const wxString& place)
{
    for (CWidget* widget : widgets)
    {
        if (widget->GetType() != widgetType)
            continue;
        // The row's data carries the widget, which is how OnSelChanged and ApplyComponentHints get
        // from a row back to its component. The tree control owns the data object.
        const wxTreeItemId row = m_pTree->AppendItem(group, widget->GetWidgetName(), -1, -1,
                                                     new CHintItemData(widget));
        m_pTree->SetItemText(row, 1, place);
        // Both conditions count: a widget with the right target but its transfer flag off is not
        // ticked, nor is one that sends its hint to another text area.
        m_pTree->SetItemChecked(row, widget->m_bTransferHint &&
                                         widget->m_strTransferTarget == m_strTarget);
    }
}

// The result points into the array, so it must not be kept across anything that adds items, such
// as FillList.
CTAData* CTAContentDlg::CurrentItem()
{
    CTADataArray& items = m_arrTAData[ChosenSource()];
    const int selection = m_pListBox->GetSelection();
    const size_t index = selection == wxNOT_FOUND ? 0 : static_cast<size_t>(selection);
    return index < items.size() ? &items[index] : nullptr;
}

// Exactly one of the two is shown afterwards, and OnCusBtnDel relies on that to tell what to
// clear. Callers run Layout themselves once they have finished.
void CTAContentDlg::ShowText(bool text)
{
    m_pText->Show(text);
    m_pPicture->Show(!text);
}

// A file path takes precedence over text: the stored text is shown only when the path is empty.
void CTAContentDlg::InitContent()
{
    if (ChosenSource() == SOURCE_COMPONENT_HINT)
    {
        ShowText(false);
        m_pPicture->SetBitmap(wxNullBitmap);
        return;
    }
    const CTAData* item = CurrentItem();
    if (!item)
    {
        ShowText(true);
        // ChangeValue sends no wxEVT_TEXT, unlike SetValue. With the event, filling the field
        // would run OnText, which writes to the current item and clears its path.
        m_pText->ChangeValue(wxString());
        m_pPicture->SetBitmap(wxNullBitmap);
    }
    else if (!item->m_strImgPath.empty())
    {
        ShowText(false);
        const wxString& path = item->m_strImgPath;
        switch (KindOf(path))
        {
        case FileKind::Text:
            // Shown as it is published: nothing to preview.
            break;
        case FileKind::Picture:
            // OnCusBtnOpen stores the full path from the file dialog, so a freshly chosen picture
            // is read from disk. A relative path is looked up through the document instead.
            if (wxFileName(path).IsAbsolute())
            {
                const wxBitmap picture = LoadPicture(path);
                if (picture.IsOk())
                {
                    m_pPicture->SetBitmap(picture);
                    m_pDelete->Enable();
                }
            }
            else
            {
                QuillmereDoc* doc = QuillmereDoc::GetCurrent();
                m_pPicture->SetBitmap(doc ? doc->GetImage(path, 0) : wxBitmap());
                m_pDelete->Enable();
            }
            break;
        case FileKind::Movie:
            m_pPicture->SetBitmap(CTooltipDlgBase::FlashPicture());
            m_pDelete->Enable();
            break;
        }
    }
    else
    {
        ShowText(true);
        m_pText->ChangeValue(item->m_strTextValue);
        m_pDelete->Enable(!item->m_strTextValue.empty());
    }
    // Choosing a row that holds text also ends here, so the keyboard focus then moves from the
    // list to the text field.
    if (m_pText->IsShown())
        m_pText->SetFocus();
}

// The tree is not rebuilt, which keeps the user's ticks. FillList may select row 0, and setting a
// selection from code sends no wxEVT_LISTBOX, so InitContent is called directly.
void CTAContentDlg::OnChoice(wxCommandEvent&)
{
    wxWindowUpdateLocker frozen(this);
    ShowSourceControls();
    FillList();
    InitContent();
    Layout();
}

void CTAContentDlg::OnListBox(wxCommandEvent&)
{
    wxWindowUpdateLocker frozen(this);
    InitContent();
    Layout();
}

void CTAContentDlg::OnText(wxCommandEvent&)
{
    // Kept as typed, so the item always holds what the field shows.
    const wxString text = m_pText->GetValue();
    m_pDelete->Enable(!text.empty());
    if (CTAData* item = CurrentItem())
    {
        // Typing turns the item into a text item: the path goes, as InitContent would otherwise
        // prefer it over the text.
        item->m_strTextValue = text;
        item->m_strImgPath.clear();
    }
}

void CTAContentDlg::OnCusBtnOpen(wxCommandEvent&)
{
    // This is a reference into the settings, so the assignment below also changes the folder in
    // which the next dialog opens. That happens even when the chosen picture then fails to load.
    wxString& folder = Singleton<Config>::Get()->m_strUserPath[USER_PATH_TEXT_AREA];
    wxFileDialog files(this, _("Open"), folder, wxString(),
                       "Text & Image & Flash & Video (*.txt,*.gif,*.jpg,*.png,*.swf,*.flv)|"
                       "*.txt;*.gif;*.jpg;*.png;*.swf;*.flv|"
                       "\t\t\tText (*.txt)|*.txt|"
                       "\t\t\tImage (*.gif,*.jpg,*.png)|*.gif;*.jpg;*.png|"
                       "\t\t\tFlash (*.swf)|*.swf|"
                       "\t\t\tVideo (*.flv)|*.flv",
                       wxFD_OPEN);
    if (files.ShowModal() != wxID_OK || files.GetPath().empty())
        return;
    const wxString path = files.GetPath();
    folder = wxFileName(path).GetPath();
    CTAData* item = CurrentItem();
    if (!item)
        return;
    wxWindowUpdateLocker frozen(this);
    // The kind comes from the file's extension, not from the filter picked in the dialog. Each
    // branch that stores something sets one of text and path and clears the other.
    switch (KindOf(path))
    {
    case FileKind::Text:
    {
        ShowText(true);
        m_pPicture->SetBitmap(wxNullBitmap);
        wxString text;
        SettingDlgSupport::ReadTextFile(path, text);
        // The file's text is copied into the item and the path is dropped, so later changes to the
        // file do not reach the text area.
        m_pText->ChangeValue(text);
        item->m_strTextValue = text;
        item->m_strImgPath.clear();
        m_pDelete->Enable(!text.empty());
        break;
    }
    case FileKind::Picture:
    {
        const wxBitmap picture = LoadPicture(path);
        // A picture that cannot be loaded leaves both the item and the present preview as they
        // were.
        if (!picture.IsOk())
            return;
        ShowText(false);
        m_pPicture->SetBitmap(picture);
        item->m_strImgPath = path;
        item->m_strTextValue.clear();
        m_pDelete->Enable();
        break;
    }
    case FileKind::Movie:
        ShowText(false);
        m_pPicture->SetBitmap(CTooltipDlgBase::FlashPicture());
        item->m_strImgPath = path;
        item->m_strTextValue.clear();
        m_pDelete->Enable();
        break;
    }
    Layout();
}

void CTAContentDlg::OnCusBtnDel(wxCommandEvent&)
{
    if (CTAData* item = CurrentItem())
    {
        // Which control is visible tells which part of the item to clear, so ShowText(true) has to
        // wait until after these checks.
        if (m_pPicture->IsShown())
        {
            item->m_strImgPath.clear();
            m_pPicture->SetBitmap(wxNullBitmap);
        }
        if (m_pText->IsShown())
        {
            m_pText->ChangeValue(wxString());
            item->m_strTextValue.clear();
        }
    }
    ShowText(true);
    m_pDelete->Disable();
    Layout();
}

void CTAContentDlg::OnSelChanged(wxTreeEvent& event)
{
    if (!QuillmereDoc::GetCurrent())
        return;
    // Group rows were added without data, so the cast gives null for them and the preview is
    // emptied.
    const auto* data = dynamic_cast<CHintItemData*>(m_pTree->GetItemData(event.GetItem()));
    m_pPicture->SetBitmap(data && data->GetWidget() ? ComponentPreview(*data->GetWidget())
                                                    : wxBitmap());
}

// Draws the component and its hint separately, then puts them together. It uses the current
// document without a check; OnSelChanged makes sure there is one.
wxBitmap CTAContentDlg::ComponentPreview(CWidget& widget)
{
    const wxRect rect = widget.GetWidgetRect();
    wxBitmap component = TransparentBitmap(rect.GetSize());
    {
        // The inner scope ends the DC before the bitmap is used again, as a bitmap should not be
        // selected into one DC while another draws it.
        wxMemoryDC dc(component);
        // The widget draws at its own position in its window. Shifting the origin by that position
        // moves a widget at (120, 80) to the bitmap's corner at (0, 0).
        dc.SetDeviceOrigin(-rect.x, -rect.y);
        widget.Draw(dc);
    }
    const Tooltip& hint = widget.m_tooltip;
    wxBitmap hintPicture;
    // An image wins over hint text. With neither, the hint picture stays invalid and the component
    // is returned alone.
    if (!hint.m_strImage.empty() || hint.m_strHint.empty())
    {
        if (hint.m_strImage.EndsWith(".swf"))
            hintPicture = CTooltipDlgBase::FlashPicture();
        else if (!hint.m_strImage.empty())
            hintPicture = QuillmereDoc::GetCurrent()->GetImage(hint.m_strImage, 0);
    }
    else
        hintPicture = HintText(hint);
    if (!hintPicture.IsOk())
        return component;
    // Both parts are centred on the wider one. A component of 80 x 30 with a hint of 200 x 40
    // gives a 200 x 70 bitmap, with the component at x = (200 - 80) / 2 = 60 and the hint at (0,
    // 30).
    const int width = std::max(component.GetWidth(), hintPicture.GetWidth());
    wxBitmap both = TransparentBitmap(wxSize(width, component.GetHeight() + hintPicture.GetHeight()));
    wxMemoryDC dc(both);
    dc.DrawBitmap(component, (width - component.GetWidth()) / 2, 0, true);
    dc.DrawBitmap(hintPicture, (width - hintPicture.GetWidth()) / 2, component.GetHeight(), true);
    // Takes the bitmap out of the DC before it is returned, so that the caller gets a bitmap no DC
    // still holds.
    dc.SelectObject(wxNullBitmap);
    return both;
}

void CTAContentDlg::ApplyComponentHints()
{
    bool changed = false;
    for (const wxTreeItemId& group : {m_itemButton, m_itemHotspot, m_itemRadar})
    {
        wxTreeItemIdValue cookie;
        for (wxTreeItemId row = m_pTree->GetFirstChild(group, cookie); row.IsOk();
             row = m_pTree->GetNextChild(group, cookie))
        {
            const auto* data = dynamic_cast<CHintItemData*>(m_pTree->GetItemData(row));
            CWidget* widget = data ? data->GetWidget() : nullptr;
            if (!widget)
                continue;
            // The same test that set the tick in AddComponentRows, so a difference means the user
            // changed it. A component bound elsewhere and left unticked is false on both sides and
            // is skipped; ticking it moves its single target here.
            const bool bound =
                widget->m_bTransferHint && widget->m_strTransferTarget == m_strTarget;
            const bool checked = m_pTree->IsItemChecked(row);
            if (checked == bound)
                continue;
            widget->m_bTransferHint = checked;
            widget->m_strTransferTarget = checked ? m_strTarget : wxString();
            changed = true;
        }
    }
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    // The document is marked as modified only when at least one binding really changed, so OK
    // without a new tick leaves its state alone.
    if (changed && doc)
        doc->Modify(true);
}

// Bindings are written only if component hints are the chosen source at this moment; ticks made
// before switching to another source are dropped. They must be applied before the dialog ends,
// while the tree is still in use.
void CTAContentDlg::OnOK(wxCommandEvent&)
{
    if (ChosenSource() == SOURCE_COMPONENT_HINT)
        ApplyComponentHints();
    SettingDlgSupport::EndWith(this, wxID_OK);
}
