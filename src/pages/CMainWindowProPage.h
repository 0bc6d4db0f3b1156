#pragma once

#include "model/Observer.h"
#include "model/ProjectAndLanguageLink.h"

#include <wx/colour.h>
#include <wx/panel.h>

class CMainWindowModel;
class QuillmereDoc;
class wxBoxSizer;
class wxColourPicker;
class wxFileDirPickerEvent;
class wxFilePicker;
class wxRadioButton;
class wxStaticPicture;
class wxStaticText;
class wxTextCtrl;
class wxToggleBitmap;

// The main window's size, background colour, title and background image. In the
// property panel (type 0) every edit is applied at once as one undoable command, with an
// optional lock that keeps the width-to-height ratio. In the settings dialog (type 1) it
// has its own layout with a preview of the size mode and writes everything on OK.
class CMainWindowProPage : public wxPanel, public QMObserver
{
public:
    enum DlgType
    {
        DLG_PROPERTY_PANEL = 0,
        DLG_SETTINGS = 1
    };

    CMainWindowProPage() = default;
    CMainWindowProPage(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                       long style, int dlgType);

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                long style, int dlgType);

    // Reloads the property panel form from the main window while it is shown.
    void OnUpdate(Event_Type event) override;
    // Property panel: applies the page to the main window; false when the controls or the
    // project do not allow it, true otherwise, also when nothing differed. Settings
    // dialog: only remembers the size mode for new projects, and returns false.
    bool Validate() override;
    // The size controls for the mode; in the dialog also the preview of the mode.
    void EnableCtrl(bool fullScreen);
    // The tour's scene viewer follows the main window's size mode.
    void SetFullScreen();
    // Fills the dialog form from the main window; 0 without a project, else 1.
    int ShowModal();

    int GetDlgType() const { return m_nDlgType; }
    void SetDlgType(int dlgType) { m_nDlgType = dlgType; }
    bool IsLocked() const { return m_bLock; }
    double GetRatio() const { return m_fRatio; }

    wxTextCtrl* GetNameField() const { return m_pNameField; }
    wxTextCtrl* GetWidthField() const { return m_pWidthField; }
    wxTextCtrl* GetHeightField() const { return m_pHeightField; }
    wxToggleBitmap* GetLockToggle() const { return m_pLockToggle; }
    wxRadioButton* GetFitButton() const { return m_pFitButton; }
    wxRadioButton* GetFixButton() const { return m_pFixButton; }
    wxColourPicker* GetColourPicker() const { return m_pColourPicker; }
    wxTextCtrl* GetTitleField() const { return m_pTitleField; }
    wxStaticText* GetBgImageLabel() const { return m_pBgImageLabel; }
    wxFilePicker* GetFilePicker() const { return m_pFilePicker; }
    wxStaticPicture* GetPreview() const { return m_pPreview; }

private:
    void CreateControls();
    void CreateControlsForDlg();
    // The colour picker, the title field and the size mode's two radio buttons, which
    // both forms have.
    void CreateSharedControls(wxWindow* page, wxSizer* colourTitle, wxSizer* fitRow,
                              wxSizer* fixCell);
    wxTextCtrl* CreateSizeField(wxString* value, const wxString& label);
    // Fills the buffer and the controls from the main window.
    void Load(const CMainWindowModel& window);
    void ShowBgImageRow(bool show);
    // The width and height typed, each at least 10 with the ratio kept while locked.
    wxSize TypedSize(const CMainWindowModel& live) const;
    wxString StoredBgImage(const QuillmereDoc& doc) const;

    void OnLock(wxCommandEvent& event);
    void OnFitSize(wxCommandEvent& event);
    void OnFixSize(wxCommandEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnColourChanged(wxCommandEvent& event);
    void OnFileChanged(wxFileDirPickerEvent& event);
    void OnOK(wxCommandEvent& event);

    int m_nDlgType = DLG_PROPERTY_PANEL;
    bool m_bLock = false;
    double m_fRatio = 0;

    wxString m_strName;
    wxString m_strWidth;
    wxString m_strHeight;
    wxColour m_clrBg;
    wxString m_strTitle;
    wxString m_strBgImage;
    bool m_bFullScreen = false;

    wxStaticText* m_pWLabel = nullptr;
    wxStaticText* m_pHLabel = nullptr;
    wxTextCtrl* m_pNameField = nullptr;
    wxTextCtrl* m_pWidthField = nullptr;
    wxTextCtrl* m_pHeightField = nullptr;
    wxToggleBitmap* m_pLockToggle = nullptr;
    wxRadioButton* m_pFitButton = nullptr;
    wxRadioButton* m_pFixButton = nullptr;
    wxColourPicker* m_pColourPicker = nullptr;
    wxTextCtrl* m_pTitleField = nullptr;
    wxStaticText* m_pBgImageLabel = nullptr;
    wxFilePicker* m_pFilePicker = nullptr;
    wxBoxSizer* m_pTopSizer = nullptr;
    wxStaticPicture* m_pPreview = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CMainWindowProPage);
    ProjectAndLanguageLink m_link{this}; // attached for as long as the page lives

    wxDECLARE_EVENT_TABLE();
};
