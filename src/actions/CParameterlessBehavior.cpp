/*
 * Carries out reading, writing and publishing for actions that are fully described by two fixed
 * strings. An empty string turns its step into a successful no-op, provided the node passed in is
 * not null.
 */
#include "actions/CParameterlessBehavior.h"

// Only the pointers are kept, and clones copy them, so both strings must outlive every copy, as
// literals do. Pass "" rather than null, because the first character is read unconditionally.
CParameterlessBehavior::CParameterlessBehavior(const wxString& category, const wxString& name,
                                               const wxString& description,
                                               const char* element, const char* call)
    : m_pszElement(element), m_pszCall(call)
{
    Category = category;
    ActionName = name;
    Description = description;
}

bool CParameterlessBehavior::Read(const wxXmlNode* element)
{
    return *m_pszElement ? CBehavior::Read(element) : element != nullptr;
}

bool CParameterlessBehavior::Write(wxXmlNode* parent)
{
    if (!parent)
        return false;
    if (*m_pszElement)
        WriteElement(parent, m_pszElement);
    return true;
}

bool CParameterlessBehavior::Export(wxXmlNode* parent, CPublishProgressDialog*, wxString,
                                    const wxString&, const wxString&, const wxSize&, SceneType)
{
    if (!*m_pszCall)
        return parent != nullptr;
    return AddCall(parent, m_pszCall);
}
