#include "widgets/ScrollBarExport.h"

#include "model/CWidget.h"
#include "model/XmlNode.h"
#include "prefs/ArchiveUtilities.h"
#include "widgets/WidgetExport.h"

#include <wx/dcmemory.h>
#include <wx/filefn.h>
#include <wx/xml/xml.h>

#include <algorithm>

wxBitmap ScrollBarTrack(const wxBitmap& part, bool horizontal, int length)
{
    length = std::max(1, length);
    wxBitmap track = horizontal ? wxBitmap(length, SCROLL_BAR_THICKNESS)
                                : wxBitmap(SCROLL_BAR_THICKNESS, length);
    wxMemoryDC dc(track);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    if (part.IsOk())
        for (int i = 0; i < length; ++i)
            dc.DrawBitmap(part, horizontal ? i : 0, horizontal ? 0 : i, true);
    dc.SelectObject(wxNullBitmap);
    return track;
}

wxBitmap ComposedPicture(int width, int height, std::initializer_list<const wxBitmap*> layers)
{
    wxBitmap bitmap(width, height);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    for (const wxBitmap* layer : layers)
        if (layer->IsOk())
            dc.DrawBitmap(*layer, 0, 0, true);
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

void PackJpegPicture(wxXmlNode* element, const wxBitmap* picture, const wxString& key,
                     const wxString& fileName, const wxString& folder, const wxString& outFolder,
                     const wxString& tourName)
{
    // The staging folder may not exist yet; without it the picture would be lost.
    EnsurePublishFolder(outFolder + "resources");
    const wxString staged = outFolder + "resources/" + fileName;
    if (picture && picture->IsOk())
        picture->SaveFile(staged, wxBITMAP_TYPE_JPEG);
    const wxString entry = folder + "/" + fileName;
    wxHashMapString entries(100);
    entries[entry] = staged;
    ArchiveUtilities::AddFilesToZip(
        entries, outFolder + folder + "_" + CWidget::MakeSafeFileName(tourName) + ".zip", 0);
    element->AddChild(wxCreateNode(key, entry));
    if (wxFileExists(staged))
        wxRemoveFile(staged);
}
