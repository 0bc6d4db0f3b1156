/*
 * Packs folders into zip archives, unpacks zip, tar and gzip files, and changes existing zip
 * archives. Extraction into a folder walks the entries in order, checks each name before it
 * becomes a path, and takes a listing that breaks off early as a failure; files written before a
 * failure stay. Changes to a zip go through one rewrite routine: callbacks choose which old
 * entries stay and append the new ones, and the old archive is replaced only by the final commit.
 * A zip stream must be closed before its file is committed or discarded, because closing writes
 * the archive's directory.
 */
#include "prefs/ArchiveUtilities.h"

#include "prefs/AtomicFileOutputStream.h"
#include "prefs/FileUtilities.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/progdlg.h>
#include <wx/tarstrm.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>
#include <wx/zstream.h>

#include <cstring>
#include <memory>
#include <utility>
#include <string>
#include <vector>

namespace
{
// Keeps the entry names as the archive stores them. The toolkit drops a leading "/" from
// the names it reports, and an entry stored under an absolute name must still be refused.
class StoredNameConv : public wxMBConv
{
public:
    // The archive stream calls this to decode texts, so recording here catches the raw bytes
    // before the toolkit normalises them. One text may be recorded more than once, since a
    // conversion can run first for the length and then for the result; Refused does not mind
    // duplicates.
    size_t ToWChar(wchar_t* dst, size_t dstLen, const char* src,
                   size_t srcLen = wxNO_LEN) const override
    {
        if (src)
        {
            // The source may come with a length instead of a terminator, and that length may count
            // the terminator, so trailing zero bytes are cut off to leave just the text.
            std::string stored(src, srcLen == wxNO_LEN ? std::strlen(src) : srcLen);
            while (!stored.empty() && stored.back() == '\0')
                stored.pop_back();
            m_stored.push_back(stored);
        }
        return wxConvLocal.ToWChar(dst, dstLen, src, srcLen);
    }
    size_t FromWChar(char* dst, size_t dstLen, const wchar_t* src,
                     size_t srcLen = wxNO_LEN) const override
    {
        return wxConvLocal.FromWChar(dst, dstLen, src, srcLen);
    }
    size_t GetMBNulLen() const override { return wxConvLocal.GetMBNulLen(); }
    wxMBConv* Clone() const override { return new StoredNameConv(*this); }

    // The texts converted since the last call.
    std::vector<std::string> Take() { return std::exchange(m_stored, {}); }

private:
    // Mutable because the conversion methods that fill it are const in the toolkit's interface.
    mutable std::vector<std::string> m_stored;
};

// Both separators count on every platform, so a name written with backslashes is split the same
// way as one with slashes.
bool IsNameSeparator(wxUniChar c)
{
    return c == '/' || c == '\\';
}

// True for a name that is absolute or has a ".." component.
bool LeavesFolder(const wxString& name)
{
    if (name.empty())
        return false;
    // The second test catches drive names: "C:/x" and "C:x" are both refused, as is any other name
    // with a colon in second place.
    if (IsNameSeparator(name[0]) || (name.length() >= 2 && name[1] == ':'))
        return true;
    wxString component;
    // The added "/" closes the last component, so "a/.." is caught too. For "a/../b" the
    // components are "a", "..", and the second one refuses the name; "a..b" is a single component
    // and passes.
    for (wxUniChar c : name + "/")
    {
        if (!IsNameSeparator(c))
        {
            component += c;
            continue;
        }
        if (component == "..")
            return true;
        component.clear();
    }
    return false;
}

// Checks the entry's name and every stored name that the toolkit turned into it.
template <class Entry>
bool Refused(const Entry& entry, StoredNameConv& conv)
{
    const wxString name = entry.GetInternalName();
    wxString offending = LeavesFolder(name) ? name : wxString();
    // An entry stored as "/etc/x" is reported as "etc/x", which passes the check above; the stored
    // text still has its slash and is caught here. The converter also sees texts other than names,
    // so a stored text counts only when the toolkit's own normalising turns it into this entry's
    // name.
    for (const std::string& raw : conv.Take())
    {
        const wxString stored(raw.c_str(), wxConvLocal);
        if (LeavesFolder(stored) && Entry::GetInternalName(stored, wxPATH_UNIX) == name)
            offending = stored;
    }
    const bool refused = !offending.empty();
    if (refused)
        wxLogError(_("The archive entry '%s' points outside the target folder; the archive "
                     "is refused."),
                   offending);
    return refused;
}

bool ArchiveExists(const wxString& path)
{
    if (wxFileExists(path))
        return true;
    wxLogError(_("Can not open file '%s'."), path);
    return false;
}

// An archive whose listing stopped before its end is damaged.
bool EndedCleanly(const wxArchiveInputStream& archive, const wxString& path)
{
    // GetNextEntry returns null both at the end and on an error, so the loops that use it cannot
    // tell the two apart. The stream's last error can: it is end-of-file only after a complete
    // listing.
    if (archive.GetLastError() == wxSTREAM_EOF)
        return true;
    wxLogError(_("The archive '%s' is damaged or truncated."), path);
    return false;
}

// False means the user cancelled, which callers treat like a failure. Without a dialog the work
// goes on.
bool ReportProgress(wxProgressDialog* progress, int handled, const wxString& name)
{
    return !progress || progress->Update(handled, wxString::Format(_("Writing %s"), name));
}

// Writes the current entry's bytes to `path` and confirms the entry's checks at its end.
bool WriteEntry(wxInputStream& in, wxFileOffset size, const wxString& path, const wxString& name)
{
    // The parent folders are made from the path itself, so files unpack even when the archive has
    // no folder entries or lists them later.
    const wxString parent = wxFileName(path).GetPath();
    if (!wxDirExists(parent) && !FileUtilities::MkDirRecursively(parent))
    {
        wxLogError(_("Can not create dir '%s'."), parent);
        return false;
    }
    if (!FileUtilities::CopyStreamToFile(in, path, size))
    {
        wxLogError(_("Can not create file '%s'."), path);
        return false;
    }
    // The copy stops at the stated size, before the stream has met the entry's end, where a zip
    // stream compares the checksum. Asking for one more byte forces that step: getting no byte and
    // end-of-file confirms the entry, while a byte too many or a read error fails it.
    char extra;
    in.Read(&extra, 1);
    if (in.LastRead() == 0 && in.GetLastError() == wxSTREAM_EOF)
        return true;
    wxLogError(_("Can not read zip entry '%s'."), name);
    return false;
}

// Opens an archive file for reading with the stored names watched.
template <class Stream>
class ArchiveReader
{
public:
    explicit ArchiveReader(const wxString& path) : m_file(path, "rb"), m_stream(m_file, m_conv) {}

    bool IsOk() const { return m_file.IsOk(); }
    Stream& GetStream() { return m_stream; }
    StoredNameConv& GetConv() { return m_conv; }

private:
    // The order of these members matters: the stream is built on the file and the converter, so it
    // must be constructed after them and destroyed before them.
    wxFFileInputStream m_file;
    StoredNameConv m_conv;
    Stream m_stream;
};

// Writes the file entries of an archive below `target`; with `makeFolders` the folder
// entries are created too.
bool ExtractZip(const wxString& zipPath, const wxString& target, wxProgressDialog* progress,
                bool makeFolders)
{
    if (!ArchiveExists(zipPath))
        return false;
    ArchiveReader<wxZipInputStream> reader(zipPath);
    if (!reader.IsOk())
        return false;
    wxZipInputStream& zip = reader.GetStream();
    int handled = 0;
    // The count goes up for skipped folder entries as well, so the progress value is the entry's
    // position in the archive and not the number of files written.
    for (std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry()); entry;
         entry.reset(zip.GetNextEntry()), ++handled)
    {
        // Runs for every entry, folders included, both to check the name and to empty the
        // converter's record before the next one is read.
        if (Refused(*entry, reader.GetConv()))
            return false;
        const wxString name = entry->GetInternalName();
        const wxString path = target + "/" + name;
        if (entry->IsDir())
        {
            // Owner access stays so the files that follow can be written inside.
            if (makeFolders && !wxDirExists(path))
                wxFileName::Mkdir(path, (entry->GetMode() & 0777) | 0700, wxPATH_MKDIR_FULL);
            continue;
        }
        if (!ReportProgress(progress, handled, name))
            return false;
        if (!zip.OpenEntry(*entry))
        {
            wxLogError(_("Can not read zip entry '%s'."), name);
            return false;
        }
        if (!WriteEntry(zip, entry->GetSize(), path, name))
            return false;
    }
    return EndedCleanly(zip, zipPath);
}

// Rewrites an archive through a temporary file: the old entries that `keep` accepts are
// copied over unchanged, then `add` writes the new ones. A missing archive reads as empty;
// one that exists but cannot be read is left alone and the call fails.
template <class Keep, class Add>
bool RewriteZip(const wxString& zipPath, int level, Keep keep, Add add)
{
    // The new content goes to a temporary file, so the old archive at the same path can still be
    // read below while its replacement is being written.
    AtomicFileOutputStream file(zipPath);
    if (!file.IsOk())
        return false;
    // The level applies to the entries that `add` writes; copied entries keep their compressed
    // data as it is.
    wxZipOutputStream out(file, level);
    bool ok = out.IsOk();
    if (ok && wxFileExists(zipPath))
    {
        wxFFileInputStream oldFile(zipPath, "rb");
        wxZipInputStream old(oldFile);
        // The archive's own data, such as its comment, has to be taken over before the first entry
        // is written.
        ok = oldFile.IsOk() && out.CopyArchiveMetaData(old);
        for (std::unique_ptr<wxZipEntry> entry(ok ? old.GetNextEntry() : nullptr); entry;
             entry.reset(old.GetNextEntry()))
        {
            // CopyEntry takes ownership of the entry, hence the release. `keep` is asked first, so
            // a dropped entry stays with the unique_ptr and is freed by the next reset.
            if (keep(*entry) && !out.CopyEntry(entry.release(), old))
            {
                ok = false;
                break;
            }
        }
        // A damaged old archive would otherwise lose the entries behind the damage when the
        // shortened copy replaced it.
        if (ok && !EndedCleanly(old, zipPath))
            ok = false;
    }
    ok = ok && add(out);
    // Close stands first so that it runs after a failure too: the stream must be finished before
    // the file under it is discarded.
    ok = out.Close() && ok;
    if (!ok)
    {
        wxLogError(_("The archive '%s' was not changed."), zipPath);
        file.Discard();
        return false;
    }
    if (!file.Commit())
    {
        wxLogError(_("Could not replace the archive '%s'."), zipPath);
        return false;
    }
    return true;
}

// Starts a new entry and copies the file into it; an unreadable file is logged and left out.
bool AddFileEntry(wxZipOutputStream& out, const wxString& name, const wxString& source,
                  bool readOnly)
{
    // The source is opened before the entry is started, so an unreadable file leaves no empty
    // entry behind. Returning true lets the rest of the archive go on.
    wxFFileInputStream in(source, "rb");
    if (!in.IsOk())
    {
        wxLogError(_("Can not read file '%s'; it is left out of the archive."), source);
        return true;
    }
    // PutNextEntry takes ownership of the entry, so it is not deleted here. A mode without write
    // bits marks the entry read-only.
    auto* entry = new wxZipEntry(name, wxDateTime::Now());
    if (readOnly)
        entry->SetMode(0);
    return out.PutNextEntry(entry) && FileUtilities::BufferedCopy(in, out);
}
} // namespace

bool ArchiveUtilities::PackFolder(const wxString& folder, const wxString& base,
                                  const wxString& zipPath)
{
    AtomicFileOutputStream file(zipPath);
    if (!file.IsOk())
        return false;
    wxZipOutputStream zip(file, 9);
    if (!zip.IsOk())
        return false;
    // Set before the first entry, so that everything Pack adds is stored without compression.
    zip.SetLevel(0);
    if (!Pack(folder, base, zip))
    {
        // The zip stream writes its directory when it closes; it must not find the file gone.
        zip.Close();
        file.Discard();
        return false;
    }
    // Only a stream that closed well is committed, since the directory written by Close is what
    // makes the file a readable zip.
    if (!zip.Close() || !file.Commit())
    {
        wxLogError(_("Could not write the archive '%s'."), zipPath);
        return false;
    }
    return true;
}

// Calls itself for each subfolder with the same `base`, so names stay relative to one place: with
// base "/p", the file "/p/a/x.txt" becomes "a/x.txt". The starting folder gets no entry of its
// own. An unreadable subfolder makes the result false, while an unreadable file is only left out.
bool ArchiveUtilities::Pack(const wxString& folder, const wxString& base, wxZipOutputStream& zip)
{
    wxDir dir;
    {
        // Silences the toolkit's own message, as the failure is logged just below with the
        // folder's name.
        wxLogNull quiet;
        dir.Open(folder);
    }
    if (!dir.IsOpened())
    {
        wxLogError("Error opening directory %s for packing", folder);
        return false;
    }
    wxArrayString names;
    wxString name;
    // Hidden files are packed too. Without the flag for "." and "..", the listing leaves those two
    // out, which keeps the recursion from going round in circles.
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
         more; more = dir.GetNext(&name))
        names.Add(name);

    bool ok = true;
    for (const wxString& child : names)
    {
        const wxString path = folder + "/" + child;
        wxFileName relative(path);
        relative.MakeRelativeTo(base);
        // A link could pull in files from outside the folder, or the folder itself again.
        if (wxFileName::Exists(path, wxFILE_EXISTS_SYMLINK | wxFILE_EXISTS_NO_FOLLOW))
        {
            wxLogWarning("Left the symbolic link %s out of the archive.", path);
        }
        else if (wxDirExists(path))
        {
            // The call stands before `ok` here and below, so the remaining children are still
            // packed after one has failed.
            ok = zip.PutNextDirEntry(relative.GetFullPath(), wxDateTime::Now()) && ok;
            ok = Pack(path, base, zip) && ok;
        }
        else if (wxFileExists(path))
        {
            ok = AddFileEntry(zip, relative.GetFullPath(), path, true) && ok;
        }
        else
        {
            wxLogError("Error, %s returned is not file nor directory!", path);
        }
    }
    return ok;
}

// Folder entries are passed over, so a folder appears only when some file lies in it;
// ExtractZipFiles with a target folder creates the empty ones as well.
bool ArchiveUtilities::UnPackFolder(const wxString& zipPath, const wxString& targetFolder)
{
    return UnzipTo(zipPath, targetFolder, nullptr);
}

bool ArchiveUtilities::UnzipTo(const wxString& zipPath, const wxString& targetFolder,
                               wxProgressDialog* progress)
{
    return ExtractZip(zipPath, targetFolder, progress, false);
}

bool ArchiveUtilities::UntarTo(const wxString& tarPath, const wxString& targetFolder,
                               wxProgressDialog* progress)
{
    if (!ArchiveExists(tarPath))
        return false;
    ArchiveReader<wxTarInputStream> reader(tarPath);
    if (!reader.IsOk())
        return false;
    wxTarInputStream& tar = reader.GetStream();
    int handled = 0;
    for (std::unique_ptr<wxTarEntry> entry(tar.GetNextEntry()); entry;
         entry.reset(tar.GetNextEntry()), ++handled)
    {
        if (Refused(*entry, reader.GetConv()))
            return false;
        // Links, devices and folder entries are passed over; WriteEntry makes the folders that
        // files need. The name check comes before this, so a refused name on a skipped entry still
        // ends the extraction.
        if (entry->GetTypeFlag() != wxTAR_REGTYPE)
            continue;
        const wxString name = entry->GetInternalName();
        const wxString path = targetFolder + "/" + name;
        if (!ReportProgress(progress, handled, name) ||
            !WriteEntry(tar, entry->GetSize(), path, name))
            return false;
        // Plain permissions only: set-user and set-group bits never come from an archive.
        FileUtilities::Chmod(path, entry->GetMode() & 0777, false);
    }
    return EndedCleanly(tar, tarPath);
}

bool ArchiveUtilities::GUnzipTo(const wxString& sourcePath, const wxString& outputPath)
{
    if (!ArchiveExists(sourcePath))
        return false;
    // The source is opened before the output, so an unreadable source leaves an existing output
    // file untouched.
    wxFFileInputStream in(sourcePath, "rb");
    if (!in.IsOk())
        return false;
    // The automatic mode recognises a gzip or a zlib header by itself.
    wxZlibInputStream unzipped(in, wxZLIB_AUTO);
    wxFFileOutputStream out(outputPath, "wb");
    if (!out.IsOk())
        return false;
    const bool copied = FileUtilities::BufferedCopy(unzipped, out);
    // Close comes first so that it runs even when the copy failed, and because buffered data may
    // fail to reach the disk only at this point.
    if (!out.Close() || !copied)
    {
        wxLogError(_("Could not unpack '%s' to '%s'."), sourcePath, outputPath);
        return false;
    }
    return true;
}

bool ArchiveUtilities::ExtractZipFiles(const wxString& zipPath, const wxString& targetFolder)
{
    return ExtractZip(zipPath, targetFolder, nullptr, true);
}

// The map leads from entry name to output path, so the destinations come from the caller and not
// from the archive. A name in the map that the archive lacks does not make the call fail.
bool ArchiveUtilities::ExtractZipFiles(const wxHashMapString& files, const wxString& zipPath)
{
    if (!ArchiveExists(zipPath))
        return false;
    wxFFileInputStream file(zipPath, "rb");
    if (!file.IsOk())
        return false;
    wxZipInputStream zip(file);
    for (std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry()); entry;
         entry.reset(zip.GetNextEntry()))
    {
        if (entry->IsDir())
            continue;
        // GetName gives the name in the platform's path format, so the map's keys must use native
        // separators. DelFilesFromZip and FindEntry compare internal names instead, which use "/".
        const wxString name = entry->GetName();
        if (!zip.OpenEntry(*entry))
        {
            wxLogError(_("Can not read zip entry '%s'."), name);
            return false;
        }
        const auto found = files.find(name);
        if (found == files.end())
        {
            wxLogError("Can not Found file.0x123");
            continue;
        }
        if (!WriteEntry(zip, entry->GetSize(), found->second, name))
            return false;
    }
    return EndedCleanly(zip, zipPath);
}

// Old entries whose names are in the map are dropped, so the new ones replace them instead of
// standing beside them. The level of -1 is zlib's default compression.
bool ArchiveUtilities::AddFilesToZip(const wxHashMapString& files, const wxString& zipPath)
{
    if (files.empty())
        return false;
    return RewriteZip(
        zipPath, -1, [&](const wxZipEntry& entry) { return files.find(entry.GetName()) == files.end(); },
        [&](wxZipOutputStream& out) {
            for (const auto& [name, source] : files)
            {
                if (name.empty())
                    continue;
                // An empty source asks for a folder entry of that name.
                if (source.empty())
                {
                    if (!out.PutNextDirEntry(name, wxDateTime::Now()))
                        return false;
                }
                else if (wxFileExists(source) && !AddFileEntry(out, name, source, false))
                {
                    return false;
                }
            }
            return true;
        });
}

// Differs from the overload above in that new entries are stored uncompressed and marked
// read-only, and an empty source is skipped instead of making a folder entry.
bool ArchiveUtilities::AddFilesToZip(const wxHashMapString& files, const wxString& zipPath, int)
{
    // Nothing to add to an archive that does not exist: no empty archive is left behind.
    bool anySource = false;
    for (const auto& [name, source] : files)
        anySource = anySource || (!name.empty() && wxFileExists(source));
    if (!anySource && !wxFileExists(zipPath))
        return false;
    return RewriteZip(
        zipPath, 0, [&](const wxZipEntry& entry) { return files.find(entry.GetName()) == files.end(); },
        [&](wxZipOutputStream& out) {
            for (const auto& [name, source] : files)
            {
                if (!name.empty() && wxFileExists(source) && !AddFileEntry(out, name, source, true))
                    return false;
            }
            return true;
        });
}

bool ArchiveUtilities::AddStreamToZip(wxInputStream& in, const wxString& entryName,
                                      const wxString& zipPath)
{
    // Checked before the rewrite starts. If the stream fails later, during the copy, the callback
    // returns false and the old archive stays.
    if (!in.IsOk())
        return false;
    return RewriteZip(
        zipPath, -1, [&](const wxZipEntry& entry) { return entry.GetName() != entryName; },
        [&](wxZipOutputStream& out) {
            return out.PutNextEntry(entryName, wxDateTime::Now()) &&
                   FileUtilities::BufferedCopy(in, out);
        });
}

bool ArchiveUtilities::DelFilesFromZip(const wxString& entryName, const wxString& zipPath)
{
    // Every entry of that name goes, duplicates included. When none matches, the archive is
    // rewritten with the same entries and the call still succeeds.
    return RewriteZip(
        zipPath, -1,
        [&](const wxZipEntry& entry) { return entry.GetInternalName() != entryName; },
        [](wxZipOutputStream&) { return true; });
}

// The names are appended to what `names` already holds, and folder entries are left out.
void ArchiveUtilities::DumpZipFiles(const wxString& zipPath, wxArrayString& names)
{
    if (!wxFileExists(zipPath))
        return;
    wxFFileInputStream file(zipPath, "rb");
    if (!file.IsOk())
        return;
    wxZipInputStream zip(file);
    for (std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry()); entry;
         entry.reset(zip.GetNextEntry()))
    {
        if (!entry->IsDir())
            names.Add(entry->GetName());
    }
}

int ArchiveUtilities::GetZipEntryCount(const wxString& zipPath)
{
    if (!wxFileExists(zipPath))
        return 0;
    wxFFileInputStream file(zipPath, "rb");
    if (!file.IsOk())
        return 0;
    wxZipInputStream zip(file);
    // Taken from the record at the end of the zip, without walking the entries. Folder entries
    // count too, so the number can be higher than that of the names DumpZipFiles lists.
    return zip.GetTotalEntries();
}

// Searches forward from the stream's current place, so entries already passed are not found again.
// On success the stream stands at the entry, ready to read its data, and the caller owns the
// returned object; null means that no further entry matched.
wxZipEntry* ArchiveUtilities::FindEntry(wxZipInputStream& zip, const wxString& entryName)
{
    for (std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry()); entry;
         entry.reset(zip.GetNextEntry()))
    {
        if (entry->GetInternalName() == entryName)
            return entry.release();
    }
    return nullptr;
}

bool ArchiveUtilities::CopyEntryToFile(wxZipInputStream& zip, const wxString& path,
                                       wxZipEntry& entry)
{
    return zip.OpenEntry(entry) && FileUtilities::CopyStreamToFile(zip, path, entry.GetSize());
}

bool ArchiveUtilities::CopyStreamToFile(wxInputStream& in, const wxString& path,
                                        wxFileOffset count)
{
    return FileUtilities::CopyStreamToFile(in, path, count);
}

bool ArchiveUtilities::BufferedCopy(wxInputStream& in, wxOutputStream& out, wxFileOffset count)
{
    return FileUtilities::BufferedCopy(in, out, count);
}

bool ArchiveUtilities::UnPack(const wxString& targetFolder, wxZipInputStream& zip)
{
    for (std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry()); entry;
         entry.reset(zip.GetNextEntry()))
    {
    }
    return true;
}

// Keeps each file's path below `base`: with base "/p" and target "/t", "/p/a/x.txt" goes to
// "/t/a/x.txt". Existing files are replaced. The first failed copy or a cancelled dialog ends the
// work, and files copied by then stay.
bool ArchiveUtilities::CopyTo(const wxString& base, const wxArrayString& files,
                              const wxString& targetFolder, wxProgressDialog* progress)
{
    for (size_t i = 0; i < files.size(); ++i)
    {
        wxFileName relative(files[i]);
        relative.MakeRelativeTo(base);
        const wxString target = targetFolder + "/" + relative.GetFullPath();
        if (!ReportProgress(progress, static_cast<int>(i), relative.GetFullPath()))
            return false;
        FileUtilities::MkDirRecursively(wxFileName(target).GetPath());
        if (!FileUtilities::CopyFile(files[i], target, FileUtilities::COPY_REPLACE))
            return false;
    }
    return true;
}
