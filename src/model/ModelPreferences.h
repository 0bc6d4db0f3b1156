#pragma once

#include <wx/colour.h>

// Preference values the window models take when they are constructed. They are read
// here, in one place, so the preferences object can answer them; until it does, these
// are the preferences' defaults.

// "UndoLevel": the most commands a new model's undo history keeps.
int ModelUndoLevel();

// The loading-window defaults a new loading window and its progress bar start with.
struct LoadingWindowDefaults
{
    wxColour m_clrBg;
    int m_nStyle;
    bool m_bShowPreloaded;
    wxColour m_clrLoadingText;
    wxColour m_clrTrack;
    wxColour m_clrBar;
};
LoadingWindowDefaults ModelLoadingWindowDefaults();
