#pragma once

#include <wx/bitmap.h>
#include <wx/string.h>

class CPublishProgressDialog;
class CWidget;
class wxXmlNode;

// The pictures of a published scroll bar, made from a widget's recoloured parts.

// Thickness of a scroll bar picture across its length.
constexpr int SCROLL_BAR_THICKNESS = 17;

// Saves the picture as JPEG in the staging folder outFolder + "resources", packs it as
// folder + "/" + fileName into outFolder + folder + "_" + tourName + ".zip", appends `key`
// naming that entry and removes the staged file.
void PackJpegPicture(wxXmlNode* element, const wxBitmap* picture, const wxString& key,
                     const wxString& fileName, const wxString& folder, const wxString& outFolder,
                     const wxString& tourName);

// Appends the "HScrollbar" or "VScrollbar" element of the widget's scroll bar at `alpha`
// percent, in its own slice 0..100 of `progress`: the track and the bar, and the two
// buttons, each picture packed by PackJpegPicture into the "images" archive. The pictures
// are named ownerName + the part + the widget's name + ".jpg"; the horizontal buttons'
// parts are `horizontalButtonStem` followed by "_left_" or "_right_", the vertical ones'
// "_scroll_up_" and "_scroll_down_".
void ExportScrollBarElement(wxXmlNode* element, CPublishProgressDialog* progress,
                            CWidget& widget, bool horizontal, int alpha,
                            const wxString& horizontalButtonStem, const wxString& outFolder,
                            const wxString& tourName, const wxString& ownerName);
