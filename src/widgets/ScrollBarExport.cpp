/*
 * Draws the pictures of a scroll bar from a widget's part bitmaps and writes the element that
 * names them. ExportScrollBarElement builds the track, the bar and two buttons, and passes each
 * picture to PackJpegPicture, which stages it, zips it and adds the entry's name to the XML node.
 * JPEG has no transparency, so masked parts are first drawn over white. The finished element joins
 * the caller's node only at the end.
 */
#include "widgets/ScrollBarExport.h"

#include "model/CWidget.h"
#include "model/XmlNode.h"
#include "prefs/ArchiveUtilities.h"
#include "publish/CPublishProgressDialog.h"
#include "widgets/WidgetExport.h"

#include <wx/dcmemory.h>
#include <wx/filefn.h>
#include <wx/xml/xml.h>

#include <algorithm>
#include <initializer_list>
#include <memory>

namespace
{
// A track `length` pixels long: the one-pixel track part drawn at every step along it.
wxBitmap ScrollBarTrack(const wxBitmap& part, bool horizontal, int length)
{
    // A bitmap needs at least one pixel, so a widget of zero width or height still gets a valid
    // track.
    length = std::max(1, length);
    wxBitmap track = horizontal ? wxBitmap(length, SCROLL_BAR_THICKNESS)
                                : wxBitmap(SCROLL_BAR_THICKNESS, length);
    wxMemoryDC dc(track);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    // For a horizontal length of 3 the part is drawn at x = 0, 1 and 2. An invalid part leaves the
    // track white.
    if (part.IsOk())
        for (int i = 0; i < length; ++i)
            dc.DrawBitmap(part, horizontal ? i : 0, horizontal ? 0 : i, true);
    // Detaches the bitmap from the DC before it is handed to the caller.
    dc.SelectObject(wxNullBitmap);
    return track;
}

// The layers drawn with their masks at (0, 0) over white; missing layers are skipped.
wxBitmap ComposedPicture(int width, int height, std::initializer_list<const wxBitmap*> layers)
{
    wxBitmap bitmap(width, height);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    // The pointers themselves must not be null; only an invalid bitmap is skipped. Later layers
    // cover earlier ones.
    for (const wxBitmap* layer : layers)
        if (layer->IsOk())
            dc.DrawBitmap(*layer, 0, 0, true);
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}
} // namespace

void PackJpegPicture(wxXmlNode* element, const wxBitmap* picture, const wxString& key,
                     const wxString& fileName, const wxString& folder, const wxString& outFolder,
                     const wxString& tourName)
{
    // The staging folder may not exist yet; without it the picture would be lost.
    EnsurePublishFolder(outFolder + "resources");
    const wxString staged = outFolder + "resources/" + fileName;
    if (picture && picture->IsOk())
        picture->SaveFile(staged, wxBITMAP_TYPE_JPEG);
    // The name inside the archive, which is also what the XML refers to. With folder "images" and
    // file "a.jpg" it is "images/a.jpg", while the staged file is "resources/a.jpg".
    const wxString entry = folder + "/" + fileName;
    wxHashMapString entries(100);
    entries[entry] = staged;
    ArchiveUtilities::AddFilesToZip(
        entries, outFolder + folder + "_" + CWidget::MakeSafeFileName(tourName) + ".zip", 0);
    element->AddChild(wxCreateNode(key, entry));
    // Must follow the packing, since the archive entry is filled from this staged file.
    if (wxFileExists(staged))
        wxRemoveFile(staged);
}

void ExportScrollBarElement(wxXmlNode* element, CPublishProgressDialog* progress,
                            CWidget& widget, bool horizontal, int alpha,
                            const wxString& horizontalButtonStem, const wxString& outFolder,
                            const wxString& tourName, const wxString& ownerName)
{
    CPublishProgressDialog slice(progress, 0, 100);
    // Owned here until it is attached, so an exception on the way frees the element with the
    // children added so far.
    std::unique_ptr<wxXmlNode> bar(
        new wxXmlNode(wxXML_ELEMENT_NODE, horizontal ? "HScrollbar" : "VScrollbar"));
    bar->AddChild(wxCreateNode("className", wxString("QMScrollBar")));
    slice.Update(10, true, wxString());
    bar->AddChild(wxCreateNode("name", wxString(horizontal ? "hbar" : "vbar")));
    bar->AddChild(wxCreateNode("alpha", alpha));
    bar->AddChild(
        wxCreateNode("ScrollBarDirection", wxString(horizontal ? "horizontal" : "vertical")));

    // Has to come before the m_bmp members are read, as the pictures below are all made from them.
    widget.EnsureScrollBarPictures();
    const wxString owner = CWidget::MakeSafeFileName(ownerName);
    // The extension is already part of the name, so it closes each file name below. Owner "Scene"
    // and widget "Text" give "Scene_hscroll_bgimg_Text.jpg" for a horizontal track.
    const wxString name = CWidget::MakeSafeFileName(widget.GetWidgetName()) + ".jpg";
    const wxString kind = horizontal ? "_hscroll_" : "_vscroll_";
    const wxString folder = "images";
    const wxRect& rect = widget.GetNormalWidgetRect();
    const wxBitmap track =
        ScrollBarTrack(horizontal ? widget.m_bmpHsbTrack : widget.m_bmpVsbTrack, horizontal,
                       horizontal ? rect.width : rect.height);
    // The track is a local bitmap; passing its address works because the picture is saved before
    // the call returns.
    PackJpegPicture(bar.get(), &track, "bgImg", owner + kind + "bgimg_" + name, folder,
                    outFolder, tourName);
    PackJpegPicture(bar.get(), horizontal ? &widget.m_bmpHsbBar : &widget.m_bmpVsbBar,
                    "barImg", owner + kind + "barimg_" + name, folder, outFolder, tourName);

    // The 18 pixels run along the bar and the thickness across it: 18 x 17 for a horizontal
    // button, 17 x 18 for a vertical one.
    const wxSize size = horizontal ? wxSize(18, SCROLL_BAR_THICKNESS)
                                   : wxSize(SCROLL_BAR_THICKNESS, 18);
    const wxBitmap& normal = horizontal ? widget.m_bmpHsbBtnNormal : widget.m_bmpVsbBtnNormal;
    const wxBitmap& pressed = horizontal ? widget.m_bmpHsbBtnPressed : widget.m_bmpVsbBtnPressed;
    // The arrows and the stems share one index: 0 is left or up, 1 is right or down. Changing the
    // order of one array alone would put the wrong arrow under a name.
    const wxBitmap* arrows[2] = {horizontal ? &widget.m_bmpHsbLeft : &widget.m_bmpVsbUp,
                                 horizontal ? &widget.m_bmpHsbRight : &widget.m_bmpVsbDown};
    const wxString stems[2] = {horizontal ? horizontalButtonStem + "_left_" : "_scroll_up_",
                               horizontal ? horizontalButtonStem + "_right_" : "_scroll_down_"};
    for (int i = 0; i < 2; ++i)
    {
        auto* button = new wxXmlNode(wxXML_ELEMENT_NODE, "QMScrollbarButton");
        button->AddChild(wxCreateNode("className", wxString("QMButton")));
        button->AddChild(wxCreateNode("name", wxString::Format("scrollbutton%d", i + 1)));
        button->AddChild(wxCreateNode("alpha", alpha));
        // The button face comes first and the arrow over it; the reverse order would hide the
        // arrow wherever the face is opaque.
        const wxBitmap up = ComposedPicture(size.x, size.y, {&normal, arrows[i]});
        PackJpegPicture(button, &up, "normalImg", owner + stems[i] + "normal_" + name, folder,
                        outFolder, tourName);
        const wxBitmap down = ComposedPicture(size.x, size.y, {&pressed, arrows[i]});
        PackJpegPicture(button, &down, "pressImg", owner + stems[i] + "press_" + name, folder,
                        outFolder, tourName);
        bar->AddChild(button);
    }
    // The parent node takes ownership, so the pointer is released to avoid a second delete.
    element->AddChild(bar.release());
}
