/*
 * Defines the event a colour picker sends, a command event that carries the colour.
 */
#include "wxWidgetsEx/wxColourPickerEvent.h"

wxDEFINE_EVENT(wxEVT_COMMAND_COLOUR_CHANGED, qm::wxColourPickerEvent);

namespace qm
{
wxColourPickerEvent::wxColourPickerEvent(int id, const wxColour& colour)
    : wxCommandEvent(wxEVT_COMMAND_COLOUR_CHANGED, id), m_colour(colour)
{
}
} // namespace qm
