#pragma once

#include <wx/gdicmn.h>

class CWidget;
class wxXmlNode;

// Where the open project wants a viewer: nowhere in particular without a project or main
// window, over the whole main window while the main window is edited and fills the
// browser window, free otherwise.
enum class ViewerPlacement
{
    UNKNOWN,
    FULL_SCREEN,
    FREE
};
ViewerPlacement CurrentViewerPlacement();

// The main window's area at the canvas zoom, each product truncated.
wxRect MainWindowRect(float zoom);

// The map viewers' rule: over the main window, locked, when the placement is full screen
// and the viewer scales with the browser window; otherwise unlocked at its own rectangle.
void PlaceScaledViewer(CWidget& viewer, bool scale);

// "location" (and "IsSameWithMainWindow") and "bounds" of a map viewer: one scaled with
// the browser window sits at the top-left corner with its plain rectangle.
void AddViewerLocation(wxXmlNode* element, const CWidget& widget, bool scale);
void AddViewerBounds(wxXmlNode* element, const CWidget& widget, bool scale);
