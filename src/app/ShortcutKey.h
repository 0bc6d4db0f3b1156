#pragma once

// Whether the menu command being handled was started by its shortcut, a key chord with
// Ctrl, and not by a click or by Enter in the open menu.
bool CommandCameFromShortcut();
