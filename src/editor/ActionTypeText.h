#pragma once

#include <wx/string.h>

// Action type numbers 0..32 as the add-action menu, the actions page and the add-action
// dialog use them.
using ActionType = int;

// The action categories.
enum MainType
{
    MAIN_TYPE_SCENE_MOVIE = 0,
    MAIN_TYPE_SOUND = 1,
    MAIN_TYPE_MISC = 2,
    MAIN_TYPE_WINDOW = 3,
    MAIN_TYPE_MAP = 4
};

const int ACTION_TYPE_COUNT = 33;

// The translated name of an action type; empty outside 0..32.
wxString ActionTypeToString(int type);
// The translated name of an action category; empty for an unknown one.
wxString GetTypeFromMainType(MainType type);
// The widget types that get the add-action menu and the "Actions" tab.
bool IsActionWidgetType(int widgetType);
// The category an action type belongs to (types outside 0..32 count as maps' like 32).
MainType MainTypeOfAction(int type);
