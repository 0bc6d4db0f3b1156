#pragma once

#include <wx/string.h>
#include <wx/treebase.h>

class CWidget;

// A tree row's widget (not owned) and, for a row that edits one of the widget's
// texts, the untranslated key of that text; the widget's own row has no key.
class CHintItemData : public wxTreeItemData
{
public:
    explicit CHintItemData(CWidget* widget, const wxString& key = wxString());

    CWidget* GetWidget() const { return m_pWidget; }
    const wxString& GetKey() const { return m_strKey; }

private:
    CWidget* m_pWidget;
    wxString m_strKey;
};
