#pragma once

#include <wx/listctrl.h>

// A report list whose rows carry a check box. Clicking a box, or Check(), sends the
// toolkit's wxEVT_LIST_ITEM_CHECKED / wxEVT_LIST_ITEM_UNCHECKED with the row index.
class wxCheckedListCtrl : public wxListCtrl
{
public:
    wxCheckedListCtrl() = default;
    wxCheckedListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize, long style = wxLC_REPORT,
                      const wxValidator& validator = wxDefaultValidator,
                      const wxString& name = wxT("listCtrl"));

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                long style, const wxValidator& validator, const wxString& name);

    void Check(long item, bool checked);
    bool IsChecked(long item) const;

    wxDECLARE_DYNAMIC_CLASS(wxCheckedListCtrl);
};
