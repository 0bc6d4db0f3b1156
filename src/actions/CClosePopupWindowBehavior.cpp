/*
 * Stores and publishes the closing of a popup window. Write and Export work from the same
 * inherited settings: Write turns them into a project element, Export into one player call.
 */
#include "actions/CClosePopupWindowBehavior.h"

#include <wx/intl.h>
#include <wx/log.h>

CClosePopupWindowBehavior::CClosePopupWindowBehavior()
    : CPopupWindowBehavior(wxTRANSLATE("Close Popupwindow"), wxTRANSLATE("Close Popup Window "))
{
}

std::unique_ptr<CBehavior> CClosePopupWindowBehavior::Clone() const
{
    return std::make_unique<CClosePopupWindowBehavior>(*this);
}

bool CClosePopupWindowBehavior::Write(wxXmlNode* parent)
{
    return WriteElement(parent, "ClosePopupWindowAction") != nullptr;
}

// The name is escaped so that a comma in it does not add an argument: "a,b" goes out as "a\,b".
// CallElement() replaces AddCall's default element name.
bool CClosePopupWindowBehavior::Export(wxXmlNode* parent, CPublishProgressDialog*, wxString,
                                       const wxString&, const wxString&, const wxSize&,
                                       SceneType)
{
    wxLogInfo("%s", Name);
    // Closing converts the fly-from cell whatever the effect.
    return AddCall(parent,
                   wxString::Format("closePopupWindow(%s,%d,%d,%d)", CallArg(Name),
                                    PopupwinActionEffect2Int(Effect), Duration,
                                    PlayerCell(FlyFrom)),
                   CallElement());
}
