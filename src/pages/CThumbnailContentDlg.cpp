/*
 * Lets the user tick which scenes a control offers and see a preview of the selected one; for a
 * compass it sets the north pan of each scene instead. Edit loads the caller's data, runs the
 * dialog and hands the results back after OK. Scenes and data items are matched by name, and
 * FillList creates an item for a scene that has none. The list handlers keep the ticks, the items'
 * flags, the array of names and the Select All box in step. In compass mode a typed pan turns the
 * panorama at once but is stored in the item when its row is left or when OK is pressed.
 */
#include "pages/CThumbnailContentDlg.h"

#include "PanoGLView/panoInteractiveCanvas.h"
#include "model/CScene.h"
#include "model/QuillmereDoc.h"
#include "pages/SceneCheckList.h"
#include "prefs/SettingDlgSupport.h"
#include "wxWidgetsEx/wxCheckedListCtrl.h"
#include "wxWidgetsEx/wxSliderButton.h"
#include "wxWidgetsEx/wxStaticPicture.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "actions/xpm/btn_opt.xpm"

// Used for the picture and for the panorama canvases laid over it at its top left corner, so both
// take the same area.
const wxSize g_sizeViewForCompass(220, 200);

namespace
{
const int kSourceBoxId = 101;
const int kTimerId = 1001;
const int kPreviewDelayMs = 100;
// The pan field and its slider share these limits, in degrees.
const int kMinPan = -180;
const int kMaxPan = 180;
} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(CThumbnailContentDlg, wxDialog);

// The timer id must match the one Init gives to SetOwner, or OnTimerCreateScene is not reached.
// The source box exists outside compass mode only, and in compass mode its three entries have no
// sender.
wxBEGIN_EVENT_TABLE(CThumbnailContentDlg, wxDialog)
    EVT_COMBOBOX(kSourceBoxId, CThumbnailContentDlg::OnSrcComboBox)
    EVT_TEXT(kSourceBoxId, CThumbnailContentDlg::OnSrcComboText)
    EVT_TEXT_ENTER(kSourceBoxId, CThumbnailContentDlg::OnSrcComboText)
    EVT_TIMER(kTimerId, CThumbnailContentDlg::OnTimerCreateScene)
wxEND_EVENT_TABLE()

CThumbnailContentDlg::CThumbnailContentDlg()
{
    Init();
}

CThumbnailContentDlg::CThumbnailContentDlg(wxWindow* parent, int code, wxWindowID id,
                                           const wxString& title, const wxPoint& pos,
                                           const wxSize& size, long style)
{
    // Init resets the code to -1, so the code is stored after it, yet before Create, which builds
    // the controls straight away.
    Init();
    m_nCode = code;
    Create(parent, id, title, pos, size, style);
}

void CThumbnailContentDlg::Init()
{
    m_bShowAll = true;
    m_nCode = -1;
    m_nSourceIndex = 0;
    m_nPreviewMode = 0;
    m_nCurRow = 0;
    m_timer.SetOwner(this, kTimerId);
    // Some of these stay null for the dialog's whole life: the source box and radio buttons in
    // compass mode, the pan field and slider otherwise. Other methods test them for null to see
    // whether that part exists.
    m_pCombSrcType = nullptr;
    m_pShowAll = nullptr;
    m_pByMap = nullptr;
    m_pList = nullptr;
    m_pSelectAll = nullptr;
    m_pPicture = nullptr;
    m_pNorthPan = nullptr;
    m_pPanSlider = nullptr;
}

bool CThumbnailContentDlg::Create(wxWindow* parent, wxWindowID id, const wxString& title,
                                  const wxPoint& pos, const wxSize& size, long style)
{
    return SettingDlgSupport::BuildDialog(this, parent, id, title, pos, size, style,
                                          [this] { CreateControls(); });
}

void CThumbnailContentDlg::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    SetSizer(column);

    auto* top = new wxBoxSizer(wxHORIZONTAL);
    column->Add(top, 0, wxEXPAND | wxALL, 5);
    if (IsCompass())
    {
        top->Add(new wxStaticText(this, wxID_STATIC,
                                  _("Show the compass when playing the \nselected scene.")),
                 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        top->Add(new wxStaticText(this, wxID_STATIC, _("Please set north direction the scene.")),
                 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    }
    else
    {
        top->Add(new wxStaticText(this, wxID_STATIC, _("Source:")), 0,
                 wxALIGN_CENTER_VERTICAL | wxALL, 5);
        const wxString sources[] = {_("Scene")};
        m_pCombSrcType = new wxComboBox(this, kSourceBoxId, sources[0], wxDefaultPosition,
                                        wxDefaultSize, 1, sources, wxCB_DROPDOWN);
        top->Add(m_pCombSrcType, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        // wxRB_GROUP starts a new group, and the next radio button created joins it. Keep the two
        // in this order with no other radio button between them.
        m_pShowAll = new wxRadioButton(this, wxID_ANY, _("Show All Items"), wxDefaultPosition,
                                       wxDefaultSize, wxRB_GROUP);
        m_pShowAll->Bind(wxEVT_RADIOBUTTON, &CThumbnailContentDlg::OnShowAll, this);
        top->Add(m_pShowAll, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        m_pByMap = new wxRadioButton(this, wxID_ANY, _("Items Very with Different Maps"));
        m_pByMap->Bind(wxEVT_RADIOBUTTON, &CThumbnailContentDlg::OnShowByMap, this);
        top->Add(m_pByMap, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    }

    auto* middle = new wxBoxSizer(wxHORIZONTAL);
    column->Add(middle, 1, wxEXPAND | wxALL, 5);
    auto* left = new wxBoxSizer(wxVERTICAL);
    middle->Add(left, 1, wxEXPAND | wxALL, 5);
    m_pList = SceneCheckList::Create(this, 120, wxSize(200, 220));
    m_pList->Bind(wxEVT_LIST_ITEM_SELECTED, &CThumbnailContentDlg::OnSelected, this);
    m_pList->Bind(wxEVT_LIST_ITEM_CHECKED, &CThumbnailContentDlg::OnChecked, this);
    m_pList->Bind(wxEVT_LIST_ITEM_UNCHECKED, &CThumbnailContentDlg::OnUnChecked, this);
    left->Add(m_pList, 1, wxEXPAND | wxALL, 5);
    m_pSelectAll = new wxCheckBox(this, wxID_ANY, _("Select All"));
    m_pSelectAll->Bind(wxEVT_CHECKBOX, &CThumbnailContentDlg::OnSelectAll, this);
    left->Add(m_pSelectAll, 0, wxALL, 5);

    auto* preview = new wxStaticBoxSizer(wxVERTICAL, this, _("Preview"));
    middle->Add(preview, 0, wxALL, 5);
    m_pPicture = new wxStaticPicture(preview->GetStaticBox(), wxID_STATIC, wxNullBitmap,
                                     wxDefaultPosition, g_sizeViewForCompass, wxSUNKEN_BORDER,
                                     "StaticPicture");
    preview->Add(m_pPicture, 0, wxALL, 5);

    auto* buttons = SettingDlgSupport::OkCancelRow(this);
    // The OK button can be found only once the row above has created it.
    if (wxWindow* ok = FindWindow(wxID_OK))
        static_cast<wxButton*>(ok)->SetDefault();
    column->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 5);
    SettingDlgSupport::EndOnButtons(this);

    if (IsCompass())
    {
        m_nSourceIndex = 0;
        // Mode 1 makes ShowPreview go to UpdateCompass instead of showing a still picture.
        m_nPreviewMode = 1;
        auto* panRow = new wxBoxSizer(wxHORIZONTAL);
        preview->Add(panRow, 0, wxALL, 5);
        // The controls inside the preview frame are children of the static box, as the picture is,
        // although the sizer places them.
        wxWindow* box = preview->GetStaticBox();
        const wxString panLabel = _("North Pan:");
        panRow->Add(new wxStaticText(box, wxID_STATIC, panLabel), 0,
                    wxALIGN_CENTER_VERTICAL | wxALL, 5);
        // A number from the start: OK judges the field even before a scene is chosen.
        m_pNorthPan =
            new wxTextCtrl(box, wxID_ANY, "0", wxDefaultPosition, wxSize(50, -1), 0,
                           SettingDlgSupport::RefusingNumber(panLabel).Range(kMinPan, kMaxPan));
        m_pNorthPan->Bind(wxEVT_TEXT, &CThumbnailContentDlg::OnPanText, this);
        panRow->Add(m_pNorthPan, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        m_pPanSlider = new wxSliderButton(box, nullptr, wxID_ANY, wxBitmap(btn_opt_xpm),
                                          wxDefaultPosition, wxSize(15, 20));
        m_pPanSlider->setBuddy(m_pNorthPan);
        m_pPanSlider->setMaxRange(kMaxPan);
        m_pPanSlider->setMinRange(kMinPan);
        panRow->Add(m_pPanSlider, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        const std::vector<CScene*> scenes = SceneCheckList::Scenes();
        // The first scene's panorama is made ahead, matching row 0 as the starting row.
        if (!scenes.empty())
            EnsureCanvas(*scenes.front());
        m_nCurRow = 0;
    }
    ResetDialog();
}

// Brings the source box and radio buttons in line with the members. It runs after the controls are
// built and again in InitDialog, because Edit sets m_bShowAll in between.
void CThumbnailContentDlg::ResetDialog()
{
    if (m_pCombSrcType)
        m_pCombSrcType->SetSelection(m_nSourceIndex);
    ShowFlag();
    Layout();
    Fit();
}

void CThumbnailContentDlg::SetDataSet(const CThumbDataList& items)
{
    // Appends to what the dialog already holds. Null entries are dropped, which is why the loops
    // in OnChecked and OnSelectAll can use an item without testing it.
    for (const CThumbDataPtr& item : CopyThumbDataList(items))
        if (item)
            m_dataSet.push_back(item);
}

panoInteractiveCanvas* CThumbnailContentDlg::GetCanvas(const wxString& scene) const
{
    const auto found = m_canvases.find(scene);
    return found == m_canvases.end() ? nullptr : found->second;
}

bool CThumbnailContentDlg::Edit(CThumbDataList& items, wxArrayString& names, bool& showAll)
{
    // The data must be in place before ShowModal, because InitDialog fills the list from it when
    // the dialog appears. On Cancel none of the three arguments is assigned.
    SetDataSet(items);
    m_arrSceneNames = names;
    m_bShowAll = showAll;
    if (ShowModal() != wxID_OK)
        return false;
    items = m_dataSet;
    names = m_arrSceneNames;
    showAll = m_bShowAll;
    return true;
}

void CThumbnailContentDlg::InitDialog()
{
    wxDialog::InitDialog();
    ResetDialog();
    // Runs last: it ticks the list from the items and then shows the preview of the current row.
    FillList();
}

CThumbDataPtr CThumbnailContentDlg::ItemOf(const wxString& name) const
{
    // The first match wins and case is ignored, so a scene "Lobby" finds an item stored as
    // "lobby". The result is null when no item has the name, and callers test for that.
    for (const CThumbDataPtr& item : m_dataSet)
        if (item && item->m_strName.IsSameAs(name, false))
            return item;
    return nullptr;
}

void CThumbnailContentDlg::AppendItem(const wxString& name, bool checked)
{
    auto item = std::make_shared<CThumbData>();
    item->m_nMainType = 0;
    item->m_nViewType = IsCompass() ? 1 : 0;
    item->m_strName = name;
    item->m_bChecked = checked;
    m_dataSet.push_back(item);
}

void CThumbnailContentDlg::RefreshItem(CThumbData& item, const CScene& scene)
{
    // The item may have been matched despite a difference in case, so it takes over the scene's
    // spelling. The path is always renewed, but the picture is filled in only when the item has
    // none: a picture it already has is kept.
    item.m_strName = scene.GetName();
    item.m_strFullPath = scene.m_strImage;
    if (!item.m_bmpPicture.IsOk() && scene.m_bmpThumb.IsOk())
        item.m_bmpPicture = scene.m_bmpThumb;
}

void CThumbnailContentDlg::FillList()
{
    SceneCheckList::Fill(m_pList, SceneCheckList::Scenes(), [this](const CScene& scene) {
        // A scene the items do not know yet starts out ticked. Once it has been added, the second
        // lookup is sure to find an item.
        if (!ItemOf(scene.GetName()))
            AppendItem(scene.GetName(), true);
        return ItemOf(scene.GetName())->m_bChecked;
    });
    // Read from the list, so it has to come after the rows and their ticks are in place.
    m_pSelectAll->SetValue(SceneCheckList::AllChecked(m_pList));
    ShowPreview(m_nCurRow);
}

void CThumbnailContentDlg::ShowPreview(int row)
{
    if (m_nPreviewMode == 1)
    {
        UpdateCompass(row);
        return;
    }
    const CScene* scene = SceneCheckList::SceneOfRow(row);
    if (!scene)
        return;
    const CThumbDataPtr item = ItemOf(scene->GetName());
    if (!item)
        return;
    RefreshItem(*item, *scene);
    // A row without a scene, an item or a picture returns or falls through without touching the
    // control, so the picture shown before stays.
    if (item->m_bmpPicture.IsOk())
        m_pPicture->SetBitmap(item->m_bmpPicture);
}

void CThumbnailContentDlg::UpdateCompass(int row)
{
    const CScene* scene = SceneCheckList::SceneOfRow(row);
    const CThumbDataPtr item = scene ? ItemOf(scene->GetName()) : nullptr;
    if (!item)
        return;
    // ChangeValue sends no text event, so OnPanText does not answer a change made by the program.
    m_pNorthPan->ChangeValue(wxString::Format("%d", item->m_nPan));
    panoInteractiveCanvas* canvas = EnsureCanvas(*scene);
    // The canvases lie on top of each other in the same spot, so all are hidden before the wanted
    // one is shown. If the scene's image cannot be loaded, none is shown and TurnCanvas finds
    // nothing to turn.
    for (const auto& shown : m_canvases)
    {
        shown.second->Hide();
        shown.second->Refresh();
    }
    if (canvas)
    {
        canvas->Show();
        canvas->Refresh();
    }
    TurnCanvas(*scene, *item, item->m_nPan);
}

// Makes a scene's panorama on first need and returns the same one later. The result is null
// without a document or a usable image, and nothing is remembered then, so the next call tries
// again.
panoInteractiveCanvas* CThumbnailContentDlg::EnsureCanvas(const CScene& scene)
{
    if (panoInteractiveCanvas* canvas = GetCanvas(scene.GetName()))
        return canvas;
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc)
        return nullptr;
    wxImage image;
    doc->GetImage(scene.m_strImage, image, false);
    if (!image.IsOk())
        return nullptr;
    // The canvas is a child of the picture control and wxWidgets deletes it with its parent. The
    // map holds plain pointers and must not delete them.
    auto* canvas = new panoInteractiveCanvas(m_pPicture, wxID_ANY, wxPoint(0, 0),
                                             g_sizeViewForCompass, false, false, false, false);
    m_canvases[scene.GetName()] = canvas;
    canvas->createPanorama(&image, scene.m_nSceneType, false, 1.0, wxPoint(0, 0));
    return canvas;
}

// The pan is passed separately so that a number still being typed can be previewed before the item
// takes it. Tilt and field of view come from the item.
void CThumbnailContentDlg::TurnCanvas(const CScene& scene, const CThumbData& item, double pan)
{
    if (panoInteractiveCanvas* canvas = GetCanvas(scene.GetName()))
        canvas->SetPosition(pan, item.m_nTilt, item.m_nFov);
}

bool CThumbnailContentDlg::ReadPan(double& pan) const
{
    // The cast relies on the validator given to the field in CreateControls. The field exists in
    // compass mode only, so callers must make sure of that first.
    return static_cast<const wxNumberFieldValidator*>(m_pNorthPan->GetValidator())->Read(pan);
}

bool CThumbnailContentDlg::TakePan()
{
    double pan = 0.0;
    if (!ReadPan(pan))
        return false;
    const CScene* scene = SceneCheckList::SceneOfRow(m_nCurRow);
    // The fraction is cut off towards zero: 12.7 is stored as 12 and -12.7 as -12. A row without
    // an item stores nothing but still counts as success; false means the field could not be read.
    if (const CThumbDataPtr item = scene ? ItemOf(scene->GetName()) : nullptr)
        item->m_nPan = static_cast<int>(pan);
    return true;
}

bool CThumbnailContentDlg::TransferDataFromWindow()
{
    // OK has judged the pan's field: the current row takes what it holds.
    return wxDialog::TransferDataFromWindow() && (!m_pNorthPan || TakePan());
}

void CThumbnailContentDlg::OnPanText(wxCommandEvent&)
{
    // The preview follows each number typed; the row takes it when it is left or on OK.
    double pan = 0.0;
    const CScene* scene = SceneCheckList::SceneOfRow(m_nCurRow);
    const CThumbDataPtr item = scene ? ItemOf(scene->GetName()) : nullptr;
    // Text that cannot be read as a number leaves the panorama where it was.
    if (item && ReadPan(pan))
        TurnCanvas(*scene, *item, pan);
}

void CThumbnailContentDlg::OnSelected(wxListEvent& event)
{
    const int row = static_cast<int>(event.GetIndex());
    if (IsCompass())
    {
        // Also ends the event caused by restoring the old selection below. Say row 2 is current,
        // row 5 is clicked and the pan is refused: row 2 is selected again, and that event stops
        // here because m_nCurRow is still 2.
        if (row == m_nCurRow)
            return;
        // The row left takes its typed pan; a pan the field refuses keeps the row, told why.
        if (!m_pNorthPan->GetValidator()->Validate(this))
        {
            m_pList->SetItemState(m_nCurRow, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                  wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
            return;
        }
        // Must run before m_nCurRow moves on, because TakePan stores the pan in the item of the
        // current row.
        TakePan();
    }
    m_nCurRow = row;
    switch (m_nCode)
    {
    case CODE_COMBO_BOX:
    case CODE_LIST_BOX:
        ShowPreview(m_nCurRow);
        break;
    case CODE_COMPASS:
        UpdateCompass(m_nCurRow);
        break;
    default:
        // Quick selections restart the wait, so only the last row loads its picture.
        m_timer.StartOnce(kPreviewDelayMs);
        break;
    }
}

void CThumbnailContentDlg::OnTimerCreateScene(wxTimerEvent&)
{
    // Takes the row that is current when the timer fires, not the one that started it.
    ShowPreview(m_nCurRow);
}

void CThumbnailContentDlg::OnChecked(wxListEvent& event)
{
    // One ticked scene is enough for OK, which OnUnChecked turns off when none is left.
    FindWindow(wxID_OK)->Enable();
    const CScene* scene = SceneCheckList::SceneOfRow(event.GetIndex());
    if (!scene)
        return;
    SceneCheckList::AddName(m_arrSceneNames, scene->GetName());
    if (const CThumbDataPtr item = ItemOf(scene->GetName()))
        item->m_bChecked = true;
    // Select All is ticked when no item is left unchecked: with three items and one of them off,
    // the box stays clear.
    bool all = true;
    for (const CThumbDataPtr& item : m_dataSet)
        all = all && item->m_bChecked;
    // SetValue sends no event, so this does not set off OnSelectAll.
    m_pSelectAll->SetValue(all);
}

void CThumbnailContentDlg::OnUnChecked(wxListEvent& event)
{
    if (!SceneCheckList::AnyChecked(m_pList))
        FindWindow(wxID_OK)->Disable();
    const CScene* scene = SceneCheckList::SceneOfRow(event.GetIndex());
    if (!scene)
        return;
    SceneCheckList::RemoveName(m_arrSceneNames, scene->GetName());
    if (const CThumbDataPtr item = ItemOf(scene->GetName()))
        item->m_bChecked = false;
    // One row has just been cleared, so the answer is known without going through the items.
    m_pSelectAll->SetValue(false);
}

void CThumbnailContentDlg::OnSelectAll(wxCommandEvent&)
{
    FindWindow(wxID_OK)->Enable();
    if (!QuillmereDoc::GetCurrent())
        return;
    const bool checked = m_pSelectAll->GetValue();
    const std::vector<CScene*> scenes = SceneCheckList::Scenes();
    // Updates the list's ticks and the array of names; the flags of the items are set in the loop
    // below.
    SceneCheckList::SelectAll(m_pList, m_arrSceneNames, scenes, checked);
    if (IsCompass() && !scenes.empty())
        EnsureCanvas(*scenes.front());
    for (const CThumbDataPtr& item : m_dataSet)
    {
        // Outside compass mode an item also picks up its scene's name and path, and a picture if
        // it has none. An item with no matching scene changes its flag alone.
        if (!IsCompass())
            for (const CScene* scene : scenes)
                if (scene->GetName().IsSameAs(item->m_strName, false))
                {
                    RefreshItem(*item, *scene);
                    break;
                }
        item->m_bChecked = checked;
    }
}

void CThumbnailContentDlg::ShowFlag()
{
    // The radio buttons are created together, so testing one covers both. In compass mode neither
    // exists.
    if (!m_pShowAll)
        return;
    m_pShowAll->SetValue(m_bShowAll);
    m_pByMap->SetValue(!m_bShowAll);
}

void CThumbnailContentDlg::OnShowAll(wxCommandEvent&)
{
    m_bShowAll = true;
    ShowFlag();
}

void CThumbnailContentDlg::OnShowByMap(wxCommandEvent&)
{
    m_bShowAll = false;
    ShowFlag();
}

void CThumbnailContentDlg::OnSrcComboBox(wxCommandEvent& event)
{
    // Remembered so that ResetDialog can select the same entry again.
    m_nSourceIndex = event.GetSelection();
    FillList();
    wxLogMessage("Combobox item %ld selected", static_cast<long>(event.GetSelection()));
    wxLogMessage("Combobox GetValue(): %s", m_pCombSrcType->GetValue());
}

void CThumbnailContentDlg::OnSrcComboText(wxCommandEvent& event)
{
    // The event table is already active while the box is being constructed, and until its
    // constructor returns this pointer is null.
    if (!m_pCombSrcType)
        return;
    const wxString value = m_pCombSrcType->GetValue();
    // One handler serves typing and the Enter key, told apart by the event type. It writes to the
    // log and changes nothing in the dialog.
    if (event.GetEventType() == wxEVT_TEXT_ENTER)
        wxLogMessage("Combobox enter pressed (now '%s')", value);
    else
        wxLogMessage("Combobox text changed (now '%s')", value);
    wxASSERT_MSG(event.GetString() == value, "event and combobox values should be the same");
}
