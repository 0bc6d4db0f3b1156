/*
 * Lays out one check box per action type in five category groups and turns each click into an add
 * or a delete on the actions page of the parent. The dialog keeps no list of actions itself:
 * ShowModal asks the page which ones exist and sets the boxes from the answer. Box ids, positions
 * in m_arrCheckBoxes and action types run in step, so one is turned into another by adding or
 * subtracting ID_FIRST_CHECK.
 */
#include "actions/CActionAddDlg.h"

#include "actions/CBaseActionPage.h"
#include "editor/ActionTypeText.h"
#include "pages/CBasePropertyPage.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/log.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

wxIMPLEMENT_DYNAMIC_CLASS(CActionAddDlg, wxDialog);

namespace
{
// The first type of each category, and the end.
const int kGroupStart[] = {0, 11, 12, 18, 25, ACTION_TYPE_COUNT};
// Whether checking a box of the category clears the others of it; "Misc" kinds coexist.
const bool kExclusive[] = {true, true, false, true, true};
} // namespace

CActionAddDlg::CActionAddDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                             const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool CActionAddDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                           const wxPoint& pos, const wxSize& size, long style)
{
    // Keeps command events of the boxes from travelling on past the dialog to the parent's
    // handlers.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style, "dialog");
    CreateControls();
    return true;
}

void CActionAddDlg::CreateControls()
{
    SetSize(410, 690);
    auto* area = new wxScrolledWindow(this, ID_SCROLLED, wxDefaultPosition, wxSize(400, 670),
                                      wxVSCROLL | wxSUNKEN_BORDER | wxALWAYS_SHOW_SB, "panel");
    area->SetScrollbars(20, 20, 50, 50, 0, 0);
    auto* top = new wxBoxSizer(wxVERTICAL);
    area->SetSizer(top);

    std::vector<wxStaticBoxSizer*> groups;
    for (int group = 0; group < 5; ++group)
    {
        auto* box = new wxStaticBox(area, wxID_ANY,
                                    GetTypeFromMainType(static_cast<MainType>(group)),
                                    wxDefaultPosition, wxSize(250, -1), 0, "groupBox");
        groups.push_back(new wxStaticBoxSizer(box, wxVERTICAL));
        top->Add(groups.back(), 0, wxALL, 5);
    }
    // The loop order matters: pushing the boxes by ascending type makes the vector index equal the
    // type. Type 12, for example, gets id 10112 and sits at index 12.
    for (int type = 0; type < ACTION_TYPE_COUNT; ++type)
    {
        auto* check = new wxCheckBox(area, ID_FIRST_CHECK + type, _("Checkbox"),
                                     wxDefaultPosition, wxSize(350, -1), 0,
                                     wxDefaultValidator, "check");
        check->SetLabel(ActionTypeToString(type));
        check->SetValue(false);
        check->Bind(wxEVT_CHECKBOX, &CActionAddDlg::OnCheckBox, this);
        groups[MainTypeOfAction(type)]->Add(check, 0, wxALL, 5);
        m_arrCheckBoxes.push_back(check);
    }
    // Takes the scrollable size from the sizer, so it has to come after the last box is added.
    area->FitInside();

    // The dialog is closed with the window's close control; the button stays hidden.
    auto* close = new wxButton(this, wxID_ANY, "Close", wxPoint(410, 10), wxSize(-1, 50), 0,
                               wxDefaultValidator, "button");
    close->Bind(wxEVT_BUTTON, &CActionAddDlg::OnOK, this);
    close->Hide();
}

// The page is looked up again at each use. With a parent of another class the result is null;
// ShowModal then leaves the boxes as they are and OnCheckBox changes no action.
CBaseActionPage* CActionAddDlg::ActionPage() const
{
    const auto* host = dynamic_cast<const CBasePropertyPage*>(GetParent());
    return host ? host->m_pActionPage : nullptr;
}

int CActionAddDlg::ShowModal()
{
    if (CBaseActionPage* page = ActionPage())
    {
        for (int type = 0; type < ACTION_TYPE_COUNT; ++type)
        {
            const wxString category = GetTypeFromMainType(MainTypeOfAction(type));
            // The search compares display names, so the text of ActionTypeToString is the right
            // key for map actions too.
            m_arrCheckBoxes[type]->SetValue(
                page->SearchForExist(category, ActionTypeToString(type)) != nullptr);
        }
    }
    return wxDialog::ShowModal();
}

void CActionAddDlg::UpdateCheck(int checked, int first, int last)
{
    for (int i = first; i <= last; ++i)
        m_arrCheckBoxes[i]->SetValue(i == checked);
}

void CActionAddDlg::OnCheckBox(wxCommandEvent& event)
{
    wxLogMessage("CActionAddDlg::OnCheckBox in\n");
    const bool checked = event.IsChecked();
    const int type = event.GetId() - ID_FIRST_CHECK;
    if (type < 0 || type >= ACTION_TYPE_COUNT)
        return;
    const MainType group = MainTypeOfAction(type);
    // The end of a category is one below the start of the next. A box in group 3 clears the others
    // from 18 to 24. This changes boxes only, not the widget's actions.
    if (checked && kExclusive[group])
        UpdateCheck(type, kGroupStart[group], kGroupStart[group + 1] - 1);
    const wxString category = GetTypeFromMainType(group);
    const wxString name = ActionTypeToString(type);
    CBaseActionPage* page = ActionPage();
    if (!page)
        return;
    wxLogMessage("CActionAddDlg::OnCheckBox 1\n");
    if (checked)
    {
        // When the page adds nothing, the tick is taken back so that the box does not claim an
        // action.
        if (!page->AddItemByType(category, name, this))
            m_arrCheckBoxes[type]->SetValue(false);
    }
    else
        page->DelAction(category, name, nullptr);
    wxLogMessage("CActionAddDlg::OnCheckBox 2\n");
}

void CActionAddDlg::OnOK(wxCommandEvent&)
{
    EndModal(wxID_OK);
}
