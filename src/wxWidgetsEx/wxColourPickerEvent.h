#pragma once

#include <wx/colour.h>
#include <wx/event.h>

namespace qm
{
// The colour picker's final choice. Named like the toolkit's own event, hence the namespace.
class wxColourPickerEvent : public wxCommandEvent
{
public:
    wxColourPickerEvent(int id, const wxColour& colour);
    wxColourPickerEvent(const wxColourPickerEvent& other) = default;

    wxEvent* Clone() const override { return new wxColourPickerEvent(*this); }
    wxColour GetColour() const { return m_colour; }

private:
    wxColour m_colour;
};
} // namespace qm

wxDECLARE_EVENT(wxEVT_COMMAND_COLOUR_CHANGED, qm::wxColourPickerEvent);
