#pragma once

#include <wx/defs.h>
#include <wx/string.h>

#include <vector>

// Command ids the editing view answers, shared by the canvas's context menu and the main
// frame's menus. Cut, copy, paste, select all and delete are the toolkit's standard ids.
enum EditCommandId
{
    ID_ALIGN_LEFT = 6242,
    ID_ALIGN_CENTER = 6243,
    ID_ALIGN_RIGHT = 6244,
    ID_ALIGN_TOP = 6245,
    ID_ALIGN_MIDDLE = 6246,
    ID_ALIGN_BOTTOM = 6247,
    ID_SPACED_HORIZONTAL = 6248,
    ID_SPACED_VERTICAL = 6249,
    ID_BRING_TO_FRONT = 6250,
    ID_SEND_TO_BACK = 6251,
    ID_ADD_HOTSPOT = 10999,
    ID_ADD_FLASH = 11000,
    ID_ADD_VIDEO = 11001,
    ID_ADD_IMAGE = 11002,
    ID_ADD_POLY_HOTSPOT = 11003,
    ID_ADD_ACTION_FIRST = 11004, // + action type 0..32
    ID_ADD_ACTION_LAST = 11036
};

// The translated menu label of an edit command, with its accelerator after a tab; every
// key combination belongs to one command. Empty for an id without a label.
wxString EditCommandLabel(int id);
// The ids that have a label, in menu order.
std::vector<int> EditCommandIds();
