#pragma once

#include "model/CWidget.h"

#include <wx/xml/xml.h>

// Reads a widget's project element: the placement children every widget stores first
// ("Index", "Name", "X", "Y", "Width", "Height") go to the widget, every other element
// child to `read(child, name)`. `placed`, when given, takes the unzoomed rectangle as
// the "Height" child completes it. False for no element.
template <class Read>
bool ReadWidgetElement(CWidget& widget, const wxXmlNode* node, Read read,
                       wxRect* placed = nullptr)
{
    if (!node)
        return false;
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        if (!widget.ReadPlacement(child))
            read(child, child->GetName());
        else if (placed && child->GetName() == L"Height")
            *placed = widget.GetNormalWidgetRect();
    }
    return true;
}
