#pragma once

#include <wx/bitmap.h>
#include <wx/dialog.h>

class wxChoice;
class wxTextCtrl;

// Asks for the name, the library category and the description under which the open
// project's skin is saved as a template. Ends with wxID_SAVE once the entries are valid.
class CExportSkinDlg : public wxDialog
{
public:
    CExportSkinDlg(wxWindow* parent, int id, const wxString& caption,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   long style = wxCAPTION | wxCLOSE_BOX | wxTAB_TRAVERSAL);

    wxString GetName() const override { return m_strName; }
    wxString GetDir() const { return m_strDir; }
    wxString GetDescription() const { return m_strDescription; }
    void SetPreview(const wxBitmap& preview) { m_bmpPreview = preview; }
    const wxBitmap& GetPreview() const { return m_bmpPreview; }

    wxTextCtrl* m_pNameCtrl = nullptr;
    wxChoice* m_pCategoryCtrl = nullptr;
    wxTextCtrl* m_pDescriptionCtrl = nullptr;

private:
    void OnSave(wxCommandEvent& event);

    wxString m_strName;
    wxString m_strDir;
    wxString m_strDescription;
    wxBitmap m_bmpPreview;
};
