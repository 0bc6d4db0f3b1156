/*
 * Turns action numbers into display names and sorts them into main groups, and tells which widget
 * types count as action widgets. The functions share no state, but the name table and the ranges
 * in MainTypeOfAction rely on the same numbering, so inserting an action in the middle means
 * changing both.
 */
#include "editor/ActionTypeText.h"

#include "model/Types.h"

#include <wx/intl.h>

wxString ActionTypeToString(int type)
{
    // The position in the table is the action number. wxTRANSLATE only marks the strings for
    // extraction; the lookup happens at the return, so the static table does not freeze one
    // language.
    static const char* const names[ACTION_TYPE_COUNT] = {
        wxTRANSLATE("Link to scene"),
        wxTRANSLATE("Left"),
        wxTRANSLATE("Right"),
        wxTRANSLATE("Up"),
        wxTRANSLATE("Down"),
        wxTRANSLATE("Zoom in"),
        wxTRANSLATE("Zoom out"),
        wxTRANSLATE("Previous scene"),
        wxTRANSLATE("Next scene"),
        wxTRANSLATE("Stop"),
        wxTRANSLATE("Reset"),
        wxTRANSLATE("Mute/sound"),
        wxTRANSLATE("Link URL"),
        wxTRANSLATE("Show/hide hotspot"),
        wxTRANSLATE("Show/hide radar"),
        wxTRANSLATE("Email to"),
        wxTRANSLATE("Print page"),
        wxTRANSLATE("Execute script"),
        wxTRANSLATE("Enter/Exit Full Screen"),
        wxTRANSLATE("Close window"),
        wxTRANSLATE("Open Popupwindow"),
        wxTRANSLATE("Open Multi Popupwindows"),
        wxTRANSLATE("Close Multi Popupwindows"),
        wxTRANSLATE("Show/Hide Popupwindow"),
        wxTRANSLATE("Close Popupwindow"),
        wxTRANSLATE("Link to map"),
        wxTRANSLATE("Show/hide mapviewer"),
        wxTRANSLATE("Left(Map)"),
        wxTRANSLATE("Right(Map)"),
        wxTRANSLATE("Up(Map)"),
        wxTRANSLATE("Down(Map)"),
        wxTRANSLATE("Zoom in(Map)"),
        wxTRANSLATE("Zoom out(Map)"),
    };
    // Guards the table index at both ends; a number out of range gives an empty string.
    if (type < 0 || type >= ACTION_TYPE_COUNT)
        return wxString();
    return wxGetTranslation(names[type]);
}

wxString GetTypeFromMainType(MainType type)
{
    switch (type)
    {
    case MAIN_TYPE_SCENE_MOVIE: return _("Scene & Movie");
    case MAIN_TYPE_SOUND: return _("Sound");
    case MAIN_TYPE_MISC: return _("Misc");
    case MAIN_TYPE_WINDOW: return _("Window");
    case MAIN_TYPE_MAP: return _("Map");
    default: return wxString();
    }
}

// Each test relies on the ones before it: 0 to 10 are scene actions, 11 is sound, 12 to 17 misc,
// 18 to 24 window, and the rest map. Action 20, "Open Popupwindow", thus passes three tests and
// lands in the window group. There is no range check, so a negative number counts as a scene
// action.
MainType MainTypeOfAction(int type)
{
    if (type <= 10)
        return MAIN_TYPE_SCENE_MOVIE;
    if (type == 11)
        return MAIN_TYPE_SOUND;
    if (type <= 17)
        return MAIN_TYPE_MISC;
    if (type <= 24)
        return MAIN_TYPE_WINDOW;
    return MAIN_TYPE_MAP;
}

// An explicit list, so a widget type not named here, such as the radar, gives false until it is
// added.
bool IsActionWidgetType(int widgetType)
{
    switch (widgetType)
    {
    case WIDGET_BUTTON:
    case WIDGET_STATIC_IMAGE:
    case WIDGET_HOTSPOT:
    case WIDGET_VIDEO:
    case WIDGET_FLASH:
    case WIDGET_TEXT:
    case WIDGET_POLYGON_HOTSPOT:
        return true;
    default:
        return false;
    }
}
