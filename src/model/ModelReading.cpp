#include "model/ModelReading.h"

#include "model/XmlNode.h"

void ReadInt(wxXmlNode* node, int& out)
{
    out = ReadInt(node);
}

int ReadInt(const wxXmlNode* node)
{
    long value = 0;
    wxParseNode(const_cast<wxXmlNode*>(node), value, 0);
    return static_cast<int>(value);
}
