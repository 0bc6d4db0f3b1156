#pragma once

#include "model/Observer.h"

#include <wx/panel.h>

class CMap;
class wxChoice;
class wxTextCtrl;

// The property page of the selected map or maps: the name of one map, its size, and the
// transition into every selected map. Edits are written straight into the maps, without
// undo.
class CMapImageProPage : public wxPanel, public Observer
{
public:
    CMapImageProPage();
    CMapImageProPage(wxWindow* parent, wxWindowID id = wxID_ANY,
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                     long style = wxTAB_TRAVERSAL | wxNO_BORDER);
    ~CMapImageProPage() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                long style);

    void DynamicLang() override {}
    // Reloads the page from the first selected map while it is shown.
    void OnUpdate(Event_Type event) override;
    // Writes the page into the selected maps; false when a field or the document refuses.
    bool Validate() override;

    wxTextCtrl* GetNameField() const { return m_pNameField; }
    wxTextCtrl* GetWidthField() const { return m_pWidthField; }
    wxTextCtrl* GetHeightField() const { return m_pHeightField; }
    wxChoice* GetTransitionChoice() const { return m_pTransitionChoice; }
    wxTextCtrl* GetDurationField() const { return m_pDurationField; }

private:
    void CreateControls();
    void RevertName(const CMap& map);

    void OnKillFocusEditName(wxFocusEvent& event);
    void OnChoice(wxCommandEvent& event);
    void OnKillFocus(wxFocusEvent& event);

    wxString m_strName;
    wxString m_strWidth;
    wxString m_strHeight;
    int m_nTransition = 1;
    wxString m_strDuration;

    wxTextCtrl* m_pNameField = nullptr;
    wxTextCtrl* m_pWidthField = nullptr;
    wxTextCtrl* m_pHeightField = nullptr;
    wxChoice* m_pTransitionChoice = nullptr;
    wxTextCtrl* m_pDurationField = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CMapImageProPage);
};
