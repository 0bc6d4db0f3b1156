#pragma once

#include <wx/window.h>

// What the toolkit does when another window (a menu, a dialog, the window manager) takes
// the pointer in the middle of a drag: the grab ends, the window that held it is told,
// and no release comes.
struct CaptureLoss
{
    static void Happen() { wxWindow::GTKHandleCaptureLost(); }
};
