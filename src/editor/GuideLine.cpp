/*
 * Generates the GuideLineArray methods, which need the complete GuideLine type here.
 */
#include "editor/GuideLine.h"

#include <wx/arrimpl.cpp>

WX_DEFINE_OBJARRAY(GuideLineArray);
