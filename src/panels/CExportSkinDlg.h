#pragma once

#include <wx/bitmap.h>
#include <wx/dialog.h>

class wxCustomButton;
class wxStaticPicture;

// Asks for the name, the library category and the description under which the open
// project's windows are saved as a skin, with a preview of the main window. Ends with
// wxID_SAVE once the name is usable and free in the category; writes nothing itself.
class CExportSkinDlg : public wxDialog
{
public:
    CExportSkinDlg();
    CExportSkinDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   long style = wxCAPTION | wxTAB_TRAVERSAL | wxCLOSE_BOX);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);
    void Init();
    void CreateControls();

    // The entered skin name.
    wxString GetName() const override { return m_name; }
    void InitDialog() override;

    wxCustomButton* GetCategoryButton() const { return m_categoryButton; }

    wxString m_name;
    wxString m_categoryName;
    wxString m_categoryPath;
    wxString m_description;
    wxBitmap m_preview;
    wxStaticPicture* m_previewCtrl = nullptr;

private:
    void OnSave(wxCommandEvent& event);
    void OnCusBtnSetCategory(wxCommandEvent& event);

    wxCustomButton* m_categoryButton = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CExportSkinDlg);
    wxDECLARE_EVENT_TABLE();
};
