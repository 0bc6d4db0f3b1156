/*
 * Stores and publishes the action that opens a popup window. Export looks the window up in the
 * open project, lets the base start the call with name, effect and duration, then appends a cell
 * with an x,y pair chosen by IsPosition, and last the window's size.
 */
#include "actions/COpenPopupWindowBehavior.h"

#include "model/CWidget.h"

#include <wx/intl.h>

COpenPopupWindowBehavior::COpenPopupWindowBehavior()
    : CPopupWindowBehavior(wxTRANSLATE("Open Popupwindow"), wxTRANSLATE("Open Popup Window "))
{
}

std::unique_ptr<CBehavior> COpenPopupWindowBehavior::Clone() const
{
    return std::make_unique<COpenPopupWindowBehavior>(*this);
}

std::vector<CBehavior::Field> COpenPopupWindowBehavior::Fields()
{
    // The shared popup fields come first, then the placement pair that only this kind adds.
    std::vector<Field> fields = CPopupWindowBehavior::Fields();
    fields.emplace_back("IsPosition", IsPosition);
    fields.emplace_back("Position", Position);
    return fields;
}

bool COpenPopupWindowBehavior::Write(wxXmlNode* parent)
{
    return WriteElement(parent, "OpenPopupWindowAction") != nullptr;
}

bool COpenPopupWindowBehavior::Export(wxXmlNode* parent, CPublishProgressDialog*, wxString,
                                      const wxString&, const wxString&, const wxSize&,
                                      SceneType)
{
    wxRect window;
    int anchor = 0;
    wxSize mainSize;
    FindWindow(window, anchor, mainSize);
    wxString call = CallStart("openPopupWindow");
    if (IsPosition == 0)
    {
        // FindWindow has already converted the anchor to the player's numbering, so it goes out
        // unchanged.
        const wxRect placed = wxAnchor(anchor, mainSize, window);
        call += wxString::Format("%d,%d,%d,", anchor, placed.x, placed.y);
    }
    else if (IsPosition == 1)
    {
        const int cell = PlayerCell(Position);
        // The offset pulls the window back by half its size per column and row: for 300x200, cell
        // 4 gives -150,-100 and cell 8 gives -300,-200.
        call += wxString::Format("%d,%d,%d,", cell, -(cell % 3) * window.width / 2,
                                 -(cell / 3) * window.height / 2);
    }
    else if (IsPosition == 2)
        call += "9,0,0,";
    call += wxString::Format("%d,%d)", window.width, window.height);
    return AddCall(parent, call, CallElement());
}
