#pragma once

#include "pages/CObjectProPage.h"

class wxChoice;

// The property page of the selected map or maps: the name of one map, its size, and the
// transition into every selected map. Edits are written straight into the maps, without
// undo.
class CMapImageProPage : public CObjectProPage
{
public:
    CMapImageProPage() = default;
    CMapImageProPage(wxWindow* parent, wxWindowID id = wxID_ANY,
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                     long style = wxTAB_TRAVERSAL | wxNO_BORDER);

    // Reloads the page from the first selected map while it is shown.
    void OnUpdate(Event_Type event) override;
    // Writes the page into the selected maps; false when a field or the document refuses.
    bool Validate() override;

    wxChoice* GetTransitionChoice() const { return m_pTransitionChoice; }
    wxTextCtrl* GetDurationField() const { return m_pDurationField; }

private:
    void CreateControls() override;

    void OnKillFocusEditName(wxFocusEvent& event);
    void OnChoice(wxCommandEvent& event);
    void OnKillFocus(wxFocusEvent& event);

    int m_nTransition = 1;
    wxString m_strDuration;

    wxChoice* m_pTransitionChoice = nullptr;
    wxTextCtrl* m_pDurationField = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CMapImageProPage);
};
