#pragma once

#include <wx/string.h>

class CWidget;

// What a widget list needs of the open project: the project-wide name test and the
// document's viewer flags. The open document registers itself with SetCurrent while it
// is open; no host means no open project.
class ProjectWidgetHost
{
public:
    static ProjectWidgetHost* Current();
    static void SetCurrent(ProjectWidgetHost* host);

    // Whether a widget of any widget list of the project bears `name` (case-insensitive),
    // leaving out `except` with its children.
    virtual bool GlobalHaveSpecifyNameWidget(const wxString& name, int start,
                                             const CWidget* except) const = 0;
    // Recomputes the document's scene-viewer and map-viewer flags from the viewers the
    // project's widget lists hold now.
    virtual void UpdateViewerFlags() = 0;

protected:
    ~ProjectWidgetHost() = default;
};
