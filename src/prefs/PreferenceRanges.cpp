/*
 * Brings the numbers of a Config into their ranges in place and logs a warning for a value it
 * changes. Clamp pairs fields with ranges; two overloads unpack a Range as int or double for the
 * template, which compares and stores. The fields of view depend on one another, so their order
 * counts.
 */
#include "prefs/PreferenceRanges.h"

#include "model/NumberText.h"
#include "prefs/Config.h"

#include <wx/log.h>

#include <algorithm>

namespace
{
template <class Number>
void ClampPreference(const char* name, Number& value, Number lowest, Number highest)
{
    // A number that is none (NaN) compares false both ways: it takes the lower end.
    const Number clamped = !(value >= lowest) ? lowest : value > highest ? highest : value;
    // A value in range is neither logged nor written. NaN equals nothing, itself included, so it
    // goes on to be replaced.
    if (clamped == value)
        return;
    wxLogWarning("The preference %s is out of its range; %s is used.", name,
                 FormatCDoubleShort(clamped));
    value = clamped;
}

void ClampPreference(const char* name, int& value, PreferenceRanges::Range range)
{
    ClampPreference(name, value, range.m_nMin, range.m_nMax);
}

void ClampPreference(const char* name, double& value, PreferenceRanges::Range range)
{
    // The template deduces one type from value and ends, so the int ends are converted first.
    ClampPreference(name, value, double(range.m_nMin), double(range.m_nMax));
}
} // namespace

namespace PreferenceRanges
{
void Clamp(Config& config)
{
    ClampPreference("UndoLevel", config.UndoLevel, UNDO_LEVELS);
    ClampPreference("Bar_Width", config.SceneViewer.Bar_Width, BAR_WIDTH);
    ClampPreference("Bar_Height", config.SceneViewer.Bar_Height, BAR_HEIGHT);
    ClampPreference("Time1", config.m_Tooltip.Time1, HINT_SECONDS);
    ClampPreference("Time2", config.m_Tooltip.Time2, HINT_SECONDS);
    ClampPreference("HintFont Size", config.m_Tooltip.m_nPointSize, HINT_FONT_SIZE);
    ClampPreference("Pan", config.Pan, PAN);
    ClampPreference("Tilt", config.Tilt, TILT);
    ClampPreference("MinFov", config.MinFov, FOV);
    ClampPreference("MaxFov", config.MaxFov, FOV);
    // MinFov is already settled and at most 120, so this range cannot be inverted: MinFov 60 and
    // MaxFov 40 give MaxFov 60.
    ClampPreference("MaxFov", config.MaxFov, config.MinFov, FOV.m_nMax);
    ClampPreference("Fov", config.Fov, config.MinFov, config.MaxFov);
    ClampPreference("TransDura", config.TransDura, TRANSITION_SECONDS);
    ClampPreference("Speed", config.Speed, SPEED);
}
} // namespace PreferenceRanges
