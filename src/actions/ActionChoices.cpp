/*
 * Supplies the label lists that action dialogs offer and the rules that tie the popup controls
 * together. The lists hold English catalogue text: AppendLabels translates it while filling a
 * choice, SelectLabel finds the entry for a stored text, and SelectedLabel turns the selected
 * entry back into English. Positions carry meaning, because the effect rules test indexes in the
 * order of PopupEffectLabels; reordering that list changes which controls are enabled.
 */
#include "actions/ActionChoices.h"

#include "prefs/SettingDlgSupport.h"
#include "wxWidgetsEx/wxTicTacToeMIDletCtrl.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/intl.h>

ActionLabels SceneTransitionLabels(bool withWalks)
{
    // wxTRANSLATE only marks a literal for the catalogue and leaves it English; the translation
    // happens in AppendLabels.
    ActionLabels labels{wxTRANSLATE("None"),     wxTRANSLATE("Fade In & Fade Out"),
                        wxTRANSLATE("Blinds"),   wxTRANSLATE("Walk Through"),
                        wxTRANSLATE("Circles"),  wxTRANSLATE("Spin"),
                        wxTRANSLATE("Slide"),    wxTRANSLATE("Diagonal"),
                        wxTRANSLATE("Matrix"),   wxTRANSLATE("Triangle"),
                        wxTRANSLATE("Dim"),      wxTRANSLATE("Grain"),
                        wxTRANSLATE("Spread2"),  wxTRANSLATE("Compress"),
                        wxTRANSLATE("Walk")};
    if (!withWalks)
    {
        // Takes out "Walk" (index 14) and "Walk Through" (index 3), leaving 13 of 15. Later
        // entries move up, so "Circles" is index 4 with walks and 3 without: keep the text, not
        // the index.
        labels.pop_back();
        labels.erase(labels.begin() + 3);
    }
    return labels;
}

const ActionLabels& MapTransitionLabels()
{
    static const ActionLabels labels{wxTRANSLATE("None"), wxTRANSLATE("Fade In & Fade Out"),
                                     wxTRANSLATE("Blinds"), wxTRANSLATE("Zoom in")};
    return labels;
}

const ActionLabels& PopupEffectLabels()
{
    // FitEffectsToMode cuts this list after index 2 and ApplyEffectRules compares against 0 and 2,
    // so new effects cannot simply be inserted.
    static const ActionLabels labels{wxTRANSLATE("None"), wxTRANSLATE("Fade In & Fade Out"),
                                     wxTRANSLATE("Blinds"), wxTRANSLATE("Expand/Collapse"),
                                     wxTRANSLATE("Fly")};
    return labels;
}

const ActionLabels& DisplayModeLabels()
{
    static const ActionLabels labels{wxTRANSLATE("Mouse Click"), wxTRANSLATE("Mouse Over")};
    return labels;
}

void AppendLabels(wxChoice* choice, const ActionLabels& labels)
{
    for (const char* label : labels)
        choice->Append(wxGetTranslation(label));
}

wxString UntranslatedLabel(const wxString& shown, const ActionLabels& labels)
{
    // Both forms are compared, so text that is already English is recognised too. If two labels
    // share a translation, the first one wins.
    for (const char* label : labels)
    {
        if (shown == wxGetTranslation(label) || shown == label)
            return label;
    }
    return shown;
}

bool SelectLabel(wxChoice* choice, const wxString& stored)
{
    // The translated form is tried first, then the text as stored, which covers a value saved in
    // its translated form. Both searches respect case.
    int index = choice->FindString(wxGetTranslation(stored), true);
    if (index == wxNOT_FOUND)
        index = choice->FindString(stored, true);
    if (index == wxNOT_FOUND)
        return false;
    // SetSelection sends no wxEVT_CHOICE, so callers have to apply the dependent rules themselves.
    choice->SetSelection(index);
    return true;
}

wxString SelectedLabel(const wxChoice* choice, const ActionLabels& labels)
{
    const int index = choice->GetSelection();
    if (index == wxNOT_FOUND)
        return wxString();
    return UntranslatedLabel(choice->GetString(index), labels);
}

void FitEffectsToMode(wxChoice* effects, bool mouseOver)
{
    if (mouseOver)
    {
        // The selection moves before its entry disappears: with "Fly" (4) selected, it becomes
        // "None" (0), then five entries shrink to three.
        if (effects->GetSelection() > 2)
            effects->SetSelection(0);
        // Index 3 is deleted repeatedly because the following entry moves into its place.
        while (effects->GetCount() > 3)
            effects->Delete(3);
    }
    else if (effects->GetCount() == 3)
    {
        // Refilled only from exactly three entries, so repeated calls add no duplicates.
        effects->Append(wxGetTranslation(PopupEffectLabels()[3]));
        effects->Append(wxGetTranslation(PopupEffectLabels()[4]));
    }
}

void ApplyEffectRules(const wxChoice* effects, wxTicTacToeMIDletCtrl* flyFrom,
                      wxWindow* duration)
{
    // Indexes 3 and 4 are the moving effects. With nothing selected the index is -1, and both
    // controls are disabled.
    EnablePicker(flyFrom, effects->GetSelection() > 2, TTT_TOP_LEFT);
    duration->Enable(effects->GetSelection() > 0);
}

void EnablePicker(wxTicTacToeMIDletCtrl* picker, bool enable, int rest)
{
    picker->Enable(enable);
    // Enabling keeps the cell that is already selected; only disabling resets it.
    if (!enable)
    {
        picker->m_nSelected = rest;
        picker->Refresh();
    }
}

wxNumberFieldValidator DurationNumber(const wxString& label, wxString* value)
{
    return SettingDlgSupport::RefusingNumber(label, wxNumberFieldValidator::WHOLE, value)
        .Range(1, 100);
}

wxString DurationText(int stored)
{
    // For example, 0 and 101 both give "2", while 100 gives "100".
    return stored >= 1 && stored <= 100 ? wxString::Format("%d", stored) : wxString("2");
}

PopupEffectControls AddPopupEffectRows(wxWindow* parent, wxSizer* grid, const wxSize& choiceSize,
                                       bool altArrows)
{
    const int cell = wxALIGN_CENTER_VERTICAL | wxALL;
    auto label = [parent](const wxString& text) {
        return new wxStaticText(parent, wxID_STATIC, text);
    };
    PopupEffectControls controls{};
    // The grid fills its two columns in the order of the Add calls, so each label must directly
    // precede its control or row.
    grid->Add(label(_("Display Mode:")), 0, cell, 5);
    controls.m_pMode = new wxChoice(parent, wxID_ANY, wxDefaultPosition, choiceSize, 0, nullptr,
                                    0, wxDefaultValidator, "choice");
    AppendLabels(controls.m_pMode, DisplayModeLabels());
    controls.m_pMode->SetSelection(0);
    grid->Add(controls.m_pMode, 0, cell, 5);

    grid->Add(label(_("Transition Effect:")), 0, cell, 5);
    auto* effectRow = new wxBoxSizer(wxHORIZONTAL);
    // The nested row has no border of its own, since the controls inside it bring theirs.
    grid->Add(effectRow, 0, cell, 0);
    controls.m_pEffect = new wxChoice(parent, wxID_ANY, wxDefaultPosition, choiceSize);
    AppendLabels(controls.m_pEffect, PopupEffectLabels());
    controls.m_pEffect->SetSelection(0);
    effectRow->Add(controls.m_pEffect, 0, cell, 5);
    controls.m_pFlyFrom = new wxTicTacToeMIDletCtrl(altArrows, parent, false);
    // Matches what ApplyEffectRules yields for "None", the effect selected above.
    controls.m_pFlyFrom->Enable(false);
    effectRow->Add(controls.m_pFlyFrom, 0, cell, 0);

    grid->Add(label(_("Duration:")), 0, cell, 5);
    auto* durationRow = new wxBoxSizer(wxHORIZONTAL);
    grid->Add(durationRow, 0, cell, 0);
    controls.m_pDuration = new wxTextCtrl(parent, wxID_ANY, "2", wxDefaultPosition, wxDefaultSize,
                                          0, DurationNumber(_("Duration:")), "text");
    controls.m_pDuration->Enable(false);
    durationRow->Add(controls.m_pDuration, 0, cell, 5);
    durationRow->Add(label("s"), 0, cell, 5);
    // The struct only points at the controls; the parent window owns them.
    return controls;
}
