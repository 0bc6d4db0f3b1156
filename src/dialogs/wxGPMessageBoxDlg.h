#pragma once

#include <wx/dialog.h>

class wxStaticText;

// One-button message dialog shown in place of the native message box while the online
// map is edited.
class wxGPMessageBoxDlg : public wxDialog
{
public:
    enum
    {
        ID_DIALOG = 10000,
        ID_BUTTON = 10001
    };

    wxGPMessageBoxDlg() = default;
    wxGPMessageBoxDlg(wxString message, wxWindow* parent, wxWindowID id = ID_DIALOG,
                      const wxString& caption = _("Lumidrax Quillmere"),
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                      long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER |
                                   wxSTAY_ON_TOP | wxTAB_TRAVERSAL);

    bool Create(wxString message, wxWindow* parent, wxWindowID id, const wxString& caption,
                const wxPoint& pos, const wxSize& size, long style);

    static bool ShowToolTips() { return true; }
    wxBitmap GetBitmapResource(const wxString& name);
    wxIcon GetIconResource(const wxString& name);

    wxStaticText* GetMessageText() const { return m_pMessage; }

private:
    void CreateControls(const wxString& message);
    void OnButtonClick(wxCommandEvent& event);

    wxStaticText* m_pMessage = nullptr;

    wxDECLARE_DYNAMIC_CLASS(wxGPMessageBoxDlg);
    wxDECLARE_EVENT_TABLE();
};

// The message box of the property pages, hint dialogs and actions page: the native one,
// or the dialog above (captioned with the product title) during online-map editing.
int wxGPMessageBox(const wxString& message, const wxString& caption = _("Lumidrax Quillmere"),
                   long style = wxOK | wxCENTRE);
