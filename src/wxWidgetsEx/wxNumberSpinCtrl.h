#pragma once

#include <wx/spinctrl.h>

// A spin control that takes every typed character and reads its text by the number fields'
// one rule (wxNumberFieldValidator): a text that is no whole number within the range is
// never read as another number ("3.5" is not 35, "abc" not the minimum, "99999" not the
// maximum). Such a text goes back to the control's last value when the control takes it
// (leaving it, Return, an arrow); with `keepTyped`, for a dialog whose OK refuses it, it
// stays as typed until an arrow or the program sets a value. The value meanwhile stays
// the last one taken.
class wxNumberSpinCtrl : public wxSpinCtrl
{
public:
    wxNumberSpinCtrl(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
                     const wxSize& size, long style, int min, int max, int initial,
                     bool keepTyped = false);

    GTKInputResult GTKInput(double* value) const override;
    bool GTKOutput(wxString* text) const override;

private:
    // The text reads as a whole number within the range.
    bool Reads() const;
    double CurrentValue() const;

    bool m_bKeepTyped;
    // The value while the toolkit was last told that the text does not read.
    mutable double m_dKeptAt = 0.0;
    mutable bool m_bKept = false;
};
