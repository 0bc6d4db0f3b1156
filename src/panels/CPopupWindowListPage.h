#pragma once

#include <wx/panel.h>

class CPopupWindowModel;
class wxListBox;

// The popup-window page of the resource lists. So far it lists the windows that other
// parts of the editor create and add to it.
class CPopupWindowListPage : public wxPanel
{
public:
    CPopupWindowListPage(wxWindow* parent, wxWindowID id = wxID_ANY,
                         const wxPoint& pos = wxDefaultPosition,
                         const wxSize& size = wxDefaultSize,
                         long style = wxTAB_TRAVERSAL | wxNO_BORDER);

    // Appends a row for a window created elsewhere and selects it.
    void AddPopupWindow(CPopupWindowModel* window);

    wxListBox* GetList() const { return m_pList; }

private:
    wxListBox* m_pList = nullptr;
};
