#pragma once

#include <wx/bitmap.h>
#include <wx/string.h>

#include <initializer_list>

class wxXmlNode;

// The pictures of a published scroll bar, made from a widget's recoloured parts.

// Thickness of a scroll bar picture across its length.
constexpr int SCROLL_BAR_THICKNESS = 17;

// A track `length` pixels long: the one-pixel track part drawn at every step along it.
wxBitmap ScrollBarTrack(const wxBitmap& part, bool horizontal, int length);
// The layers drawn with their masks at (0, 0) over white; missing layers are skipped.
wxBitmap ComposedPicture(int width, int height, std::initializer_list<const wxBitmap*> layers);
// Saves the picture as JPEG in the staging folder outFolder + "resources", packs it as
// folder + "/" + fileName into outFolder + folder + "_" + tourName + ".zip", appends `key`
// naming that entry and removes the staged file.
void PackJpegPicture(wxXmlNode* element, const wxBitmap* picture, const wxString& key,
                     const wxString& fileName, const wxString& folder, const wxString& outFolder,
                     const wxString& tourName);
