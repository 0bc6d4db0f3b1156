#include "panels/CPopupWindowListPage.h"

#include "model/CPopupWindowModel.h"

#include <wx/listbox.h>
#include <wx/sizer.h>

CPopupWindowListPage::CPopupWindowListPage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                           const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    m_pList = new wxListBox(this, wxID_ANY);
    top->Add(m_pList, 1, wxEXPAND | wxLEFT | wxRIGHT, 5);
}

void CPopupWindowListPage::AddPopupWindow(CPopupWindowModel* window)
{
    m_pList->SetSelection(m_pList->Append(window->GetName()));
}
