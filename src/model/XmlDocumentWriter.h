#pragma once

class wxOutputStream;
class wxXmlDocument;

// Writes a document exactly as wxXmlDocument::Save does, byte for byte, in a
// fraction of its time: the toolkit converts and writes every small piece on
// its own, which made saving a large project cost as much as building it.
class XmlDocumentWriter
{
public:
    // False when the stream fails or a text holds a character UTF-8 cannot carry.
    static bool Save(const wxXmlDocument& doc, wxOutputStream& out, int indentStep);
};
