/*
 * Runs ArchiveUtilities on real archives below the test folder and compares the bytes, names and
 * modes that come out. Zip files are packed from the tree of MakeTree(), built up by
 * AddFilesToZip(), or put together byte by byte by StoredZip() where a test needs exact names or
 * offsets; tar and gzip files come from the toolkit's output streams. Damaged archives are made by
 * cutting or changing the bytes of good ones. Each test builds its own files, so the tests need no
 * order among themselves.
 */
#include "prefs/ArchiveUtilities.h"
#include "prefs/FileUtilities.h"
#include "support/TempDirTest.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/mstream.h>
#include <wx/tarstrm.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>
#include <wx/zstream.h>

#include <sys/stat.h>
#include <zlib.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
using Entries = std::vector<std::pair<std::string, std::string>>;

// Zip fields are little-endian whatever the host, so the low byte goes first: 0x1234 is written as
// 0x34, 0x12. Bits above the sixteenth are dropped.
void Put16(std::string& out, unsigned value)
{
    out += static_cast<char>(value & 0xff);
    out += static_cast<char>((value >> 8) & 0xff);
}

// The low half goes first as well, so the signature 0x04034b50 comes out as 50 4b 03 04, the
// letters "PK" and then 3 and 4.
void Put32(std::string& out, unsigned long value)
{
    Put16(out, value & 0xffff);
    Put16(out, (value >> 16) & 0xffff);
}

// A stored (uncompressed) zip archive with the names exactly as given, which the
// toolkit's writer would clean up.
std::string StoredZip(const Entries& entries)
{
    // Collects the local headers with their data, while central gathers the matching directory
    // entries. The two are joined only at the end, since the directory has to follow the last
    // entry.
    std::string body;
    std::string central;
    for (const auto& [name, data] : entries)
    {
        // Must fit the data, or a reader that compares checksums would refuse the entry for that
        // and not for its name.
        const unsigned long crc =
            crc32(0, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size()));
        // Taken before the entry is appended, so it is where its local header begins: 0 for the
        // first entry. The directory entry points back to it.
        const unsigned long offset = body.size();
        // The 26 bytes from the version needed to the extra length are the same in both headers,
        // so they are built once and appended after each signature.
        std::string common;
        Put16(common, 20); // version needed
        Put16(common, 0);  // flags
        Put16(common, 0);  // method: stored
        // The time is the low half and the date the high one: 0x0021 is day 1, month 1, year 0
        // counted from 1980. A date of plain 0 would have no valid day or month.
        Put32(common, 0x00210000); // DOS date and time
        Put32(common, crc);
        // The compressed and the full size, which are equal because the data is stored.
        Put32(common, data.size());
        Put32(common, data.size());
        Put16(common, name.size());
        Put16(common, 0); // extra length

        Put32(body, 0x04034b50);
        body += common + name + data;

        Put32(central, 0x02014b50);
        Put16(central, 20); // made by
        central += common;
        Put16(central, 0); // comment length
        Put16(central, 0); // disk
        Put16(central, 0); // internal attributes
        Put32(central, 0); // external attributes
        Put32(central, offset);
        central += name;
    }
    std::string end;
    Put32(end, 0x06054b50);
    Put16(end, 0);
    Put16(end, 0);
    // The entries on this disk and the entries in all, equal in an archive of one part.
    Put16(end, entries.size());
    Put16(end, entries.size());
    Put32(end, central.size());
    // The directory starts right after the body, so the body's size is its offset.
    Put32(end, body.size());
    Put16(end, 0);
    return body + central + end;
}

std::string Binary()
{
    // The length is given because the literal holds a zero byte; without it the string would end
    // after "head".
    std::string bytes("head\0\x01\x02\xff tail", 13);
    // 7 shares no factor with 256, so the low byte passes through all 256 values before it
    // repeats, and 3000 steps cover them many times over. A conversion of text or line ends would
    // show.
    for (int i = 0; i < 3000; ++i)
        bytes += static_cast<char>(i * 7);
    return bytes;
}

class ArchiveUtilitiesTest : public TempDirTest
{
protected:
    // pictures/scene/a.bin, pictures/scene/sub/b.txt, pictures/scene/.hidden, and an
    // empty folder pictures/scene/empty.
    wxString MakeTree()
    {
        WriteFile("pictures/scene/a.bin", Binary());
        WriteFile("pictures/scene/sub/b.txt", "text");
        WriteFile("pictures/scene/.hidden", "dot");
        // Made by itself, since writing files creates no folder that stays empty.
        wxFileName::Mkdir(PathOf("pictures/scene/empty"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        return PathOf("pictures/scene");
    }

    // Writes the tree and packs it relative to "pictures", which is why the entry names begin with
    // "scene/". The check is an EXPECT because an ASSERT cannot be used in a function that returns
    // a value.
    wxString Packed()
    {
        const wxString zip = PathOf("scene.zip");
        EXPECT_TRUE(ArchiveUtilities::PackFolder(MakeTree(), PathOf("pictures"), zip));
        return zip;
    }

    // True for files only; a folder of that name gives false, so folders are checked with
    // wxDirExists.
    bool Exists(const wxString& relative) const { return wxFileExists(PathOf(relative)); }
};

TEST_F(ArchiveUtilitiesTest, PackThenUnpackGivesTheSameBytes)
{
    // Has to be there before Packed() runs, as the packing itself is expected to clear it away.
    WriteFile(".scene.zip.qmsave-Ab12Cd", "left by an interrupted pack");
    const wxString zip = Packed();
    EXPECT_FALSE(Exists(".scene.zip.qmsave-Ab12Cd"));
    wxArrayString names;
    ArchiveUtilities::DumpZipFiles(zip, names);
    names.Sort();
    EXPECT_EQ(wxJoin(names, ','), "scene/.hidden,scene/a.bin,scene/sub/b.txt");
    // Folder entries count here, while the dump above gave names of files only.
    EXPECT_EQ(ArchiveUtilities::GetZipEntryCount(zip), 5); // three files, two folders

    // Neither "out" nor "out/deep" exists yet, so unpacking has to create both levels.
    ASSERT_TRUE(ArchiveUtilities::UnPackFolder(zip, PathOf("out/deep")));
    for (const char* file : {"a.bin", "sub/b.txt", ".hidden"})
    {
        EXPECT_TRUE(FileUtilities::FilesEqual(PathOf("pictures/scene/") + file,
                                              PathOf("out/deep/scene/") + file))
            << file;
    }
    EXPECT_FALSE(wxDirExists(PathOf("out/deep/scene/empty"))) << "folders come only with files";

    // Unlike UnPackFolder, this call also recreates the empty folder.
    ASSERT_TRUE(ArchiveUtilities::ExtractZipFiles(zip, PathOf("out2")));
    EXPECT_EQ(ReadFile(PathOf("out2/scene/a.bin")), Binary());
    EXPECT_TRUE(wxDirExists(PathOf("out2/scene/empty")));
}

TEST_F(ArchiveUtilitiesTest, EntriesLeavingTheTargetAreRefused)
{
    // For a target named "target", "a/../../evil.txt" enters a, then climbs two levels and lands
    // beside the target. The last three are looked for inside it: a name with a leading slash or
    // with backslashes must be refused, not stored under a trimmed or literal name.
    const struct
    {
        const char* name;
        const char* outside; // where the entry would land, relative to the test folder
    } cases[] = {
        {"../evil.txt", "evil.txt"},
        {"a/../../evil.txt", "evil.txt"},
        {"../../evil.txt", "../evil.txt"},
        {"/abs/evil.txt", "target/abs/evil.txt"},
        {"\\abs\\evil.txt", "target/\\abs\\evil.txt"},
        {"..\\evil.txt", "target/..\\evil.txt"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The acceptable entry comes first, so a good start must not hide the bad name after it.
        const wxString zip = WriteFile("bad.zip", StoredZip({{"ok.txt", "fine"}, {c.name, "evil"}}));
        // Each of the three ways to extract a whole archive has to refuse by itself.
        EXPECT_FALSE(ArchiveUtilities::UnPackFolder(zip, PathOf("target")));
        EXPECT_FALSE(ArchiveUtilities::UnzipTo(zip, PathOf("target"), nullptr));
        EXPECT_FALSE(ArchiveUtilities::ExtractZipFiles(zip, PathOf("target")));
        EXPECT_FALSE(Exists(c.outside));
        EXPECT_FALSE(wxFileExists("/abs/evil.txt"));
    }

    // The same hand-made archive with safe names unpacks, so the refusal is the names'.
    const wxString good = WriteFile("good.zip", StoredZip({{"ok.txt", "fine"}, {"d/x.txt", "x"}}));
    ASSERT_TRUE(ArchiveUtilities::UnPackFolder(good, PathOf("target2")));
    EXPECT_EQ(ReadFile(PathOf("target2/d/x.txt")), "x");
}

TEST_F(ArchiveUtilitiesTest, MissingTruncatedOrDamagedArchivesFail)
{
    const wxString zip = Packed();
    const std::string bytes = ReadFile(zip);
    // Half the bytes lose the directory and the end record.
    const wxString truncated = WriteFile("truncated.zip", bytes.substr(0, bytes.size() / 2));
    // The end record takes at least 22 bytes, so cutting 10 breaks it alone and leaves the entries
    // and the directory whole.
    const wxString noEnd = WriteFile("noend.zip", bytes.substr(0, bytes.size() - 10));
    std::string damagedBytes = StoredZip({{"a.txt", "some stored bytes"}});
    // 30 bytes of local header, 5 of the name "a.txt", then index 3 of the data: the "e" of
    // "some". The sizes stay right, so only the checksum can tell.
    damagedBytes[30 + 5 + 3] ^= 0x55; // a byte of the entry's data: the checksum no longer fits
    const wxString damaged = WriteFile("damaged.zip", damagedBytes);

    for (const wxString& path : {PathOf("missing.zip"), truncated, noEnd, damaged})
    {
        SCOPED_TRACE(path.ToStdString());
        EXPECT_FALSE(ArchiveUtilities::UnPackFolder(path, PathOf("t1")));
        EXPECT_FALSE(ArchiveUtilities::UnzipTo(path, PathOf("t2"), nullptr));
        EXPECT_FALSE(ArchiveUtilities::ExtractZipFiles(path, PathOf("t3")));
        // When extracting, the map leads from the entry's name to the file to write. Only
        // damaged.zip holds "a.txt".
        wxHashMapString map;
        map["a.txt"] = PathOf("t4/a.txt");
        EXPECT_FALSE(ArchiveUtilities::ExtractZipFiles(map, path));
    }
    EXPECT_EQ(ArchiveUtilities::GetZipEntryCount(PathOf("missing.zip")), 0);
    EXPECT_FALSE(ArchiveUtilities::UntarTo(PathOf("missing.tar"), PathOf("t5"), nullptr));
    EXPECT_FALSE(ArchiveUtilities::GUnzipTo(PathOf("missing.gz"), PathOf("t6")));
}

TEST_F(ArchiveUtilitiesTest, AddingReplacesNamedEntriesAndKeepsTheRest)
{
    const wxString zip = PathOf("res.zip");
    const wxString one = WriteFile("src/one.txt", "one");
    const wxString two = WriteFile("src/two.txt", "two");
    const wxString newer = WriteFile("src/newer.txt", "newer");

    // When adding, the map leads from the entry's name to the file to read.
    wxHashMapString first;
    first["skin/one.txt"] = one;
    first["skin/two.txt"] = two;
    first["skin/absent.txt"] = PathOf("src/absent.txt"); // skipped
    ASSERT_TRUE(ArchiveUtilities::AddFilesToZip(first, zip, 0));

    wxHashMapString second;
    second["skin/two.txt"] = newer;
    WriteFile(".res.zip.qmsave-Ab12Cd", "left by an interrupted rewrite");
    ASSERT_TRUE(ArchiveUtilities::AddFilesToZip(second, zip));
    EXPECT_FALSE(Exists(".res.zip.qmsave-Ab12Cd"));
    // Still two: the entry named again was replaced, not added a second time, and the one not
    // named was carried over.
    EXPECT_EQ(ArchiveUtilities::GetZipEntryCount(zip), 2);

    wxHashMapString out;
    out["skin/one.txt"] = PathOf("x/one.txt");
    out["skin/two.txt"] = PathOf("x/two.txt");
    ASSERT_TRUE(ArchiveUtilities::ExtractZipFiles(out, zip));
    EXPECT_EQ(ReadFile(PathOf("x/one.txt")), "one");
    EXPECT_EQ(ReadFile(PathOf("x/two.txt")), "newer");

    wxMemoryInputStream stream("streamed", 8);
    ASSERT_TRUE(ArchiveUtilities::AddStreamToZip(stream, "skin/s.txt", zip));
    ASSERT_TRUE(ArchiveUtilities::DelFilesFromZip("skin/one.txt", zip));
    wxArrayString names;
    ArchiveUtilities::DumpZipFiles(zip, names);
    names.Sort();
    EXPECT_EQ(wxJoin(names, ','), "skin/s.txt,skin/two.txt");

    // With nothing to add the call reports failure, even though the archive is a good one.
    EXPECT_FALSE(ArchiveUtilities::AddFilesToZip(wxHashMapString(), zip));
}

TEST_F(ArchiveUtilitiesTest, RewritingADamagedArchiveLeavesItAlone)
{
    // Begins with the signature of a local header but has no directory, so it looks like a zip
    // file only at first sight.
    const std::string broken = "PK\x03\x04 not really an archive";
    const wxString zip = WriteFile("broken.zip", broken);
    wxHashMapString files;
    // The source file exists, so the failure below can only come from the archive.
    files["a.txt"] = WriteFile("a.txt", "a");
    EXPECT_FALSE(ArchiveUtilities::AddFilesToZip(files, zip, 0));
    EXPECT_FALSE(ArchiveUtilities::DelFilesFromZip("a.txt", zip));
    EXPECT_EQ(ReadFile(zip), broken);
}

TEST_F(ArchiveUtilitiesTest, TarEntriesStayInsideAndLoseSpecialBits)
{
    // An ASSERT that fails in here leaves the lambda only, not the test. On return the tar stream
    // goes before the file stream it writes to, and the file is closed before anyone reads it.
    const auto writeTar = [&](const wxString& path, const Entries& entries, int mode) {
        wxFFileOutputStream file(path, "wb");
        wxTarOutputStream tar(file);
        for (const auto& [name, data] : entries)
        {
            // The tar stream takes ownership of the entry, so it is not deleted here.
            auto* entry = new wxTarEntry(name);
            entry->SetMode(mode);
            ASSERT_TRUE(tar.PutNextEntry(entry));
            tar.Write(data.data(), data.size());
        }
        ASSERT_TRUE(tar.Close());
    };

    const wxString good = PathOf("good.tar");
    // 06755 is 0755 with the set-user-ID bit (04000) and the set-group-ID bit (02000).
    writeTar(good, {{"bin/tool", "#!/bin/sh\n"}, {"doc/readme.txt", "read me"}}, 06755);
    ASSERT_TRUE(ArchiveUtilities::UntarTo(good, PathOf("t"), nullptr));
    EXPECT_EQ(ReadFile(PathOf("t/doc/readme.txt")), "read me");
    struct stat st;
    ASSERT_EQ(stat(PathOf("t/bin/tool").fn_str(), &st), 0);
    // The mask 07777 keeps the special bits in the comparison; 0777 would hide one that survived.
    EXPECT_EQ(st.st_mode & 07777, 0755u);

    const wxString bad = PathOf("bad.tar");
    writeTar(bad, {{"ok.txt", "ok"}, {"../evil.txt", "evil"}}, 0644);
    EXPECT_FALSE(ArchiveUtilities::UntarTo(bad, PathOf("t2"), nullptr));
    EXPECT_FALSE(Exists("evil.txt"));

    const std::string bytes = ReadFile(good);
    // Tar works in blocks of 512 bytes, so 700 ends the archive in the middle of one.
    const wxString truncated = WriteFile("truncated.tar", bytes.substr(0, 700));
    EXPECT_FALSE(ArchiveUtilities::UntarTo(truncated, PathOf("t3"), nullptr));
}

TEST_F(ArchiveUtilitiesTest, GUnzipRestoresBytesAndReportsDamage)
{
    const wxString gz = PathOf("data.gz");
    {
        wxFFileOutputStream file(gz, "wb");
        // Level -1 is zlib's default. The block around the streams closes the file before it is
        // read back.
        wxZlibOutputStream zip(file, -1, wxZLIB_GZIP);
        const std::string bytes = Binary();
        zip.Write(bytes.data(), bytes.size());
        ASSERT_TRUE(zip.Close());
    }
    ASSERT_TRUE(ArchiveUtilities::GUnzipTo(gz, PathOf("data.bin")));
    EXPECT_EQ(ReadFile(PathOf("data.bin")), Binary());

    const std::string bytes = ReadFile(gz);
    // The first 10 bytes are the fixed gzip header, so the file still passes for gzip and the
    // fault lies in the compressed data.
    const wxString damaged = WriteFile("damaged.gz", bytes.substr(0, 10) + std::string(40, 'x'));
    EXPECT_FALSE(ArchiveUtilities::GUnzipTo(damaged, PathOf("damaged.bin")));
}
} // namespace
