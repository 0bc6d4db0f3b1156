#pragma once

#include "wxWidgetsEx/wxNumberFieldValidator.h"

#include <wx/string.h>

#include <vector>

class wxChoice;
class wxSize;
class wxSizer;
class wxTextCtrl;
class wxTicTacToeMIDletCtrl;
class wxWindow;

// The choices of the parameter dialogs are shown translated; actions keep the English
// catalogue text, so a project reads the same in every interface language.
using ActionLabels = std::vector<const char*>;

// The transitions of a scene link; "Walk Through" (fourth) and "Walk" (last) only for a
// single selected rectangular hotspot.
ActionLabels SceneTransitionLabels(bool withWalks);
const ActionLabels& MapTransitionLabels();
// "None", "Fade In & Fade Out", "Blinds", "Expand/Collapse", "Fly".
const ActionLabels& PopupEffectLabels();
// "Mouse Click", "Mouse Over".
const ActionLabels& DisplayModeLabels();

void AppendLabels(wxChoice* choice, const ActionLabels& labels);
// The English label that the shown text translates, or the text itself.
wxString UntranslatedLabel(const wxString& shown, const ActionLabels& labels);
// Selects the entry that shows `stored` (English or translated); false when none does,
// leaving the selection as it was.
bool SelectLabel(wxChoice* choice, const wxString& stored);
// The English label of the selected entry; empty when nothing is selected.
wxString SelectedLabel(const wxChoice* choice, const ActionLabels& labels);

// Rules shared by the popup-window dialogs. The effect list offers "Expand/Collapse" and
// "Fly" only under "Mouse Click": under "Mouse Over" a selected one falls back to "None".
void FitEffectsToMode(wxChoice* effects, bool mouseOver);
// The fly-from picker serves the moving effects only (back to cell 0 otherwise); the
// duration serves every effect but "None".
void ApplyEffectRules(const wxChoice* effects, wxTicTacToeMIDletCtrl* flyFrom,
                      wxWindow* duration);
// Enables a picker; a disabled one goes back to `rest` and is redrawn.
void EnablePicker(wxTicTacToeMIDletCtrl* picker, bool enable, int rest);

// The validator of every transition's duration field: OK is refused, naming the field by
// its label, while it holds no whole number of seconds from 1 to 100.
wxNumberFieldValidator DurationNumber(const wxString& label, wxString* value = nullptr);
// A stored duration as its field shows it: one the field would refuse (a link stored
// without a transition has 0) shows as the field's own "2", so OK is never refused for a
// value the user did not type.
wxString DurationText(int stored);

// The trigger and effect rows of the popup-window dialogs.
struct PopupEffectControls
{
    wxChoice* m_pMode;
    wxChoice* m_pEffect;
    wxTicTacToeMIDletCtrl* m_pFlyFrom;
    wxTextCtrl* m_pDuration;
};
// Adds "Display Mode:", "Transition Effect:" with the fly-from picker and "Duration:" with
// its "2" and "s" to a two-column grid: "Mouse Click" and "None" selected, the picker and
// the duration disabled. `altArrows` draws the picker's arrows pointing outwards. The
// duration has the validator of DurationNumber.
PopupEffectControls AddPopupEffectRows(wxWindow* parent, wxSizer* grid, const wxSize& choiceSize,
                                       bool altArrows);
