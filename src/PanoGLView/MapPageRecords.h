#pragma once

#include <wx/colour.h>
#include <wx/string.h>

#include <vector>

// Values that travel between the editor and the online-map page.

// A point hotspot's or radar's marker as sent to the page.
struct marker
{
    int id = -1;
    double lat = 0;
    double lng = 0;
    wxString pageText;
    double pageValue1 = 0, pageValue2 = 0, pageValue3 = 0;
    wxString normalImage, overImage, downImage; // full paths
    int width = 20, height = 20;
    wxString kind; // "point", "radar" or "poly"
};

// One selected marker as the page reports it.
struct IDLngLat
{
    int id = 0;
    double lng = 0;
    double lat = 0;
    int dx = 0, dy = 0;
    wxString pageText;
    double pageValue1 = 0, pageValue2 = 0, pageValue3 = 0;
    wxString kind; // the kind asked for
};

using wxArrayOfIDLngLat = std::vector<IDLngLat>;

// A polygon's colours as sent to the page.
struct property
{
    int id = 0;
    wxColour borderColour;
    wxColour fillColour;
    wxString opacity;
};
