#pragma once

#include "actions/CBehavior.h"

// An action with no parameter besides Index: a fixed project element and a fixed player
// call. An empty element is neither read nor written, an empty call not published.
class CParameterlessBehavior : public CBehavior
{
public:
    QM_DECLARE_OBJECT_OVERRIDES();

protected:
    // The texts come translated; element and call are the file's and the player's own.
    CParameterlessBehavior(const wxString& category, const wxString& name,
                           const wxString& description, const char* element, const char* call);
    CParameterlessBehavior(const CParameterlessBehavior& other) = default;

private:
    const char* m_pszElement;
    const char* m_pszCall;
};
