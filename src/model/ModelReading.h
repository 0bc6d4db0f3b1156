#pragma once

#include <wx/colour.h>

class wxXmlNode;

// A window model's integer value: text that is not a decimal number gives 0.
void ReadInt(wxXmlNode* node, int& out);
int ReadInt(const wxXmlNode* node);
// A widget's boolean: "true"/"yes" or "false"/"no" in any case, anything else true.
bool ReadBool(const wxXmlNode* node);
// A widget's colour in either stored form; one that does not parse gives white.
wxColour ReadColour(const wxXmlNode* node);
// A double in the C locale; text that is no number gives 0.
double ReadDouble(const wxXmlNode* node);
