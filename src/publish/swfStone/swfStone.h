#pragma once

#include <wx/string.h>

#include <cstdint>
#include <vector>

class CPublishProgressDialog;

// Builds the single-file tour: the player movie with the tour's files (tag 100) and the
// loading variables (tag 101) stored in front of each of its code tags. Nothing in the
// player is trusted: a short, lying or broken player leaves the stone not OK with a
// reason, and a tour beyond the format's 32-bit lengths is refused.
class swfStone
{
public:
    using Bytes = std::vector<unsigned char>;

    static constexpr int kResourceTag = 100;
    static constexpr int kParameterTag = 101;

    // Reads the player and inflates a compressed body.
    explicit swfStone(const wxString& playerPath);

    bool IsOk() const { return m_strError.empty(); }
    // Why the player or the last save was refused; empty while all is well.
    const wxString& GetError() const { return m_strError; }

    bool addParams(const wxString& name, const wxString& value);
    // Adds the file at `path` under the entry name `name` (type 1 the configuration, 2 any
    // other file). A video (type 3) stores the movie beside `path` with the extension
    // ".swf". False, with a log line, when there is no file to add.
    bool add(const wxString& path, unsigned char type, const wxString& name);
    // Takes an entry; tag 100 adds it to the resources, any other to the parameters.
    // Gives the number of resources.
    size_t add(Bytes entry, unsigned long tag);
    // One resource entry; empty when its file cannot be read or the entry would not fit
    // the format's 32-bit sizes.
    static Bytes GetSingleResData(const wxString& path, unsigned char type, const wxString& name);
    // A 32-bit little-endian byte count, then the UTF-8 bytes of `text`.
    static Bytes GetStringData(const wxString& text);
    // Writes the private tag 100 or 101; false for any other number.
    bool addTag(Bytes& out, int tag) const;
    // Assembles the movie (compressed as "CWS" when asked) and writes it to `path`.
    // False, with the reason in GetError, when the player's tags run past its data, the
    // movie outgrows 32-bit lengths or the file cannot be written.
    bool saveSwfFile(const wxString& path, CPublishProgressDialog* progress, bool,
                     bool compress);

    // The length of the player's uncompressed body plus the size of every entry.
    uint64_t m_totalLength = 0;
    int m_width = 0;
    int m_height = 0;

private:
    // The uncompressed movie; `reported` follows the progress it gave.
    bool Assemble(Bytes& image, CPublishProgressDialog* progress, bool compress, int& reported);
    bool Fail(const wxString& reason);

    // The player's first eight bytes as read, then its uncompressed body.
    Bytes m_player;
    std::vector<Bytes> m_resources;
    std::vector<Bytes> m_parameters;
    wxString m_strError;
};
