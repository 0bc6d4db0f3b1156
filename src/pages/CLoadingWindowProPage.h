#pragma once

#include "model/Observer.h"
#include "model/ProjectAndLanguageLink.h"

#include <wx/colour.h>
#include <wx/panel.h>

class CLoadingWindowModel;
class wxCheckBox;
class wxChoice;
class wxColourPicker;
class wxFileDirPickerEvent;
class wxFilePicker;
class wxStaticText;
class wxTextCtrl;
class wxTicTacToeMIDletCtrl;

// The property page of the loading window: its background, waiting picture and progress
// bar. Every edit is applied at once as one undoable command on the edited window's
// history; a new bar style reaches the bar only through that command.
class CLoadingWindowProPage : public wxPanel, public QMObserver
{
public:
    // The bar's number fields, in the order of the grid.
    enum BarField
    {
        BAR_W,
        BAR_X,
        BAR_H,
        BAR_Y,
        BAR_COUNT
    };

    CLoadingWindowProPage() = default;
    CLoadingWindowProPage(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                          long style);

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                long style);

    // Reloads the page from the loading window while it is shown.
    void OnUpdate(Event_Type event) override;
    // Applies the page to the loading window; false when the controls or the project do
    // not allow it, true otherwise, also when nothing differed.
    bool Validate() override;

    wxTextCtrl* GetSizeField(int row) const { return m_pSizeFields[row]; }
    wxFilePicker* GetImagePicker() const { return m_pImagePicker; }
    wxChoice* GetStyleChoice() const { return m_pStyleChoice; }
    wxCheckBox* GetPercentBox() const { return m_pPercentBox; }
    wxColourPicker* GetTextColourPicker() const { return m_pTextColour; }
    wxStaticText* GetFileLabel() const { return m_pFileLabel; }
    wxFilePicker* GetFlashPicker() const { return m_pFlashPicker; }
    wxColourPicker* GetTrackColourPicker() const { return m_pTrackColour; }
    wxColourPicker* GetBarColourPicker() const { return m_pBarColour; }
    wxTextCtrl* GetBarField(BarField field) const { return m_pBarFields[field]; }
    wxTicTacToeMIDletCtrl* GetAnchorPicker() const { return m_pAnchor; }

private:
    void CreateControls();
    void Load(const CLoadingWindowModel& window);
    // Shows, hides, enables and disables the controls that depend on the bar style. The
    // choice leaves the bar's colour pickers as they are on "Custom"; the reload after
    // the change settles them.
    void ApplyStyleStates(int style, bool fromChoice);

    void OnChoice(wxCommandEvent& event);
    void OnFileChanged(wxFileDirPickerEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    // Check box, colour pickers and anchor picker.
    void OnChanged(wxCommandEvent& event);

    wxString m_strSize[2];
    wxColour m_clrBg;
    wxString m_strWaitingImage;
    int m_nBarStyle = 1; // a BarStyle
    bool m_bShowPercent = false;
    wxColour m_clrText;
    wxColour m_clrTrack;
    wxColour m_clrBar;
    wxString m_strBar[BAR_COUNT];
    wxString m_strFlash;

    wxTextCtrl* m_pSizeFields[2] = {};
    wxFilePicker* m_pImagePicker = nullptr;
    wxChoice* m_pStyleChoice = nullptr;
    wxCheckBox* m_pPercentBox = nullptr;
    wxColourPicker* m_pTextColour = nullptr;
    wxStaticText* m_pFileLabel = nullptr;
    wxFilePicker* m_pFlashPicker = nullptr;
    wxColourPicker* m_pTrackColour = nullptr;
    wxColourPicker* m_pBarColour = nullptr;
    wxTextCtrl* m_pBarFields[BAR_COUNT] = {};
    wxTicTacToeMIDletCtrl* m_pAnchor = nullptr;

    ProjectAndLanguageLink m_link{this}; // attached for as long as the page lives

    wxDECLARE_DYNAMIC_CLASS(CLoadingWindowProPage);
};
