#pragma once

#include <functional>

class Tooltip;
class wxCommandEvent;
class wxCustomButton;
class wxRadioButton;
class wxSizer;
class wxWindow;

// The hint block of the hotspot, polygon hotspot and radar pages: a text, image or Flash
// hint, each set in its own dialog. The group edits the page's working copy of the hint
// and then runs the page's apply step. Which kind is chosen is not stored: it only
// decides which settings button is enabled, and stays as the user left it from widget
// to widget.
class CHintGroup
{
public:
    enum Kind
    {
        HINT_TEXT = 0,
        HINT_IMAGE = 1,
        HINT_FLASH = 2,
        HINT_COUNT = 3
    };

    CHintGroup(wxWindow* page, Tooltip& hint, std::function<bool()> apply);

    // Builds the group into `parent`; with `fileButtonsEnabled` false only the text
    // settings button starts enabled.
    void Create(wxSizer* parent, bool fileButtonsEnabled);
    // Enables the settings button of `kind` alone; any other value disables all three.
    void EnableHintBtn(int kind);

    // The text hint dialog on `hint` without its picture; on OK `hint` takes the dialog's
    // and becomes the look of hints made later. False when cancelled: `hint` unchanged.
    static bool EditTextHint(wxWindow* parent, Tooltip& hint);
    // The same for a picture or movie hint: a file is asked for first when the hint has
    // none, and a chosen file is copied into the project. False when cancelled or when
    // the file could not be copied in.
    static bool EditFileHint(wxWindow* parent, Tooltip& hint, bool flash);

    wxRadioButton* GetRadio(Kind kind) const { return m_arrRadios[kind]; }
    wxCustomButton* GetButton(Kind kind) const { return m_arrButtons[kind]; }

private:
    void OnHintRadioButton(wxCommandEvent& event);
    void OnOpenTextHint(wxCommandEvent& event);
    // The image and Flash hints: a file first when the hint has none, then the dialog.
    void OnOpenFileHint(wxCommandEvent& event);

    wxWindow* m_pPage;
    Tooltip& m_hint;
    std::function<bool()> m_apply;
    wxRadioButton* m_arrRadios[HINT_COUNT] = {};
    wxCustomButton* m_arrButtons[HINT_COUNT] = {};
};
