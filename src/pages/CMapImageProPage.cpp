#include "pages/CMapImageProPage.h"

#include "model/CMap.h"
#include "model/CMapSetModel.h"
#include "model/QuillmereDoc.h"
#include "model/Singleton.h"
#include "model/Subject.h"
#include "pages/CWidgetProPage.h"
#include "pages/xpm/MapImage32.xpm"
#include "panels/ProjectListSupport.h"

#include <wx/choice.h>
#include <wx/docview.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>
#include <wx/valtext.h>

#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(CMapImageProPage, wxPanel);

namespace
{
wxTextValidator DigitsValidator(wxString* buffer)
{
    wxTextValidator digits(wxFILTER_INCLUDE_CHAR_LIST, buffer);
    digits.SetCharIncludes("-0123456789");
    return digits;
}

CMap* FirstSelectedMap(const QuillmereDoc* doc)
{
    return doc && doc->m_pMapSetModel ? doc->m_pMapSetModel->GetSelectMap() : nullptr;
}
} // namespace

CMapImageProPage::CMapImageProPage()
{
    Singleton<LanguageSubject>::Get()->Attach(this);
    Singleton<QMSubject>::Get()->Attach(this);
}

CMapImageProPage::CMapImageProPage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                   const wxSize& size, long style)
    : CMapImageProPage()
{
    Create(parent, id, pos, size, style);
}

CMapImageProPage::~CMapImageProPage()
{
    Singleton<LanguageSubject>::Get()->Detach(this);
    Singleton<QMSubject>::Get()->Detach(this);
}

bool CMapImageProPage::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                              const wxSize& size, long style)
{
    wxPanel::Create(parent, id, pos, size, style, "panel");
    CreateControls();
    GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void CMapImageProPage::CreateControls()
{
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    SetSizer(top);
    const int center = wxALIGN_CENTER_VERTICAL | wxALL;

    auto* left = new wxBoxSizer(wxVERTICAL);
    top->Add(left, 0, wxALL, 5);
    auto* identity = new wxBoxSizer(wxHORIZONTAL);
    left->Add(identity, 0, wxALL, 5);
    identity->Add(new wxStaticBitmap(this, wxID_STATIC, wxBitmap(MapImage32_xpm),
                                     wxDefaultPosition, wxSize(34, 34), wxBORDER_SUNKEN),
                  0, center, 2);
    auto* nameColumn = new wxBoxSizer(wxVERTICAL);
    identity->Add(nameColumn, 0, center, 2);
    nameColumn->Add(new wxStaticText(this, wxID_STATIC, _("Map Name:")), 0, wxBOTTOM, 2);
    wxTextValidator nameValidator(wxFILTER_EXCLUDE_CHAR_LIST, &m_strName);
    nameValidator.SetCharExcludes(CWidgetProPage::RefusedNameChars());
    m_pNameField = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                  wxDefaultSize, wxBORDER_SUNKEN, nameValidator);
    nameColumn->Add(m_pNameField, 0, wxEXPAND);
    left->Add(new wxStaticLine(this, wxID_STATIC, wxDefaultPosition, wxSize(120, -1),
                               wxLI_HORIZONTAL),
              0, wxEXPAND | wxALL, 5);
    auto* sizeGrid = new wxFlexGridSizer(2, 2, 2, 2);
    left->Add(sizeGrid, 0, wxALL, 5);
    sizeGrid->Add(new wxStaticText(this, wxID_STATIC, "W:"), 0, center, 2);
    m_pWidthField = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                   wxSize(48, -1), 0, DigitsValidator(&m_strWidth));
    sizeGrid->Add(m_pWidthField, 0, center, 2);
    sizeGrid->Add(new wxStaticText(this, wxID_STATIC, "H:"), 0, center, 2);
    m_pHeightField = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                    wxSize(48, -1), 0, DigitsValidator(&m_strHeight));
    sizeGrid->Add(m_pHeightField, 0, center, 2);
    m_pWidthField->Disable();
    m_pHeightField->Disable();

    top->Add(new wxStaticLine(this, wxID_STATIC, wxDefaultPosition, wxSize(4, -1),
                              wxLI_VERTICAL),
             0, wxEXPAND | wxTOP | wxBOTTOM, 5);

    auto* right = new wxBoxSizer(wxVERTICAL);
    top->Add(right, 1, wxALL, 3);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    right->Add(row, 0, wxBOTTOM, 24);
    row->Add(new wxStaticText(this, wxID_STATIC, _("Transition Effect:")), 0, center, 5);
    const wxString effects[] = {_("None"), _("Fade In & Fade Out"), _("Blinds"), _("Zoom in")};
    m_pTransitionChoice = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 4,
                                       effects, 0, wxGenericValidator(&m_nTransition));
    m_pTransitionChoice->SetSelection(1);
    row->Add(m_pTransitionChoice, 0, center, 5);
    row->Add(new wxStaticText(this, wxID_STATIC, _("Transition Duration:")), 0, center, 5);
    m_pDurationField = new wxTextCtrl(this, wxID_ANY, "2", wxDefaultPosition, wxSize(45, -1), 0,
                                      DigitsValidator(&m_strDuration));
    row->Add(m_pDurationField, 0, center, 5);
    row->Add(new wxStaticText(this, wxID_STATIC, "s"), 0, center, 5);
    right->Add(new wxStaticLine(this, wxID_STATIC), 0, wxEXPAND | wxALL, 5);

    m_pNameField->Bind(wxEVT_KILL_FOCUS, &CMapImageProPage::OnKillFocusEditName, this);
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
    m_pNameField->Enable(doc->m_pMapSetModel->GetSelection().size() == 1);
    m_strName = map->GetName();
    m_strWidth = wxString::Format("%d", map->m_nWidth);
    m_strHeight = wxString::Format("%d", map->m_nHeight);
    m_nTransition = map->m_nTransition;
    m_strDuration = wxString::Format("%d", map->m_nTransitionTimer);
    TransferDataToWindow();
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

void CMapImageProPage::RevertName(const CMap& map)
{
    m_pNameField->ChangeValue(map.GetName());
    m_pNameField->SetFocus();
    m_pNameField->SetInsertionPointEnd();
}

void CMapImageProPage::OnKillFocusEditName(wxFocusEvent& event)
{
    event.Skip();
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    CMap* map = FirstSelectedMap(doc);
    if (!map)
        return;
    const wxString name = m_pNameField->GetValue();
    if (name.empty())
        wxMessageBox(_("You must type a name."), _("Lumidrax Quillmere"),
                     wxOK | wxICON_INFORMATION, nullptr);
    else if (doc->GlobalHaveSpecifyName(name, map))
        ProjectListSupport::ShowNameTaken(nullptr, name);
    else
    {
        // A refused character is reported by the field's own check.
        if (!m_pNameField->GetValidator()->Validate(this))
            return;
        doc->GlobalReName(map->GetName(), name, nullptr);
        Validate();
        return;
    }
    RevertName(*map);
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
