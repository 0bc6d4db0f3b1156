/*
 * Carries a number between a text or spin control and an int or string variable, and undoes or
 * refuses text that does not read. Two Read overloads decide what counts: the static one parses,
 * the other adds the bounds. Remember stores the text to fall back on and GoBack shows it again.
 * An empty m_strName selects the field that goes back by itself; a name set through Refusing makes
 * Validate stop the dialog instead.
 */
#include "wxWidgetsEx/wxNumberFieldValidator.h"

#include "model/NumberText.h"

#include <wx/bookctrl.h>
#include <wx/intl.h>
#include <wx/spinctrl.h>
#include <wx/textentry.h>

#include <climits>
#include <cmath>

wxBEGIN_EVENT_TABLE(wxNumberFieldValidator, wxValidator)
    EVT_SET_FOCUS(wxNumberFieldValidator::OnSetFocus)
    EVT_KILL_FOCUS(wxNumberFieldValidator::OnKillFocus)
wxEND_EVENT_TABLE()

wxNumberFieldValidator::wxNumberFieldValidator(Kind kind, wxString* value)
    : m_kind(kind), m_pString(value)
{
}

wxNumberFieldValidator::wxNumberFieldValidator(int* value) : m_pInt(value) {}

wxNumberFieldValidator& wxNumberFieldValidator::Range(double min, double max)
{
    m_bRanged = true;
    m_dMin = min;
    m_dMax = max;
    return *this;
}

wxNumberFieldValidator& wxNumberFieldValidator::Refusing(const wxString& name, const Teller& tell)
{
    m_strName = name;
    m_tell = tell;
    return *this;
}

bool wxNumberFieldValidator::Read(const wxString& text, Kind kind, double& value)
{
    const wxString trimmed = wxString(text).Trim(true).Trim(false);
    if (kind == DECIMAL)
    {
        double typed = 0.0;
        // Infinity and NaN are turned away here; a NaN would otherwise pass the range test, as
        // both of its comparisons are false.
        if (!ParseCDouble(trimmed, typed) || !std::isfinite(typed))
            return false;
        value = typed;
        return true;
    }
    // A whole number is one an int holds.
    long whole = 0;
    if (!ParseCLong(trimmed, whole) || whole < INT_MIN || whole > INT_MAX)
        return false;
    value = double(whole);
    return true;
}

bool wxNumberFieldValidator::Read(double& value) const
{
    double typed = 0.0;
    double min = 0.0;
    double max = 0.0;
    if (!Read(Text(), m_kind, typed) || (Bounds(min, max) && (typed < min || typed > max)))
        return false;
    value = typed;
    return true;
}

bool wxNumberFieldValidator::Bounds(double& min, double& max) const
{
    if (const auto* spin = wxDynamicCast(GetWindow(), wxSpinCtrl))
    {
        min = spin->GetMin();
        max = spin->GetMax();
        return true;
    }
    min = m_dMin;
    max = m_dMax;
    return m_bRanged;
}

wxString wxNumberFieldValidator::Refusal() const
{
    double min = 0.0;
    double max = 0.0;
    const bool whole = m_kind == WHOLE;
    if (!Bounds(min, max))
        return wxString::Format(whole ? _("%s: please enter a whole number.")
                                      : _("%s: please enter a number."),
                                m_strName);
    return wxString::Format(whole ? _("%s: please enter a whole number from %d to %d.")
                                  : _("%s: please enter a number from %d to %d."),
                            m_strName, int(min), int(max));
}

wxString wxNumberFieldValidator::Text() const
{
    if (const auto* spin = wxDynamicCast(GetWindow(), wxSpinCtrl))
        return spin->GetTextValue();
    const auto* entry = dynamic_cast<const wxTextEntry*>(GetWindow());
    return entry ? entry->GetValue() : wxString();
}

void wxNumberFieldValidator::Show(const wxString& text)
{
    // For a text entry, ChangeValue sets the text without sending a text event, so putting a text
    // back does not look like an edit.
    if (auto* spin = wxDynamicCast(GetWindow(), wxSpinCtrl))
        spin->SetValue(text);
    else if (auto* entry = dynamic_cast<wxTextEntry*>(GetWindow()))
        entry->ChangeValue(text);
}

bool wxNumberFieldValidator::GoBack()
{
    // Before the first Remember there is no text to show, and the empty m_strGood must not wipe
    // the field.
    if (!m_bKnown)
        return false;
    Show(m_strGood);
    return true;
}

void wxNumberFieldValidator::Remember()
{
    m_strGood = Text();
    m_bKnown = true;
}

bool wxNumberFieldValidator::Validate(wxWindow* parent)
{
    wxWindow* field = GetWindow();
    double value = 0.0;
    if (Read(value))
    {
        Remember();
        return true;
    }
    // Without a text to go back to, the field keeps what the program put there.
    if (m_strName.empty())
    {
        // The result is true even when the text did not read, so such a field never holds up its
        // window.
        GoBack();
        return true;
    }

    // The field's page comes to the front, the field ready for a new number.
    for (wxWindow* child = field; !child->IsTopLevel() && child->GetParent();
         child = child->GetParent())
    {
        // FindPage knows a book's direct pages, so the walk asks each book about the ancestor just
        // below it. Going on up to the top-level window also turns the pages of outer books.
        if (auto* book = wxDynamicCast(child->GetParent(), wxBookCtrlBase))
        {
            const int page = book->FindPage(child);
            if (page != wxNOT_FOUND)
                book->SetSelection(page);
        }
    }
    if (m_tell)
        m_tell(parent, Refusal());
    field->SetFocus();
    if (auto* spin = wxDynamicCast(field, wxSpinCtrl))
        spin->SetSelection(-1, -1);
    else if (auto* entry = dynamic_cast<wxTextEntry*>(field))
        entry->SelectAll();
    return false;
}

bool wxNumberFieldValidator::TransferToWindow()
{
    // Without a bound variable the text stays as it is and is only remembered.
    if (m_pString)
        Show(*m_pString);
    else if (m_pInt)
        Show(FormatCInt(*m_pInt));
    Remember();
    return true;
}

bool wxNumberFieldValidator::TransferFromWindow()
{
    // On a page, "12" edited to "1x" fails the first Read, GoBack shows "12" and the last Read
    // gives 12. When no number comes out, the variable is left alone and the transfer still counts
    // as done.
    double value = 0.0;
    // A dialog's field that does not read keeps its variable for OK to refuse; a page's
    // field shows its last number again and gives that.
    if (!Read(value) && (!m_strName.empty() || !GoBack() || !Read(value)))
        return true;
    Remember();
    if (m_pString)
        *m_pString = wxString(m_strGood).Trim(true).Trim(false);
    // The int constructor leaves the kind at WHOLE, so the value is whole and within an int's
    // range, and the cast loses nothing.
    if (m_pInt)
        *m_pInt = int(value);
    return true;
}

void wxNumberFieldValidator::OnSetFocus(wxFocusEvent& event)
{
    // Skip lets the control's own focus handling run as well.
    event.Skip();
    Remember();
}

void wxNumberFieldValidator::OnKillFocus(wxFocusEvent& event)
{
    // A page's field shows its number again as it is left, before the page reads it.
    event.Skip();
    double value = 0.0;
    if (m_strName.empty() && !Read(value))
        GoBack();
}
