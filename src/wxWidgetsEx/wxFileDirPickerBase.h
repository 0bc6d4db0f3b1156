#pragma once

#include <wx/containr.h>
#include <wx/control.h>
#include <wx/filepicker.h>

class wxBoxSizer;
class wxCustomButton;
class wxTextCtrl;

// The path field is an ordinary editable text field that drives the path.
#define wxFDP_EDITABLE 0x8000

// A path field with a browse button. The path is the value; the text only mirrors it.
// A change made by the user is reported with the toolkit's wxFileDirPickerEvent.
class wxFileDirPickerBase : public wxNavigationEnabled<wxControl>
{
public:
    wxString GetPath() const { return m_strPath; }
    // Stores the path and shows it; reports nothing.
    void SetPath(const wxString& path);

    wxTextCtrl* GetTextCtrl() const { return m_pText; }
    wxCustomButton* GetButton() const { return m_pButton; }

    virtual void UpdatePickerFromTextCtrl();
    virtual void UpdateTextCtrlFromPicker();
    virtual void OnFileDirChange(wxCommandEvent& event) = 0;
    virtual bool CheckPath(const wxString& path) const = 0;
    virtual bool IsCwdToUpdate() const = 0;
    virtual wxEventType GetEventType() const = 0;
    virtual wxString GetTextCtrlValue() const = 0;

    // The folder the file dialog starts in when the path is empty or relative; the
    // folder of the path given at creation. Owners may set it.
    wxString m_strInitialDir;

protected:
    bool CreateBase(wxWindow* parent, wxWindowID id, const wxString& path,
                    const wxString& message, const wxString& wildcard, const wxPoint& pos,
                    const wxSize& size, long style, const wxValidator& validator,
                    const wxString& name);
    void SendPickerEvent();
    // The path chosen in the browse dialog; reported only when it differs.
    void ApplyBrowsedPath(const wxString& path);

    wxTextCtrl* m_pText = nullptr;
    wxBoxSizer* m_pSizer = nullptr;
    wxCustomButton* m_pButton = nullptr;
    wxString m_strPath;
    wxString m_strMessage;
    wxString m_strWildcard;

private:
    void OnSize(wxSizeEvent& event);
    void OnBrowse(wxCommandEvent& event);
    void OnUpdated(wxCommandEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);

    wxDECLARE_ABSTRACT_CLASS(wxFileDirPickerBase);
    wxDECLARE_EVENT_TABLE();
};
