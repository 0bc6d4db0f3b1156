#pragma once

class wxString;
class wxXmlDocument;

// Reads an XML file into the toolkit's tree, node for node as wxXmlDocument::Load builds it
// with its default flags, with two differences. A document nested deeper than kMaxDepth is
// refused: the toolkit frees a tree recursively, and a deep one overflows the stack. Text
// is gathered in one buffer per node: the toolkit appends each piece the parser hands it
// to the node's string, in time that grows with the square of the text's length.
class XmlDocumentReader
{
public:
    // Far beyond any project, skin template or preferences file.
    static constexpr int kMaxDepth = 256;

    // False, with the reason in the log, for a file that cannot be read, is not
    // well-formed or nests deeper than kMaxDepth; `doc` is then left as it was.
    static bool Load(const wxString& path, wxXmlDocument& doc);
};
