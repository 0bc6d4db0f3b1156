/*
 * Shows and edits the name, transition effect and transition duration of the selected maps.
 * OnUpdate fills the form from the first selected map; Validate writes the effect and duration
 * into every selected map, and the name only when exactly one is selected. The maps are written
 * directly, after which the project is marked as modified and EVENT_MAP_CHANGED is sent. The name
 * has a focus handler of its own, because references to it must be renamed before the map is.
 */
#include "pages/CMapImageProPage.h"

#include "model/CMap.h"
#include "model/CMapSetModel.h"
#include "model/QuillmereDoc.h"
#include "model/Singleton.h"
#include "model/Subject.h"
#include "pages/CWidgetProPage.h"
#include "pages/xpm/MapImage32.xpm"
#include "wxWidgetsEx/FieldWidth.h"
#include "wxWidgetsEx/wxNumberFieldValidator.h"

#include <wx/choice.h>
#include <wx/docview.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(CMapImageProPage, wxPanel);

namespace
{
// Gives null without a project or a map set; callers test the result before use.
CMap* FirstSelectedMap(const QuillmereDoc* doc)
{
    return doc && doc->m_pMapSetModel ? doc->m_pMapSetModel->GetSelectMap() : nullptr;
}
} // namespace

CMapImageProPage::CMapImageProPage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                   const wxSize& size, long style)
{
    Create(parent, id, pos, size, style);
}

void CMapImageProPage::CreateControls()
{
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    SetSizer(top);
    const int center = wxALIGN_CENTER_VERTICAL | wxALL;

    CreateIdentityColumn(top, wxBitmap(MapImage32_xpm), _("Map Name:"),
                         CWidgetProPage::RefusedNameChars());
    top->Add(new wxStaticLine(this, wxID_STATIC, wxDefaultPosition, wxSize(4, -1),
                              wxLI_VERTICAL),
             0, wxEXPAND | wxTOP | wxBOTTOM, 5);

    auto* right = new wxBoxSizer(wxVERTICAL);
    top->Add(right, 1, wxALL, 3);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    right->Add(row, 0, wxBOTTOM, 24);
    row->Add(new wxStaticText(this, wxID_STATIC, _("Transition Effect:")), 0, center, 5);
    // The position in this list is the value kept in a map's m_nTransition, so Zoom in is stored
    // as 3 and changing the order would change what stored maps mean. Position 0, None, is what
    // OnUpdate and OnChoice test for.
    const wxString effects[] = {_("None"), _("Fade In & Fade Out"), _("Blinds"), _("Zoom in")};
    m_pTransitionChoice = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 4,
                                       effects, 0, wxGenericValidator(&m_nTransition));
    // This and the 2 in the duration field stand only until the first load.
    m_pTransitionChoice->SetSelection(1);
    row->Add(m_pTransitionChoice, 0, center, 5);
    row->Add(new wxStaticText(this, wxID_STATIC, _("Transition Duration:")), 0, center, 5);
    m_pDurationField = new wxTextCtrl(this, wxID_ANY, "2", wxDefaultPosition, wxSize(45, -1), 0,
                                      WholeNumber(&m_strDuration));
    FieldWidth::ShowWhole(m_pDurationField, {FieldWidth::kWidestWhole});
    row->Add(m_pDurationField, 0, center, 5);
    row->Add(new wxStaticText(this, wxID_STATIC, "s"), 0, center, 5);
    right->Add(new wxStaticLine(this, wxID_STATIC), 0, wxEXPAND | wxALL, 5);

    GetNameField()->Bind(wxEVT_KILL_FOCUS, &CMapImageProPage::OnKillFocusEditName, this);
    m_pTransitionChoice->Bind(wxEVT_CHOICE, &CMapImageProPage::OnChoice, this);
    m_pDurationField->Bind(wxEVT_KILL_FOCUS, &CMapImageProPage::OnKillFocus, this);
}

void CMapImageProPage::OnUpdate(Event_Type event)
{
    if (!IsShown())
        return;
    if (event != EVENT_MAP_EDITING && event != EVENT_MAP_SELECTED && event != EVENT_MAP_CHANGED)
        return;
    const QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    const CMap* map = FirstSelectedMap(doc);
    if (!map)
        return;
    // With several maps selected the form shows the first one's name, which Validate would not
    // write.
    GetNameField()->Enable(doc->m_pMapSetModel->GetSelection().size() == 1);
    m_strName = map->GetName();
    m_strWidth = wxString::Format("%d", map->m_nWidth);
    m_strHeight = wxString::Format("%d", map->m_nHeight);
    m_nTransition = map->m_nTransition;
    m_strDuration = wxString::Format("%d", map->m_nTransitionTimer);
    TransferDataToWindow();
    // Read from the choice after the transfer, so it reflects the map just loaded: without an
    // effect there is no duration to edit.
    m_pDurationField->Enable(m_pTransitionChoice->GetSelection() != 0);
}

bool CMapImageProPage::Validate()
{
    if (!wxPanel::Validate() || !TransferDataFromWindow())
        return false;
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    const wxDocManager* manager = wxDocManager::GetDocumentManager();
    if (!doc || !manager || !manager->GetCurrentView())
        return false;
    const CMapArray& selected = doc->m_pMapSetModel->GetSelection();
    // The loop runs on a copy of the pointers, since selected refers to the model's own selection.
    // With three maps selected, all three receive the same effect and duration and keep their own
    // names.
    const std::vector<CMap*> maps(selected.begin(), selected.end());
    const int duration = CWidgetProPage::ParseLeadingInt(m_strDuration);
    for (CMap* map : maps)
    {
        if (maps.size() == 1)
            map->SetMapName(m_strName);
        map->m_nTransition = m_nTransition;
        map->m_nTransitionTimer = duration;
    }
    doc->Modify(true);
    Singleton<QMSubject>::Get()->Notify(this, EVENT_MAP_CHANGED);
    return true;
}

// GlobalReName is given both names, so it runs while the map still holds the old one; Validate
// then stores the new one. A name that AcceptTypedName turns down ends the method before either
// step.
void CMapImageProPage::OnKillFocusEditName(wxFocusEvent& event)
{
    event.Skip();
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    CMap* map = FirstSelectedMap(doc);
    if (!map || !AcceptTypedName(*doc, *map))
        return;
    // References follow the name before the map takes it.
    doc->GlobalReName(map->GetName(), GetNameField()->GetValue(), nullptr);
    Validate();
}

void CMapImageProPage::OnChoice(wxCommandEvent&)
{
    m_pDurationField->Enable(m_pTransitionChoice->GetSelection() != 0);
    Validate();
}

void CMapImageProPage::OnKillFocus(wxFocusEvent& event)
{
    event.Skip();
    Validate();
}
