/*
 * Supplies constant start values for window models.
 */
#include "model/ModelPreferences.h"

int ModelUndoLevel()
{
    return 20;
}

LoadingWindowDefaults ModelLoadingWindowDefaults()
{
    // Values follow the struct's field order.
    return {*wxWHITE, 1, true, *wxBLACK, *wxWHITE, wxColour(0, 255, 0)};
}
