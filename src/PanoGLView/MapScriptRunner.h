#pragma once

#include <wx/string.h>

// Runs one statement in the online-map page and gives back its string result. The web
// view's form runs it for real; tests put a recording one in its place.
class MapScriptRunner
{
public:
    virtual ~MapScriptRunner() = default;
    // False when the statement failed in the page.
    virtual bool Run(const wxString& statement, wxString& answer) = 0;
};
