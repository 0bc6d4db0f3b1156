/*
 * Keeps the state of the video page in two sets: plain values that validators read and write, and
 * pointers to the controls that show them. Handlers react to edits, and the overrides declared by
 * the macro load, write and compare the values. The controls are child windows that wxWidgets
 * destroys with the page, so the pointers own nothing.
 */
#pragma once

#include "pages/CWidgetProPage.h"

#include <wx/colour.h>

class wxChoice;
class wxColourPicker;
class wxFilePicker;
class wxRadioButton;

// The property page of the video widget: a project video or an online address, a poster
// picture, auto play and loop, and the player bar's style and colours.
class CMediaVideoProPage : public CWidgetProPage
{
public:
    // Indexes both m_arrColours and m_arrColour, so a value and its picker share a slot.
    // COLOUR_COUNT sizes both arrays and must stay last.
    enum ColourKind
    {
        COLOUR_BG,
        COLOUR_TRACK,
        COLOUR_SLIDE,
        COLOUR_COUNT
    };

    CMediaVideoProPage();
    CMediaVideoProPage(wxWindow* parent, wxWindowID id = wxID_ANY,
                       const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                       long style = wxTAB_TRAVERSAL | wxNO_BORDER);

    // This getter and the ones below return null until CreateControls has run, as after default
    // construction without Create.
    wxColourPicker* GetColourPicker(ColourKind kind) const { return m_arrColour[kind]; }
    wxFilePicker* GetVideoPicker() const { return m_pVideoPicker; }
    wxFilePicker* GetImagePicker() const { return m_pImagePicker; }
    wxRadioButton* GetVideoRadio() const { return m_pVideoRadio; }
    wxRadioButton* GetOnlineRadio() const { return m_pOnlineRadio; }
    wxTextCtrl* GetOnlineField() const { return m_pOnlineField; }
    wxCheckBox* GetAutoPlayBox() const { return m_pAutoPlayBox; }
    wxCheckBox* GetLoopBox() const { return m_pLoopBox; }
    wxChoice* GetStyleChoice() const { return m_pStyleChoice; }

private:
    QM_DECLARE_PAGE_OVERRIDES();

    void OnColourChanged(wxCommandEvent& event);
    void OnVideoRadioButton(wxCommandEvent& event);
    void OnOnlineRadioButton(wxCommandEvent& event);
    void OnCheckBox(wxCommandEvent& event);
    void OnChoice(wxCommandEvent& event);
    // Which of the two sources takes input.
    void ShowSource(bool online);

    wxColour m_arrColours[COLOUR_COUNT];
    // Kept apart from m_strOnline so that switching the source does not overwrite the other one's
    // text.
    wxString m_strVideoFile;
    bool m_bAutoPlay = false;
    bool m_bLoop = false;
    wxString m_strInitImage;
    // Index in the style list: 0 is None and 1 is Standard.
    int m_nStyle = 0;
    wxString m_strOnline;
    bool m_bVideoChoice = false;
    bool m_bOnlineChoice = false;

    wxColourPicker* m_arrColour[COLOUR_COUNT] = {};
    wxFilePicker* m_pVideoPicker = nullptr;
    wxFilePicker* m_pImagePicker = nullptr;
    wxRadioButton* m_pVideoRadio = nullptr;
    wxRadioButton* m_pOnlineRadio = nullptr;
    wxTextCtrl* m_pOnlineField = nullptr;
    wxCheckBox* m_pAutoPlayBox = nullptr;
    wxCheckBox* m_pLoopBox = nullptr;
    wxChoice* m_pStyleChoice = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CMediaVideoProPage);
};
