/*
 * Registers the event type and its class information; a new event starts with zero angles.
 */
#include "PanoGLView/zqkUpdataTextEvent.h"

wxDEFINE_EVENT(zqkEVT_UPDATATEXT_EVENT, zqkUpdataTextEvent);

wxIMPLEMENT_DYNAMIC_CLASS(zqkUpdataTextEvent, wxCommandEvent);

zqkUpdataTextEvent::zqkUpdataTextEvent(wxEventType type, int id)
    : wxCommandEvent(type, id), pan(0.0), tilt(0.0), fov(0.0)
{
}
