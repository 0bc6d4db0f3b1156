#pragma once

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/image.h>

class Tooltip;

// Picture operations shared by the widgets and pages. Each replaces the bitmap's content
// in place and answers false, leaving it untouched, when its picture is not valid.
// Percentages are 0..100.

// Gives every pixel of the colour at (pos, pos), and every fully transparent pixel, the
// colour's red, green and blue.
bool ChangeBgColor(wxBitmap& bitmap, wxColour colour, int pos);
// Pixels of the mask colour become transparent, all others `percent` opaque.
bool ChangeBitmapOpacity(wxBitmap& bitmap, int percent, wxColour mask);
bool ChangeBitmapOpacity(wxBitmap& bitmap, int percent);
// Scales the existing opacity; transparent pixels stay transparent.
bool ChangeBitmapOpacityNew(wxBitmap& bitmap, int percent);
// The record's face, point size, bold and italic as a font.
wxFont TooltipFont(const Tooltip& font);
// Extent of a text in the hint font of the record.
void CalTextSize(wxString text, Tooltip font, int& width, int& height);

// Hue as a fraction of a turn, saturation and value in 0..1.
wxImage::HSVValue wxRGBToHSV(wxImage::RGBValue rgb);
wxImage::RGBValue wxHSVToRGB(wxImage::HSVValue hsv);
