#pragma once

class wxString;
class wxXmlDocument;

// Reads an XML file into the toolkit's tree, node for node as wxXmlDocument::Load builds it
// with its default flags, with these differences. A document nested deeper than kMaxDepth
// is refused: the toolkit frees a tree recursively, and a deep one overflows the stack. A
// file larger than kMaxBytes is refused before it is read. Text is gathered in one buffer
// per node: the toolkit appends each piece the parser hands it to the node's string, in
// time that grows with the square of the text's length. A byte that the declared encoding
// does not define refuses the file, where the toolkit's loader would put in its place the
// character of the byte before it.
class XmlDocumentReader
{
public:
    // Far beyond any project, skin template or preferences file.
    static constexpr int kMaxDepth = 256;
    // The tree takes up to about 40 times the file (a file of nothing but empty elements):
    // this much is a tree of 16 GB at worst. The largest projects, of 115,000 scenes, take
    // 300 MB.
    static constexpr long long kMaxBytes = 400LL << 20;

    // False, with the reason in the log and in `reason` when given, for a file that cannot
    // be read (or is no regular file), is larger than kMaxBytes, is not well-formed, holds a
    // byte its encoding does not define or nests deeper than kMaxDepth; `doc` is then left
    // as it was.
    static bool Load(const wxString& path, wxXmlDocument& doc, wxString* reason = nullptr);
};
