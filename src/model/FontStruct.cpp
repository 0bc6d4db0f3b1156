/*
 * Turns the font record into one XML element whose children come in a fixed order, the two box
 * colours only on request.
 */
#include "model/FontStruct.h"

#include "model/XmlNode.h"

#include <wx/xml/xml.h>

void FontStruct::Export(wxXmlNode* parent, bool withBox) const
{
    auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, "QMFontStruct");
    node->AddChild(wxCreateNode("FontFaceName", m_strFaceName));
    node->AddChild(wxCreateNode("Size", m_nSize));
    node->AddChild(wxCreateNode("Color", m_clrText, true));
    node->AddChild(wxCreateNode("IsBold", m_bBold));
    node->AddChild(wxCreateNode("IsItalics", m_bItalic));
    if (withBox)
    {
        node->AddChild(wxCreateNode("BgColor", m_clrBackground, true));
        node->AddChild(wxCreateNode("BorderColor", m_clrBorder, true));
    }
    node->AddChild(wxCreateNode("Layout", m_nLayout));
    node->AddChild(wxCreateNode("Wrap", m_bWrap));
    // The parent owns the node from here on, so nothing in this method deletes it.
    parent->AddChild(node);
}
