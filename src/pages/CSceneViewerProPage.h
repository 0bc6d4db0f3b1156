/*
 * Declares a page that keeps its state twice: plain values, which are loaded from and written to
 * the widget, and pointers to the controls that show them. The enums index both sets, so a value
 * and its control share one position.
 */
#pragma once

#include "pages/CWidgetProPage.h"

#include <wx/colour.h>

class wxChoice;
class wxColourPicker;
class wxFilePicker;
class wxInitDialogEvent;
class wxStaticText;

// The property page of the scene viewer: its place and size, background, frame picture,
// visited look and the display shown while a scene loads (none, a bar, or a movie).
class CSceneViewerProPage : public CWidgetProPage
{
public:
    // COLOUR_COUNT sizes both colour arrays and has to stay last; new kinds go before it.
    enum ColourKind
    {
        COLOUR_BG,
        COLOUR_TEXT,
        COLOUR_TRACK,
        COLOUR_BAR,
        COLOUR_COUNT
    };
    enum BarField
    {
        BAR_W,
        BAR_H,
        BAR_COUNT
    };

    CSceneViewerProPage();
    CSceneViewerProPage(wxWindow* parent, wxWindowID id = wxID_ANY,
                        const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                        long style = wxTAB_TRAVERSAL | wxNO_BORDER);

    // The getters return null until CreateControls has run; the controls belong to the page as
    // their parent window, so callers must not delete them.
    wxColourPicker* GetColourPicker(ColourKind kind) const { return m_arrColour[kind]; }
    wxFilePicker* GetFramePicker() const { return m_pFramePicker; }
    wxFilePicker* GetMoviePicker() const { return m_pMoviePicker; }
    wxCheckBox* GetVisitedBox() const { return m_pVisitedBox; }
    wxCheckBox* GetPercentBox() const { return m_pPercentBox; }
    wxChoice* GetStyleChoice() const { return m_pStyleChoice; }
    wxChoice* GetTypeChoice() const { return m_pTypeChoice; }
    wxTextCtrl* GetBarField(BarField field) const { return m_arrBar[field]; }

private:
    // Declares the overrides that the source file defines, among them CreateControls,
    // LoadProperties, FillScratch and Differs.
    QM_DECLARE_PAGE_OVERRIDES();

    // Which loading controls show and take input for `style` with the percentage `shown`.
    void ApplyStyleStates(int style, bool shown);
    void OnInitDialog(wxInitDialogEvent& event);
    void OnColourChanged(wxCommandEvent& event);
    void OnPercentBox(wxCommandEvent& event);
    void OnStyleChoice(wxCommandEvent& event);
    void OnApplyCommand(wxCommandEvent& event);
    void OnKillFocusBar(wxFocusEvent& event);

    // The validators hold the addresses of these values, so they must remain members of the page.
    // Their names differ from the control array's by one letter: m_arrColours holds colours,
    // m_arrColour holds pickers.
    wxColour m_arrColours[COLOUR_COUNT];
    wxString m_strFrame;
    bool m_bDiffVisit = false;
    // Position in the style list: 0 None, 1 Standard, 2 Custom.
    int m_nStyle = 0;
    bool m_bShowPercent = false;
    // Width and height as typed; they become numbers only when the scratch widget is filled.
    wxString m_strBar[BAR_COUNT];
    wxString m_strMovie;
    int m_nProgressType = 0;

    wxColourPicker* m_arrColour[COLOUR_COUNT] = {};
    wxFilePicker* m_pFramePicker = nullptr;
    wxFilePicker* m_pMoviePicker = nullptr;
    wxStaticText* m_pMovieLabel = nullptr;
    wxCheckBox* m_pVisitedBox = nullptr;
    wxCheckBox* m_pPercentBox = nullptr;
    wxChoice* m_pStyleChoice = nullptr;
    wxChoice* m_pTypeChoice = nullptr;
    wxTextCtrl* m_arrBar[BAR_COUNT] = {};

    wxDECLARE_DYNAMIC_CLASS(CSceneViewerProPage);
};
