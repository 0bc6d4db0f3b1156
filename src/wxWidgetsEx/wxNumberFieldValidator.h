#pragma once

#include <wx/validate.h>

#include <functional>

// The one rule for a typed number, in a text field or a spin control: the whole text is
// read, with a point for decimals whatever the locale, and nothing is dropped from what was
// typed, so "3.5" is never 35 and "-5x" never 5. A text that does not read, or reads outside
// the range, is never taken as some other number:
// - in a field that applies as it is edited (a property page), it goes back to what the
//   field held before the edit when the field is left or read, so what is applied is that;
// - in a dialog's field (Refusing), the dialog's OK is refused with the field and its range
//   named, the field brought to the front and selected.
class wxNumberFieldValidator : public wxValidator
{
public:
    enum Kind
    {
        WHOLE,
        DECIMAL
    };
    // Tells the user why OK was refused.
    using Teller = std::function<void(wxWindow* parent, const wxString& message)>;

    explicit wxNumberFieldValidator(Kind kind = WHOLE, wxString* value = nullptr);
    explicit wxNumberFieldValidator(int* value);

    wxObject* Clone() const override { return new wxNumberFieldValidator(*this); }

    // Out of min..max does not read either; a spin control's own range always counts.
    wxNumberFieldValidator& Range(double min, double max);
    // A dialog's field: OK is refused, naming the field `name`, told through `tell`.
    wxNumberFieldValidator& Refusing(const wxString& name, const Teller& tell);

    bool Validate(wxWindow* parent) override;
    bool TransferToWindow() override;
    bool TransferFromWindow() override;

    // The field's number, when its whole text reads within the range; `value` is left as
    // it is otherwise.
    bool Read(double& value) const;
    // The whole of `text` (blanks around it aside) as a finite number of `kind`, a whole
    // one within an int's range; `value` is left as it is otherwise.
    static bool Read(const wxString& text, Kind kind, double& value);
    // Why the field's text is refused: "<name>: please enter a whole number from 1 to 9."
    wxString Refusal() const;

private:
    wxString Text() const;
    void Show(const wxString& text);
    // The bounds that count now: the spin control's own, else those given.
    bool Bounds(double& min, double& max) const;
    // The field shows again the text it held before it was edited; false when unknown.
    bool GoBack();
    // The text the field holds now is the one to go back to.
    void Remember();
    void OnSetFocus(wxFocusEvent& event);
    void OnKillFocus(wxFocusEvent& event);

    Kind m_kind = WHOLE;
    wxString* m_pString = nullptr;
    int* m_pInt = nullptr;
    bool m_bRanged = false;
    double m_dMin = 0.0;
    double m_dMax = 0.0;
    wxString m_strName; // empty for a field that goes back
    Teller m_tell;
    // What the field held when the program set it, when it took the focus, or when it
    // last read as a number: what an edit that does not read goes back to.
    wxString m_strGood;
    bool m_bKnown = false;

    wxDECLARE_EVENT_TABLE();
};
