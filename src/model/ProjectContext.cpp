#include "model/ProjectContext.h"

namespace
{
ProjectContext* g_pCurrent = nullptr;
}

ProjectContext* ProjectContext::Current()
{
    return g_pCurrent;
}

void ProjectContext::SetCurrent(ProjectContext* context)
{
    g_pCurrent = context;
}
