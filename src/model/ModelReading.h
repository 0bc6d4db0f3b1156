#pragma once

class wxXmlNode;

// A window model's integer value: text that is not a decimal number gives 0.
void ReadInt(wxXmlNode* node, int& out);
int ReadInt(const wxXmlNode* node);
