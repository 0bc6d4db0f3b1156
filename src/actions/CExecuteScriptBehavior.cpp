/*
 * Stores a script as one text key and publishes it inside an executeScript call.
 */
#include "actions/CExecuteScriptBehavior.h"

#include <wx/intl.h>

CExecuteScriptBehavior::CExecuteScriptBehavior()
{
    Category = _("Misc");
    ActionName = _("Execute script");
    Description = _("Execute javascript");
}

std::unique_ptr<CBehavior> CExecuteScriptBehavior::Clone() const
{
    return std::make_unique<CExecuteScriptBehavior>(*this);
}

std::vector<CBehavior::Field> CExecuteScriptBehavior::Fields()
{
    return {{"Index", Index}, {"Script", Script}};
}

bool CExecuteScriptBehavior::Write(wxXmlNode* parent)
{
    return WriteElement(parent, "ExecuteScriptAction") != nullptr;
}

bool CExecuteScriptBehavior::Export(wxXmlNode* parent, CPublishProgressDialog*, wxString,
                                    const wxString&, const wxString&, const wxSize&, SceneType)
{
    // CallArg is not applied, so "alert(1,2)" is published as "executeScript(alert(1,2))" with its
    // comma and brackets intact.
    return AddCall(parent, "executeScript(" + Script + ")");
}
