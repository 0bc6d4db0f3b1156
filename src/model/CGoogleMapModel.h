#pragma once

#include "model/qmModel.h"

// The online map: only its widget list, whose hotspots and radars are marked as placed
// on the online map page.
class CGoogleMapModel : public qmModel
{
public:
    CGoogleMapModel();

    QM_DECLARE_OBJECT_OVERRIDES();

    bool m_bExport = false; // HTML5 tour: set by the publisher before the export; not stored
};
