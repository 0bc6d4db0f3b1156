#include "model/ModelReading.h"

#include "model/XmlNode.h"

void ReadInt(wxXmlNode* node, int& out)
{
    long value = 0;
    wxParseNode(node, value, 0);
    out = static_cast<int>(value);
}
