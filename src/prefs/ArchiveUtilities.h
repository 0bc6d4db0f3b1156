#pragma once

#include "prefs/wxHashMapString.h"

#include <wx/arrstr.h>
#include <wx/filefn.h>
#include <wx/string.h>

class wxInputStream;
class wxOutputStream;
class wxProgressDialog;
class wxZipEntry;
class wxZipInputStream;
class wxZipOutputStream;

// Static helpers that pack folders into zip archives, rewrite archives and unpack zip, tar
// and gzip data. Unpacking never writes outside its target folder: an entry whose stored
// name is absolute or climbs out with ".." makes the call fail.
class ArchiveUtilities
{
public:
    ArchiveUtilities() = delete;

    // Packing: entry names are paths relative to `base`.
    static bool PackFolder(const wxString& folder, const wxString& base, const wxString& zipPath);
    static bool Pack(const wxString& folder, const wxString& base, wxZipOutputStream& zip);

    // Unpacking.
    static bool UnPackFolder(const wxString& zipPath, const wxString& targetFolder);
    static bool UnzipTo(const wxString& zipPath, const wxString& targetFolder,
                        wxProgressDialog* progress);
    static bool UntarTo(const wxString& tarPath, const wxString& targetFolder,
                        wxProgressDialog* progress);
    static bool GUnzipTo(const wxString& sourcePath, const wxString& outputPath);
    static bool ExtractZipFiles(const wxString& zipPath, const wxString& targetFolder);
    // Writes each entry named by a key to the path given by its value.
    static bool ExtractZipFiles(const wxHashMapString& files, const wxString& zipPath);

    // Rewriting through a temporary file committed over the archive at the end. An
    // entry named by a key is replaced; the other entries are kept as they are.
    static bool AddFilesToZip(const wxHashMapString& files, const wxString& zipPath);
    // As above, writing the new entries uncompressed; an empty map keeps the archive as is.
    static bool AddFilesToZip(const wxHashMapString& files, const wxString& zipPath, int unused);
    static bool AddStreamToZip(wxInputStream& in, const wxString& entryName,
                               const wxString& zipPath);
    static bool DelFilesFromZip(const wxString& entryName, const wxString& zipPath);

    // Listing and lookup.
    static void DumpZipFiles(const wxString& zipPath, wxArrayString& names);
    static int GetZipEntryCount(const wxString& zipPath);
    // The next entry with this internal name, owned by the caller, or null.
    static wxZipEntry* FindEntry(wxZipInputStream& zip, const wxString& entryName);
    static bool CopyEntryToFile(wxZipInputStream& zip, const wxString& path, wxZipEntry& entry);
    static bool CopyStreamToFile(wxInputStream& in, const wxString& path, wxFileOffset count);
    static bool BufferedCopy(wxInputStream& in, wxOutputStream& out, wxFileOffset count);
    // Reads past every entry of the stream without extracting anything.
    static bool UnPack(const wxString& targetFolder, wxZipInputStream& zip);
    // Copies files, keeping their paths relative to `base`, below `targetFolder`.
    static bool CopyTo(const wxString& base, const wxArrayString& files,
                       const wxString& targetFolder, wxProgressDialog* progress);
};
