/*
 * Reads typed values from XML nodes through wxParseNode, each reader passing its own fallback for
 * text that does not parse.
 */
#include "model/ModelReading.h"

#include "model/XmlNode.h"

void ReadInt(wxXmlNode* node, int& out)
{
    // Picks the one-argument overload below, so both forms share its fallback of 0.
    out = ReadInt(node);
}

int ReadInt(const wxXmlNode* node)
{
    long value = 0;
    wxParseNode(const_cast<wxXmlNode*>(node), value, 0);
    return static_cast<int>(value);
}

bool ReadBool(const wxXmlNode* node)
{
    bool value = true;
    wxParseNode(const_cast<wxXmlNode*>(node), value, true);
    return value;
}

wxColour ReadColour(const wxXmlNode* node)
{
    wxColour colour;
    wxParseNode(const_cast<wxXmlNode*>(node), colour, *wxWHITE);
    return colour;
}

double ReadDouble(const wxXmlNode* node)
{
    double value = 0.0;
    wxParseNode(const_cast<wxXmlNode*>(node), value, 0.0);
    return value;
}
