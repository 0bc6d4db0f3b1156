/*
 * Turns on the toolkit's own check boxes in a list control and wraps access to them with a check
 * of the row index.
 */
#include "wxWidgetsEx/wxCheckedListCtrl.h"

wxIMPLEMENT_DYNAMIC_CLASS(wxCheckedListCtrl, wxListCtrl);

wxCheckedListCtrl::wxCheckedListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                     const wxSize& size, long style,
                                     const wxValidator& validator, const wxString& name)
{
    Create(parent, id, pos, size, style, validator, name);
}

bool wxCheckedListCtrl::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                               const wxSize& size, long style, const wxValidator& validator,
                               const wxString& name)
{
    if (!wxListCtrl::Create(parent, id, pos, size, style, validator, name))
        return false;
    // The native control must exist before its check boxes can be enabled.
    EnableCheckBoxes(true);
    return true;
}

void wxCheckedListCtrl::Check(long item, bool checked)
{
    // A row already in the wanted state is skipped, so it causes no repeated check event; a bad
    // index is ignored.
    if (item >= 0 && item < GetItemCount() && IsItemChecked(item) != checked)
        CheckItem(item, checked);
}

bool wxCheckedListCtrl::IsChecked(long item) const
{
    return item >= 0 && item < GetItemCount() && IsItemChecked(item);
}
