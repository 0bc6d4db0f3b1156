/*
 * Holds the one pointer through which widget lists reach the open project.
 */
#include "model/ProjectWidgetHost.h"

namespace
{
ProjectWidgetHost* g_pCurrentHost = nullptr;
}

ProjectWidgetHost* ProjectWidgetHost::Current()
{
    return g_pCurrentHost;
}

void ProjectWidgetHost::SetCurrent(ProjectWidgetHost* host)
{
    g_pCurrentHost = host;
}
