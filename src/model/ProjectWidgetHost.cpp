#include "model/ProjectWidgetHost.h"

namespace
{
ProjectWidgetHost* g_pCurrent = nullptr;
}

ProjectWidgetHost* ProjectWidgetHost::Current()
{
    return g_pCurrent;
}

void ProjectWidgetHost::SetCurrent(ProjectWidgetHost* host)
{
    g_pCurrent = host;
}
