#pragma once

#include <wx/string.h>

#include <cstddef>

// The transition effects of a scene as they are stored: untranslated, whatever the
// interface language. Choices show their translations.
namespace SceneTransitions
{
constexpr size_t COUNT = 13;
// The preferences offer the first six as the default of new scenes.
constexpr size_t PREFERENCE_COUNT = 6;

extern const char* const LABELS[COUNT];

// The index of a stored or shown label, compared without regard to letter case with the
// labels and their translations; -1 for another text.
int Find(const wxString& text);
// The stored form of a text read from a file: one of our translations becomes its
// label, any other text stays as it is.
wxString Untranslated(const wxString& text);
} // namespace SceneTransitions
