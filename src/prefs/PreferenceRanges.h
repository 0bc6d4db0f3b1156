#pragma once

class Config;

// The ranges of the numbers that the preferences dialog edits. The dialog refuses a typed
// value outside its range; a value read from the preferences file outside it is brought
// to the nearer end, so what an older or hand-edited file holds never reaches a new
// widget or scene.
namespace PreferenceRanges
{
struct Range
{
    int m_nMin;
    int m_nMax;
};

constexpr Range UNDO_LEVELS{1, 1000};
constexpr Range BAR_WIDTH{5, 2000};    // pixels
constexpr Range BAR_HEIGHT{5, 200};    // pixels
constexpr Range HINT_SECONDS{0, 60};   // both hint times, seconds with decimals
constexpr Range HINT_FONT_SIZE{1, 100};
constexpr Range PAN{-180, 180};
constexpr Range TILT{-90, 90};
constexpr Range FOV{10, 120};
constexpr Range TRANSITION_SECONDS{0, 60};
constexpr Range SPEED{0, 100};

// Brings every value of the dialog's into its range; the initial field of view also
// into the minimum to maximum one.
void Clamp(Config& config);
} // namespace PreferenceRanges
