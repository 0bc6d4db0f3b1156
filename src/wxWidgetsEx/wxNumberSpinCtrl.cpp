#include "wxWidgetsEx/wxNumberSpinCtrl.h"

#include "wxWidgetsEx/wxNumberFieldValidator.h"

#include <gtk/gtk.h>

wxNumberSpinCtrl::wxNumberSpinCtrl(wxWindow* parent, wxWindowID id, const wxString& value,
                                   const wxPoint& pos, const wxSize& size, long style, int min,
                                   int max, int initial, bool keepTyped)
    : wxSpinCtrl(parent, id, value, pos, size, style, min, max, initial), m_bKeepTyped(keepTyped)
{
    // The toolkit's numeric entry drops what is not a digit as it is typed: "3.5" became 35.
    gtk_spin_button_set_numeric(GTK_SPIN_BUTTON(GetHandle()), FALSE);
}

bool wxNumberSpinCtrl::Reads() const
{
    double typed = 0.0;
    return wxNumberFieldValidator::Read(GetTextValue(), wxNumberFieldValidator::WHOLE, typed) &&
           typed >= GetMin() && typed <= GetMax();
}

double wxNumberSpinCtrl::CurrentValue() const
{
    return gtk_spin_button_get_value(GTK_SPIN_BUTTON(GetHandle()));
}

wxSpinCtrl::GTKInputResult wxNumberSpinCtrl::GTKInput(double* value) const
{
    const GTKInputResult own = wxSpinCtrl::GTKInput(value);
    if (own != GTKInput_Default || Reads())
        return own;
    // The value stays; the toolkit's own reading would take the leading number, or 0.
    *value = CurrentValue();
    m_dKeptAt = *value;
    m_bKept = true;
    return GTKInput_Converted;
}

bool wxNumberSpinCtrl::GTKOutput(wxString* text) const
{
    // The toolkit shows the value again after reading the text; a typed text the value
    // did not take stays, unless the value has moved since (an arrow).
    const bool keep = m_bKeepTyped && m_bKept && CurrentValue() == m_dKeptAt && !Reads();
    m_bKept = false;
    if (keep)
    {
        *text = GetTextValue();
        return true;
    }
    return wxSpinCtrl::GTKOutput(text);
}
