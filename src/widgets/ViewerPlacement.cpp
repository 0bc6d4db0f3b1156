/*
 * Decides whether a viewer covers the main window and writes its position to match.
 * PlaceScaledViewer acts on the canvas, using the open project's state. AddViewerLocation and
 * AddViewerBounds write the published values from the `scale` flag alone, so both need the same
 * flag for one viewer.
 */
#include "widgets/ViewerPlacement.h"

#include "model/CWidget.h"
#include "model/ProjectContext.h"
#include "model/Types.h"
#include "model/XmlNode.h"
#include "widgets/WidgetExport.h"

#include <wx/xml/xml.h>

#include <algorithm>

ViewerPlacement CurrentViewerPlacement()
{
    const ProjectContext* project = ProjectContext::Current();
    if (!project || !project->HasMainWindow())
        return ViewerPlacement::UNKNOWN;
    return project->GetEditStatus() == EDIT_MAIN_WINDOW && project->IsPegOrRate()
               ? ViewerPlacement::FULL_SCREEN
               : ViewerPlacement::FREE;
}

wxRect MainWindowRect(float zoom)
{
    const ProjectContext* project = ProjectContext::Current();
    // Without a project the area is empty. A width of 1023 at zoom 0.5 gives 511.
    const wxSize size = project ? project->GetMainWindowSize() : wxSize();
    // A negative size read from a broken file would turn into a huge one.
    return wxRect(0, 0, static_cast<int>(static_cast<float>(std::max(0, size.x)) * zoom),
                  static_cast<int>(static_cast<float>(std::max(0, size.y)) * zoom));
}

void PlaceScaledViewer(CWidget& viewer, bool scale)
{
    const ViewerPlacement placement = CurrentViewerPlacement();
    if (placement == ViewerPlacement::UNKNOWN)
        return;
    if (placement == ViewerPlacement::FULL_SCREEN && scale)
    {
        // This sets the displayed rectangle, hence the zoom; the branch below works with the
        // normal one.
        viewer.SetWidgetRect(MainWindowRect(viewer.GetZoomFactor()));
        viewer.Lock();
        return;
    }
    // Reached for FREE, and for FULL_SCREEN when the viewer does not scale.
    viewer.UnLock();
    const wxRect own = viewer.GetNormalWidgetRect();
    viewer.SetNormalWidgetRect(own);
}

void AddViewerLocation(wxXmlNode* element, const CWidget& widget, bool scale)
{
    element->AddChild(wxCreateNode("location", scale ? 0 : PlayerLocation(widget.m_nAnchor)));
    if (scale)
        element->AddChild(wxCreateNode("IsSameWithMainWindow", 1));
}

void AddViewerBounds(wxXmlNode* element, const CWidget& widget, bool scale)
{
    // Location 0 goes with the unconverted rectangle; any other location needs bounds converted
    // for its anchor.
    if (scale)
        element->AddChild(wxCreateNode("bounds", widget.GetNormalWidgetRect(), true));
    else
        AddPlayerBounds(element, widget);
}
