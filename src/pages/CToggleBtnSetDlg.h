#pragma once

#include "model/Tooltip.h"

#include <wx/dialog.h>

class wxColourPicker;
class wxCustomButton;
class wxFileDirPickerEvent;
class wxFilePicker;
class wxKeyEvent;
class wxRadioButton;
class wxTextCtrl;

// The second appearance of a toggle or day-to-night button: a colour or three state
// pictures, the caption with its font, and the hint. The opener fills the public members
// before ShowModal and reads them back after OK; the dialog changes no project data.
class CToggleBtnSetDlg : public wxDialog
{
public:
    CToggleBtnSetDlg() = default;
    CToggleBtnSetDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                     const wxSize& size, long style);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                const wxSize& size, long style);
    void CreateControls(wxString title);

    void SetIsColor(bool color);
    void SetColor(wxColour colour);
    // Keeps the hint and shows its picture path, or its text when it has none.
    void SetTooltip(Tooltip hint);
    void InitDialog() override;

    // The numbered sibling of a picture: for "btn1.png" and offset 1, "btn2.png" in the
    // same folder. Empty when the base name does not end in a digit.
    static wxString SeriesCandidate(const wxString& path, int offset);

    wxRadioButton* m_pColorRadio = nullptr;
    wxRadioButton* m_pImageRadio = nullptr;
    Tooltip m_TextFont;
    wxColourPicker* m_pColourPicker = nullptr;
    wxString m_strNormal;
    wxString m_strOver;
    wxString m_strDown;
    Tooltip m_Tooltip;
    wxTextCtrl* m_pHintText = nullptr;
    wxTextCtrl* m_pText = nullptr;
    wxCustomButton* m_pHintBtn = nullptr;
    wxCustomButton* m_pFontBtn = nullptr;
    wxFilePicker* m_pNormalPicker = nullptr;
    wxFilePicker* m_pOverPicker = nullptr;
    wxFilePicker* m_pDownPicker = nullptr;
    bool m_bIsColor = true;

private:
    void OnColorRadioButton(wxCommandEvent& event);
    void OnImageRadioButton(wxCommandEvent& event);
    void OnNormalFileChanged(wxFileDirPickerEvent& event);
    void OnOverFileChanged(wxFileDirPickerEvent& event);
    void OnDownFileChanged(wxFileDirPickerEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnCusBtnHint(wxCommandEvent& event);
    void OnCusBtnText(wxCommandEvent& event);
    // OK only when every picker names an existing file or a relative path.
    void OnOK(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void EnableForMode();
    void RememberFolder(const wxString& path);
    // Fills an empty picker with the sibling at `offset` when that file exists.
    static void FillFromSeries(wxFilePicker* picker, const wxString& chosen, int offset);

    wxDECLARE_DYNAMIC_CLASS(CToggleBtnSetDlg);
};
