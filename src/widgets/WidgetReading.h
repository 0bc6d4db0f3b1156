#pragma once

#include "model/CWidget.h"
#include "model/ModelReading.h"
#include "model/XmlNode.h"

#include <wx/xml/xml.h>

// Calls `read(child, name)` for each element child of `node` that `place(child)` does not
// take. False for no element.
template <class Place, class Read>
bool ReadElementChildren(const wxXmlNode* node, Place place, Read read)
{
    if (!node)
        return false;
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetType() == wxXML_ELEMENT_NODE && !place(child))
            read(child, child->GetName());
    }
    return true;
}

// Reads a widget's project element: the placement children every widget stores first
// ("Index", "Name", "X", "Y", "Width", "Height") go to the widget, every other element
// child to `read(child, name)`. `placed`, when given, takes the unzoomed rectangle as
// the "Height" child completes it. False for no element.
template <class Read>
bool ReadWidgetElement(CWidget& widget, const wxXmlNode* node, Read read,
                       wxRect* placed = nullptr)
{
    const auto place = [&widget, placed](wxXmlNode* child) {
        if (!widget.ReadPlacement(child))
            return false;
        if (placed && child->GetName() == L"Height")
            *placed = widget.GetNormalWidgetRect();
        return true;
    };
    return ReadElementChildren(node, place, read);
}

// As ReadWidgetElement for a marker, whose "X" and "Y" on the online map hold its
// longitude and latitude.
template <class Read>
bool ReadMarkerElement(CWidget& widget, const wxXmlNode* node, bool online, double& lng,
                       double& lat, Read read, wxRect* placed = nullptr)
{
    const auto place = [&](wxXmlNode* child) {
        const wxString& name = child->GetName();
        if (online && name == L"X")
            wxParseNode(child, lng, 0.0);
        else if (online && name == L"Y")
            wxParseNode(child, lat, 0.0);
        else if (!widget.ReadPlacement(child))
            return false;
        else if (placed && name == L"Height")
            *placed = widget.GetNormalWidgetRect();
        return true;
    };
    return ReadElementChildren(node, place, read);
}

// Reads what AddActionsAndAnchor writes ("ActionType", "Anchor"); false for any other
// child.
inline bool ReadActionsAndAnchor(CWidget& widget, wxXmlNode* child, const wxString& name)
{
    if (name == L"ActionType")
        widget.ReadBehavior(child);
    else if (name == L"Anchor")
        widget.m_nAnchor = ReadInt(child);
    else
        return false;
    return true;
}

// Reads what AddPerspective writes ("CanPersp", "points"); false for any other child.
inline bool ReadPerspective(CWidget& widget, wxXmlNode* child, const wxString& name)
{
    if (name == L"CanPersp")
        wxParseNode(child, widget.m_bCanPersp, true);
    else if (name == L"points")
        widget.ReadPoints(child);
    else
        return false;
    return true;
}
