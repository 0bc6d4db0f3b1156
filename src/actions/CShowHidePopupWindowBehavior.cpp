/*
 * Stores and publishes the action that toggles a popup window. Export takes the window's anchor
 * and size from the open project, computes its place in the main window and appends these to the
 * call the base started; a hover action gets one more argument than a click.
 */
#include "actions/CShowHidePopupWindowBehavior.h"

#include "model/CWidget.h"

#include <wx/intl.h>

CShowHidePopupWindowBehavior::CShowHidePopupWindowBehavior()
    : CPopupWindowBehavior(wxTRANSLATE("Show/Hide Popupwindow"),
                           wxTRANSLATE("Show/Hide Popup Window "))
{
}

std::unique_ptr<CBehavior> CShowHidePopupWindowBehavior::Clone() const
{
    return std::make_unique<CShowHidePopupWindowBehavior>(*this);
}

std::vector<CBehavior::Field> CShowHidePopupWindowBehavior::Fields()
{
    // The shared popup fields come first, then the three that this kind adds.
    std::vector<Field> fields = CPopupWindowBehavior::Fields();
    fields.emplace_back("IsPosition", IsPosition);
    fields.emplace_back("Position", Position);
    fields.emplace_back("HideMouseLeave", HideMouseLeave);
    return fields;
}

bool CShowHidePopupWindowBehavior::Write(wxXmlNode* parent)
{
    return WriteElement(parent, "ShowHidePopupWindowAction") != nullptr;
}

bool CShowHidePopupWindowBehavior::Export(wxXmlNode* parent, CPublishProgressDialog*, wxString,
                                          const wxString&, const wxString&, const wxSize&,
                                          SceneType)
{
    wxRect window;
    int cell = 0;
    wxSize mainSize;
    if (!FindWindow(window, cell, mainSize))
        cell = Position;
    const wxRect placed = wxAnchor(cell, mainSize, window);
    // CallStart ends in a comma, so the cell follows directly; the parenthesis stays open for the
    // branch below.
    wxString call = CallStart("showHidePopupWindow") +
                    wxString::Format("%d,%d,%d,%d,%d", cell, placed.x, placed.y, window.width,
                                     window.height);
    const wxString element = CallElement();
    // HideMouseLeave is published only for hover: the call then ends in ",true)" or ",false)",
    // while a click closes after the height.
    if (element == "action")
        call += ")";
    else
        call += HideMouseLeave ? ",true)" : ",false)";
    return AddCall(parent, call, element);
}
