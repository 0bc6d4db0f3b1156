/*
 * Checks FileUtilities against real files and folders, so that results are read back from the disk
 * as bytes, modes and folder listings. The fixture builds a small tree, or pairs of folders with
 * old and new contents, and later tests compare what a copy left behind with what went in. Copies
 * are also disturbed on purpose, by a write limit, a cap on open files, a step hook of
 * AtomicFileOutputStream or a killed child process. CopyRollback is used in two ways: Undo takes a
 * copy back, while letting the object go out of scope without Undo lets the copy stand. Some tests
 * change state of the whole process, such as the umask or the step hook, and must put it back
 * before the next test runs.
 */
#include "prefs/AtomicFileOutputStream.h"
#include "prefs/CopyRollback.h"
#include "prefs/FileUtilities.h"
#include "support/AsPlainUser.h"
#include "support/DiskFullAfter.h"
#include "support/ModalAnswerer.h"
#include "support/OpenFilesAtMost.h"
#include "support/TempDirTest.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/mstream.h>
#include <wx/msgdlg.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

namespace
{
// Accepts a fixed number of bytes, then reports a write error.
class FullOutputStream : public wxOutputStream
{
public:
    explicit FullOutputStream(size_t room) : m_room(room) {}

protected:
    // Returns the bytes taken, so the caller sees a short write together with the error. With a
    // room of 2000, a single write of 3000 takes 2000, leaves no room and sets the error.
    size_t OnSysWrite(const void*, size_t size) override
    {
        const size_t taken = std::min(size, m_room);
        m_room -= taken;
        // A write that fills the room exactly still succeeds; the error comes with the first byte
        // that does not fit.
        if (taken < size)
            m_lasterror = wxSTREAM_WRITE_ERROR;
        return taken;
    }

private:
    size_t m_room;
};

// The regular files that MakeTree writes. ExpectSameTree walks this list and the folder copy test
// expects exactly four files, so the three change together.
const char* const kTreeFiles[] = {"x.txt", "sub/y.bin", "sub/deeper/z.txt", ".hidden"};

class FileUtilitiesTest : public TempDirTest
{
protected:
    // Takes a name relative to the test's folder and returns its full path, ready to be handed to
    // FileUtilities.
    wxString MakeTree(const wxString& root)
    {
        WriteFile(root + "/x.txt", "x");
        // The length is given because the text starts with a NUL: without it the string would end
        // there and the file would be empty.
        WriteFile(root + "/sub/y.bin", std::string("\0\1\2y", 4));
        WriteFile(root + "/sub/deeper/z.txt", "z");
        WriteFile(root + "/.hidden", "h");
        // An empty folder shows whether a copy makes folders for their own sake and not just on
        // the way to a file.
        wxFileName::Mkdir(PathOf(root + "/empty"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        return PathOf(root);
    }

    // Keeps the permission bits along with set-id and sticky bits. A file that cannot be examined
    // gives -1, which no real mode equals.
    static int ModeOf(const wxString& path)
    {
        struct stat st;
        return stat(path.fn_str(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
    }

    // Finds what is missing or different in the second tree but not what it has in excess; tests
    // that care about leftovers list the folder as well.
    void ExpectSameTree(const wxString& from, const wxString& to)
    {
        for (const char* file : kTreeFiles)
            EXPECT_TRUE(FileUtilities::FilesEqual(from + "/" + file, to + "/" + file)) << file;
        EXPECT_TRUE(wxDirExists(to + "/empty"));
    }

    // `count` files in `run`/src with new contents and in `run`/dst with old, of the same
    // names; the names, sorted.
    std::vector<std::string> WriteOldAndNew(const wxString& run, int count)
    {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i)
        {
            // Padding to four digits makes the order of creation the sorted order, f0002 before
            // f0010, so the names can be compared directly with a sorted listing. This holds up to
            // 10,000 files.
            const std::string name = wxString::Format("f%04d.jpg", i).ToStdString();
            WriteFile(run + "/src/" + name, NewBytes(i));
            WriteFile(run + "/dst/" + name, OldBytes(i));
            names.push_back(name);
        }
        return names;
    }

    // The index in the contents tells the files apart, so one restored under another's name is
    // noticed. Old and new also differ in length: for 7 they are 5 and 5001 bytes.
    static std::string OldBytes(int i) { return "old " + std::to_string(i); }
    static std::string NewBytes(int i) { return std::string(5000, 'n') + std::to_string(i); }
};

// Lower than the 2000 files replaced under it, so a copy that held a descriptor for each of them
// would run out before the end.
const rlim_t kUsualOpenFilesLimit = 1024;

TEST_F(FileUtilitiesTest, CopyMoveAndRemoveATree)
{
    const wxString source = MakeTree("src");
    // Neither a nor a/b exists yet, so the copy has to make the parents of its target too.
    const wxString copy = PathOf("a/b/copy");
    ASSERT_TRUE(FileUtilities::CopyDirectory(source, copy));
    ExpectSameTree(source, copy);

    const wxString moved = PathOf("moved");
    ASSERT_TRUE(FileUtilities::MoveDirectory(copy, moved));
    EXPECT_FALSE(wxDirExists(copy));
    ExpectSameTree(source, moved);

    ASSERT_TRUE(FileUtilities::RemoveDirectory(moved));
    EXPECT_FALSE(wxDirExists(moved));
    EXPECT_FALSE(FileUtilities::RemoveDirectory(moved)) << "a missing folder is a failure";

    // A target inside the source has to be refused before its folder is made, or the walk could
    // come upon its own output.
    EXPECT_FALSE(FileUtilities::CopyDirectory(source, source + "/sub/inside"));
    EXPECT_FALSE(wxDirExists(source + "/sub/inside"));
}

TEST_F(FileUtilitiesTest, ACopyThatFailsHalfWayIsAFailure)
{
    const wxString source = MakeTree("src");
    // A link to nothing cannot be copied.
    ASSERT_EQ(symlink(PathOf("nowhere").fn_str(), (source + "/sub/broken").fn_str()), 0);

    EXPECT_FALSE(FileUtilities::CopyDirectory(source, PathOf("copy")));
    EXPECT_EQ(ReadFile(PathOf("copy/sub/deeper/z.txt")), "z") << "the rest is still copied";

    // A move may delete its source only once everything has arrived; the broken link prevents
    // that, so the files must still be here.
    EXPECT_FALSE(FileUtilities::MoveDirectory(source, PathOf("moved")));
    EXPECT_EQ(ReadFile(source + "/x.txt"), "x") << "the source stays after an incomplete copy";
}

TEST_F(FileUtilitiesTest, RemovingDoesNotFollowLinks)
{
    const wxString keep = WriteFile("elsewhere/keep.txt", "keep");
    const wxString folder = MakeTree("doomed");
    // The link leads out of the doomed tree to a folder with a file in it. Removal has to delete
    // the link itself; going through it would take keep.txt along.
    ASSERT_EQ(symlink(PathOf("elsewhere").fn_str(), (folder + "/link").fn_str()), 0);

    EXPECT_TRUE(FileUtilities::RemoveDirectory(folder));
    EXPECT_FALSE(wxDirExists(folder));
    EXPECT_EQ(ReadFile(keep), "keep");

    const wxString other = MakeTree("doomed2");
    ASSERT_EQ(symlink(PathOf("elsewhere").fn_str(), (other + "/link").fn_str()), 0);
    EXPECT_TRUE(FileUtilities::RemDirRF(other));
    EXPECT_EQ(ReadFile(keep), "keep");
    // This really asks for the root folder to be removed, so the refusal must come before anything
    // is deleted. Keep that in mind when changing RemDirRF and running this test.
    EXPECT_FALSE(FileUtilities::RemDirRF("/"));
}

TEST_F(FileUtilitiesTest, RemoveDirRecursivelyLeavesDotFiles)
{
    const wxString folder = MakeTree("tree");
    // The result is false because .hidden is passed over and keeps its folder from being removed,
    // while the visible files and sub, which has no dot files, are gone.
    EXPECT_FALSE(FileUtilities::RemoveDirRecursively(folder));
    EXPECT_TRUE(wxFileExists(folder + "/.hidden"));
    EXPECT_FALSE(wxFileExists(folder + "/x.txt"));
    EXPECT_FALSE(wxDirExists(folder + "/sub"));
}

TEST_F(FileUtilitiesTest, CopyDirKeepsExistingFilesWhenAsked)
{
    const wxString source = MakeTree("src");
    WriteFile("dst/x.txt", "old");
    // The true asks to keep files that already exist, so x.txt stays old while the rest is filled
    // in. The flags leave out wxDIR_HIDDEN, which is why .hidden stays behind.
    ASSERT_TRUE(FileUtilities::CopyDir(source, PathOf("dst"), true, "*", wxDIR_FILES | wxDIR_DIRS));
    EXPECT_EQ(ReadFile(PathOf("dst/x.txt")), "old");
    EXPECT_EQ(ReadFile(PathOf("dst/sub/deeper/z.txt")), "z");
    EXPECT_FALSE(wxFileExists(PathOf("dst/.hidden"))) << "hidden files only when asked";
    // A missing source counts as success here, since there is nothing to copy.
    EXPECT_TRUE(FileUtilities::CopyDir(PathOf("missing"), PathOf("dst2"), false, "*", wxDIR_FILES));
}

TEST_F(FileUtilitiesTest, FilesEqualComparesEveryByte)
{
    // The NUL sits in the middle, with the length given to keep what follows. A comparison that
    // treated the bytes as C text would stop after "ab" and miss the case that differs only in its
    // last byte.
    const std::string base("ab\0cd", 5);
    const wxString a = WriteFile("a", base);
    const struct
    {
        const char* name;
        std::string bytes;
        bool equal;
    } cases[] = {
        {"same", base, true},
        {"differs after a NUL byte", std::string("ab\0ce", 5), false},
        {"longer", base + "x", false},
        {"differs in the second chunk", std::string(1500, 'q') + "1", false},
    };
    // Both long files have 1501 bytes and share the first 1500, so neither the size nor the
    // beginning gives the difference away.
    const wxString longA = WriteFile("long", std::string(1500, 'q') + "2");
    for (const auto& c : cases)
    {
        const wxString b = WriteFile(c.name, c.bytes);
        // The short cases have 5 or 6 bytes and the long one 1501, so the size picks the file to
        // compare with.
        const wxString& first = c.bytes.size() > 100 ? longA : a;
        EXPECT_EQ(FileUtilities::FilesEqual(first, b), c.equal) << c.name;
    }
    EXPECT_FALSE(FileUtilities::FilesEqual(a, PathOf("missing")));
}

// A copy is a new file of the user's, whatever the source's mode (a read-only sample
// picture, an executable): 0666 less the umask; a file it replaces keeps its mode as a
// save does. The umask is never changed.
TEST_F(FileUtilitiesTest, ACopyFollowsTheUmaskAndAReplacedFileKeepsItsMode)
{
    // The umask can only be read by setting it, hence the brief zero and the second call that puts
    // it back.
    const mode_t before = umask(0);
    umask(before);
    // New files should come out as 0644, 0600 and 0664 under these masks, for example 0666 without
    // 022 is 0644.
    for (const mode_t mask : {022, 077, 002})
    {
        const wxString run = wxString::Format("%03o/", mask);
        SCOPED_TRACE(run.ToStdString());
        umask(mask);
        for (const int sourceMode : {0444, 0751})
        {
            const wxString name = run + wxString::Format("%o", sourceMode);
            const wxString source = WriteFile(name + "source", "new");
            chmod(source.fn_str(), static_cast<mode_t>(sourceMode));
            const wxString replaced = WriteFile(name + "old", "old");
            // 0640 equals neither source mode nor what any of the three masks gives a new file, so
            // it can only be found afterwards if the replaced file's mode was carried over. The
            // umask does not affect chmod.
            chmod(replaced.fn_str(), 0640);
            // When the target does not exist yet, COPY_REPLACE must make no difference to the
            // mode.
            for (const int flags : {0, int(FileUtilities::COPY_REPLACE)})
            {
                const wxString fresh = PathOf(name + wxString::Format("fresh%d", flags));
                ASSERT_TRUE(FileUtilities::CopyFile(source, fresh, flags));
                EXPECT_EQ(ReadFile(fresh), "new");
                EXPECT_EQ(ModeOf(fresh), 0666 & ~mask) << sourceMode << " " << flags;
            }
            ASSERT_TRUE(FileUtilities::CopyFile(source, replaced, FileUtilities::COPY_REPLACE));
            EXPECT_EQ(ReadFile(replaced), "new");
            EXPECT_EQ(ModeOf(replaced), 0640) << sourceMode;
        }
        // Setting the umask returns the one in force, so this restores the original and shows
        // whether a copy changed it.
        const mode_t left = umask(before);
        EXPECT_EQ(left, mask);
    }

    const wxString source = WriteFile("s", "new");
    const wxString target = WriteFile("t", "old");
    // Without COPY_REPLACE an existing target is refused and left alone, and errno still holds the
    // reason when the call returns.
    EXPECT_FALSE(FileUtilities::CopyFile(source, target, 0));
    EXPECT_EQ(errno, EEXIST);
    EXPECT_EQ(ReadFile(target), "old");
    ASSERT_TRUE(FileUtilities::RenameOrCopyFile(source, target));
    EXPECT_FALSE(wxFileExists(source));
}

// Asked from many threads at once, the default mode of a new file comes from the umask,
// which stays as it was.
TEST_F(FileUtilitiesTest, TheDefaultModeIsReadWithoutTouchingTheUmask)
{
    // Under 027 a new file gets 0666 without 027, which is 0640, the value each thread expects.
    const mode_t before = umask(027);
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    // The umask belongs to the whole process. If reading it meant setting it to zero for a moment,
    // another thread asking just then would get 0666; many rounds on eight threads make such an
    // overlap likely.
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&wrong] {
            for (int i = 0; i < 2000; ++i)
            {
                if (FileUtilities::GetFileMode(wxEmptyString) != 0640)
                    ++wrong;
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    const mode_t left = umask(before);
    EXPECT_EQ(left, 027u);
    EXPECT_EQ(wrong, 0);
}

// A copy that replaces a file writes it beside it, flushes it to disk and only then renames
// it over the file. Before it starts it removes what copies of that file cut short left
// behind: exactly those, and none that a running copy still holds.
TEST_F(FileUtilitiesTest, AReplacingCopyIsFlushedBeforeItsRenameAndTidiesAfterCutShortOnes)
{
    // Both fit the pattern of a leftover: a dot, the target's name, .qmcopy- and six letters or
    // digits.
    const std::vector<std::string> stale = {".x.png.qmcopy-Ab12Cd", ".x.png.qmcopy-000000"};
    // Near misses that must stay: five characters, seven, a dash among the six, no leading dot,
    // another file's name, the mark of a save, and an ordinary backup.
    const std::vector<std::string> others = {
        ".x.png.qmcopy-Ab12C", ".x.png.qmcopy-Ab12Cde", ".x.png.qmcopy-Ab-2Cd",
        "x.png.qmcopy-Ab12Cd", ".y.png.qmcopy-Ab12Cd", ".x.png.qmsave-Ab12Cd", ".x.png.backup"};
    for (const std::string& name : stale)
        WriteFile("to/" + name, "stale");
    for (const std::string& name : others)
        WriteFile("to/" + name, "keep");
    const std::string live = ".x.png.qmcopy-Live00";
    const int held = open(WriteFile("to/" + live, "being copied").fn_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_NE(held, -1);
    // The name of this one fits the pattern too, so only the lock protects it. A flock lock
    // belongs to the opened file, not the process, so a second opening of it within this same
    // process is refused the lock as well.
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    const wxString target = WriteFile("to/x.png", "old");
    const wxString source = WriteFile("x.png", "new");

    // The hook lambda captures nothing and reaches the list only because it is static. Being
    // static it outlives the test, so it is emptied first in case the test is repeated.
    static std::vector<AtomicFileOutputStream::Step> steps;
    steps.clear();
    AtomicFileOutputStream::SetStepHook([](AtomicFileOutputStream::Step step) {
        steps.push_back(step);
    });
    const bool copied = FileUtilities::CopyFile(source, target, FileUtilities::COPY_REPLACE);
    // The hook is removed and the lock released before the first assertion, which would return
    // from the test at once and leave the hook in place for later tests.
    AtomicFileOutputStream::SetStepHook(nullptr);
    close(held);
    ASSERT_TRUE(copied);
    EXPECT_EQ(ReadFile(target), "new");
    using Step = AtomicFileOutputStream::Step;
    // Syncing before the rename means the target's name never stands for data not yet on disk;
    // syncing the folder afterwards makes the rename itself last.
    EXPECT_EQ(steps, (std::vector<Step>{Step::Written, Step::Synced, Step::Renamed,
                                        Step::FolderSynced}));

    std::vector<std::string> expected = others;
    expected.push_back(live);
    expected.push_back("x.png");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FilesIn(PathOf("to")), expected);
}

// A folder copy leaves behind the temporaries of saves and copies in progress or cut
// short, and the spares of copies cut short; a copy that is to be taken back leaves
// nothing of its own once it stands.
TEST_F(FileUtilitiesTest, AFolderCopyTakesNoTemporariesAlong)
{
    const wxString source = MakeTree("src");
    for (const char* temporary : {"sub/.y.bin.qmcopy-Ab12Cd", ".x.txt.qmsave-zz99ZZ",
                                  "sub/deeper/.z.txt.qmcopy-000000", ".x.txt.qmkept-Ab12Cd"})
        WriteFile(wxString("src/") + temporary, "cut short");
    // These two files are replaced, which gives the rollback something to keep; the others are new
    // in dst.
    WriteFile("dst/x.txt", "old");
    WriteFile("dst/sub/y.bin", "old");
    {
        // Ends its life without Undo, so the copy stands and the spares have to be gone by the
        // closing brace.
        CopyRollback rollback;
        ASSERT_TRUE(FileUtilities::CopyDirectory(source, PathOf("dst"), &rollback));
    }
    // Hidden files are asked for here, so the temporaries can only be left out because of their
    // names, not because of their leading dot.
    ASSERT_TRUE(FileUtilities::CopyDir(source, PathOf("dir"), false, wxEmptyString,
                                       wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN));
    for (const char* copy : {"dst", "dir"})
    {
        SCOPED_TRACE(copy);
        ExpectSameTree(source, PathOf(copy));
        wxArrayString files;
        wxDir::GetAllFiles(PathOf(copy), &files, wxEmptyString,
                           wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
        // Four is the tree without leftovers; the source itself holds eight files by now.
        EXPECT_EQ(files.size(), 4u) << wxJoin(files, '\n');
    }
}

// A copy that fails midway (the disk fills up) leaves the file it was to replace as it
// was, and no part of itself; errno tells why.
TEST_F(FileUtilitiesTest, AFailedCopyKeepsTheFileItWasToReplace)
{
    const std::string large(200000, 'x');
    const wxString source = WriteFile("large.bin", large);
    WriteFile("from/large.bin", large);
    const wxString target = WriteFile("copy.bin", "old");
    const wxString inFolder = WriteFile("to/large.bin", "old");
    // The outcomes are gathered first and checked after the block, when the write limit and the
    // silenced log are gone.
    bool copied, copiedFolder;
    int error, folderError;
    {
        wxLogNull quiet;
        DiskFullAfter full(100000);
        copied = FileUtilities::CopyFile(source, target, FileUtilities::COPY_REPLACE);
        // Read straight after the call, since later calls, and the destructors at the end of the
        // block, may change errno.
        error = errno;
        copiedFolder = FileUtilities::CopyDirectory(PathOf("from"), PathOf("to"));
        folderError = errno;
    }
    EXPECT_FALSE(copied);
    // EFBIG is what the system reports for a write past a file size limit. The file has 200,000
    // bytes and the limit is 100,000, so the copy fails partway and not at its start.
    EXPECT_EQ(error, EFBIG);
    EXPECT_EQ(ReadFile(target), "old");
    EXPECT_FALSE(copiedFolder);
    EXPECT_EQ(folderError, EFBIG);
    EXPECT_EQ(ReadFile(inFolder), "old");
    wxArrayString left;
    wxDir::GetAllFiles(PathOf("."), &left, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
    // Two sources and two targets; a fifth file would be an unfinished temporary.
    EXPECT_EQ(left.size(), 4u) << "a part of a copy was left behind";
}

// A copy over thousands of files keeps what it replaces without holding any of it open,
// under the limit that most systems set on open files; taken back, it gives every file
// back byte for byte, and standing, it leaves nothing of its own.
TEST_F(FileUtilitiesTest, ACopyOverThousandsOfFilesHoldsNoneOpenAndATakenBackOneGivesAllBack)
{
    const std::vector<std::string> names = WriteOldAndNew("run", 2000);
    const wxString source = PathOf("run/src");
    const wxString target = PathOf("run/dst");
    // Beyond the room a full disk leaves: the copy fails, having replaced all the others.
    WriteFile("run/src/large.bin", std::string(200000, 'l'));
    WriteFile("run/dst/large.bin", "old large");
    std::vector<std::string> all = names;
    all.push_back("large.bin");
    std::sort(all.begin(), all.end());
    // Compares the listing first, so a spare or temporary left in the folder fails here. Wrong
    // contents are counted and reported once instead of in up to 2000 separate failures.
    const auto expectEvery = [&](bool replaced) {
        EXPECT_EQ(FilesIn(target), all);
        int wrong = 0;
        for (size_t i = 0; i < names.size(); ++i)
        {
            const int n = static_cast<int>(i);
            wrong += ReadFile(target + "/" + names[i]) != (replaced ? NewBytes(n) : OldBytes(n));
        }
        EXPECT_EQ(wrong, 0);
    };

    // Stays in force to the end of the test, so Undo and the second copy run under it as well.
    OpenFilesAtMost limit(kUsualOpenFilesLimit);
    {
        // Declared outside the block with the write limit, so that Undo runs after the limit is
        // lifted.
        CopyRollback rollback;
        bool copied;
        int error;
        {
            wxLogNull quiet;
            DiskFullAfter full(100000);
            copied = FileUtilities::CopyDirectory(source, target, &rollback);
            error = errno;
        }
        EXPECT_FALSE(copied);
        EXPECT_EQ(error, EFBIG);
        EXPECT_TRUE(rollback.Undo());
    }
    expectEvery(false);
    EXPECT_EQ(ReadFile(target + "/large.bin"), "old large");
    {
        CopyRollback rollback;
        ASSERT_TRUE(FileUtilities::CopyDirectory(source, target, &rollback)) << wxSysErrorMsgStr(errno);
    }
    // Called after the rollback is gone, because the spares may stay until then.
    expectEvery(true);
}

// Each file replaced costs the same however many the folder holds: what cut-short copies
// left is looked for once a folder, not once a file.
TEST_F(FileUtilitiesTest, ACopyOverAFolderTakesTimeInProportionToItsFiles)
{
    // This thread's processor time: the work of listing folders, not the disk's flushes.
    const auto cpuSeconds = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
    };
    // Returns the processor time of one folder copy. The files are written before the clock
    // starts, and the rollback ends inside the inner block so that clearing its spares is counted
    // too.
    const auto timed = [&](int count) {
        const wxString run = wxString::Format("%d", count);
        WriteOldAndNew(run, count);
        const double start = cpuSeconds();
        {
            CopyRollback rollback;
            EXPECT_TRUE(FileUtilities::CopyDirectory(PathOf(run + "/src"), PathOf(run + "/dst"),
                                                     &rollback));
        }
        return cpuSeconds() - start;
    };
    const double few = timed(250);
    const double many = timed(1000);
    // Four times the files should take about four times as long. Work that grew with the square
    // would take about sixteen times, so ten separates the two with room for noise.
    EXPECT_LT(many, 10 * few) << few << " s for 250 files, " << many << " s for 1,000";
}

AtomicFileOutputStream::Step g_copyKilledAt;
// Counted up only in the forked child, whose memory is its own, so the parent's value stays 0 and
// each case starts afresh.
int g_filesReplaced = 0;

// Ends the process at the chosen step of the third file that a copy replaces.
void KillAtTheThirdFile(AtomicFileOutputStream::Step step)
{
    // The step is tested first, so files are counted only as they reach the chosen step. SIGKILL
    // cannot be caught and runs no destructors, so the rollback gets no chance to tidy up.
    if (step == g_copyKilledAt && ++g_filesReplaced == 3)
        kill(getpid(), SIGKILL);
}

// A copy to be taken back that is killed part-way leaves every file whole, its old bytes
// or its new, with spares of those it replaced or was replacing beside them; the next copy
// into the folder removes every leftover.
TEST_F(FileUtilitiesTest, ACopyKilledPartWayLeavesEveryFileWholeAndTheNextCopyTidies)
{
    using Step = AtomicFileOutputStream::Step;
    // Killed after the sync, the third file has not been renamed yet and two are new; killed after
    // the rename, three are.
    const struct
    {
        Step step;
        int replaced;
    } cases[] = {{Step::Synced, 2}, {Step::Renamed, 3}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.step));
        const wxString run = wxString::Format("%d", static_cast<int>(c.step));
        const std::vector<std::string> names = WriteOldAndNew(run, 6);
        const wxString source = PathOf(run + "/src");
        const wxString target = PathOf(run + "/dst");
        // Set before the fork so that the child inherits it.
        g_copyKilledAt = c.step;
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0)
        {
            AtomicFileOutputStream::SetStepHook(KillAtTheThirdFile);
            CopyRollback rollback;
            FileUtilities::CopyDirectory(source, target, &rollback);
            // Reached only if the kill did not happen; the status check below then fails. Leaving
            // with _exit keeps the child from running the rest of the tests and the fixture's
            // cleanup in the parent's folder.
            _exit(3);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

        int replaced = 0;
        for (size_t i = 0; i < names.size(); ++i)
        {
            const std::string left = ReadFile(target + "/" + names[i]);
            const int n = static_cast<int>(i);
            EXPECT_TRUE(left == OldBytes(n) || left == NewBytes(n)) << names[i];
            replaced += left == NewBytes(n);
        }
        EXPECT_EQ(replaced, c.replaced);
        const std::vector<std::string> left = FilesIn(target);
        // Three spares in both cases, because a file's spare is made before the new file is
        // renamed over it: the third has one even when it is still old.
        EXPECT_EQ(std::count_if(left.begin(), left.end(),
                                [](const std::string& name) {
                                    return name.find(".qmkept-") != std::string::npos;
                                }),
                  3);

        // This copy has no rollback, yet it must clear the spares as well as the temporaries of
        // the killed one.
        ASSERT_TRUE(FileUtilities::CopyDirectory(source, target));
        EXPECT_EQ(FilesIn(target), names);
        for (size_t i = 0; i < names.size(); ++i)
            EXPECT_EQ(ReadFile(target + "/" + names[i]), NewBytes(static_cast<int>(i)));
    }
}

// Where no second name can be given to a file it replaces (a file system without links,
// or here a file that the user neither owns nor may write), the copy keeps a copy of it:
// taken back, the file has its bytes and mode again, and no spare stays.
TEST_F(FileUtilitiesTest, WhereAFileCannotBeLinkedACopyOfItIsKept)
{
    // Only root can arrange a file that belongs to someone else and then act as a plain user, and
    // the system refuses such links only when the setting starts with 1.
    if (geteuid() != 0 || ReadFile("/proc/sys/fs/protected_hardlinks").rfind('1', 0) != 0)
        GTEST_SKIP() << "no file here that the system refuses to link";
    WriteFile("src/f.txt", "new");
    const wxString target = WriteFile("dst/f.txt", "old");
    // Others may read the file, which copying it needs, but not write it, which is what makes the
    // system refuse the link.
    chmod(target.fn_str(), 0604);
    const wxString folder = wxPathOnly(target);
    EXPECT_TRUE(AsPlainUser(folder, [&] {
        // Confirms that linking is really refused with EPERM. If it worked, the copy would take
        // the ordinary path and the test would prove nothing.
        if (link(target.fn_str(), (folder + "/probe").fn_str()) == 0 || errno != EPERM)
            return false;
        CopyRollback rollback;
        // The order matters: the new contents are checked while the copy stands, and only then is
        // it taken back.
        return FileUtilities::CopyDirectory(PathOf("src"), folder, &rollback) &&
               ReadFile(target) == "new" && rollback.Undo();
    }));
    EXPECT_EQ(ReadFile(target), "old");
    EXPECT_EQ(ModeOf(target), 0604);
    EXPECT_EQ(FilesIn(folder), std::vector<std::string>{"f.txt"});
}

TEST_F(FileUtilitiesTest, FoldersAreMadeAndCounted)
{
    EXPECT_TRUE(FileUtilities::MkDirRecursively(PathOf("a/b/c/")));
    EXPECT_TRUE(wxDirExists(PathOf("a/b/c")));
    EXPECT_FALSE(FileUtilities::MkDirRecursively("no-such-relative-root/x"));
    // Only files count, at any depth: a holds b/c and is still empty, until the hidden .f three
    // levels down changes that. A missing folder counts as empty too.
    EXPECT_TRUE(FileUtilities::IsDirEmpty(PathOf("a")));
    EXPECT_TRUE(FileUtilities::IsDirEmpty(PathOf("missing")));
    WriteFile("a/b/c/.f", "");
    EXPECT_FALSE(FileUtilities::IsDirEmpty(PathOf("a")));
}

TEST_F(FileUtilitiesTest, BufferedCopyReportsShortData)
{
    const std::string bytes(3000, 'b');
    {
        wxMemoryInputStream in(bytes.data(), bytes.size());
        wxMemoryOutputStream out;
        EXPECT_TRUE(FileUtilities::BufferedCopy(in, out, 3000));
        EXPECT_EQ(out.GetLength(), 3000);
    }
    {
        wxMemoryInputStream in(bytes.data(), bytes.size());
        wxMemoryOutputStream out;
        EXPECT_FALSE(FileUtilities::BufferedCopy(in, out, 4000)) << "the input ends early";
    }
    for (bool counted : {true, false})
    {
        wxMemoryInputStream in(bytes.data(), bytes.size());
        // The input has all 3000 bytes but the output takes 2000, so the failure must be noticed
        // on the writing side, with or without a given length.
        FullOutputStream out(2000);
        EXPECT_FALSE(counted ? FileUtilities::BufferedCopy(in, out, 3000)
                             : FileUtilities::BufferedCopy(in, out))
            << "the output takes only part";
    }
    wxMemoryInputStream in(bytes.data(), bytes.size());
    EXPECT_FALSE(FileUtilities::CopyStreamToFile(in, PathOf("no/such/folder/f"), 10));
}

TEST_F(FileUtilitiesTest, SafelyCreateFileAsksUntilTheUserGivesUp)
{
    ModalAnswerer answers;
    // Yes tries again and no gives up. The folder is still missing on the second try, so two
    // questions are shown.
    answers.Answer(wxID_YES);
    answers.Answer(wxID_NO);
    // A pointer that is not null and is never followed, so finding null afterwards proves that a
    // failed call sets it.
    wxFile* file = reinterpret_cast<wxFile*>(1);
    EXPECT_FALSE(FileUtilities::SafelyCreateFile(&file, PathOf("missing/f.txt")));
    EXPECT_EQ(file, nullptr);
    ASSERT_EQ(answers.GetShown().size(), 2u);
    EXPECT_EQ(answers.GetShown()[0].m_strTitle, "File Saving Problem");
    EXPECT_TRUE(answers.GetShown()[0].m_strMessage.Contains(PathOf("missing/f.txt")));

    ASSERT_TRUE(FileUtilities::SafelyCreateFile(&file, PathOf("f.txt")));
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(file->IsOpened());
    // The file handed back belongs to the caller.
    delete file;
}

TEST_F(FileUtilitiesTest, SafelyCopyFileKeepsABackup)
{
    const wxString fresh = WriteFile("fresh", "new");
    const wxString target = WriteFile("target", "old");
    // The old target ends up in the backup and the new file is moved, not copied, so its first
    // name is gone.
    ASSERT_TRUE(FileUtilities::SafelyCopyFile(fresh, target, PathOf("target.bak"), true));
    EXPECT_EQ(ReadFile(target), "new");
    EXPECT_EQ(ReadFile(PathOf("target.bak")), "old");
    EXPECT_FALSE(wxFileExists(fresh));
}

TEST(FileUtilitiesPaths, TextRules)
{
    // The flag decides about spaces only; brackets are dropped either way. Slashes go too, while
    // dots stay, as ../a/b becoming ..ab shows.
    EXPECT_EQ(FileUtilities::MakeValidFilename("My Tour (1).html", false), "MyTour1.html");
    EXPECT_EQ(FileUtilities::MakeValidFilename("My Tour (1).html", true), "My Tour 1.html");
    EXPECT_EQ(FileUtilities::MakeValidFilename("../a/b", false), "..ab");
    EXPECT_EQ(FileUtilities::MakeAbsolute("a\\b", "/x"), "/x/a/b");
    EXPECT_EQ(FileUtilities::MakeAbsolute("", "/x"), "");
    EXPECT_EQ(FileUtilities::MakeRelative("/a/b/c", "/a"), "b/c");
    EXPECT_EQ(FileUtilities::MakeRelative("/ab/c", "/a"), "b/c");
    EXPECT_EQ(FileUtilities::MakeRelative("x\\y", "/a"), "x/y");
    EXPECT_TRUE(FileUtilities::IsAbsolutePath("C:\\x"));
    EXPECT_FALSE(FileUtilities::IsAbsolutePath("x/y"));
    EXPECT_FALSE(FileUtilities::IsAbsolutePath(""));
    EXPECT_EQ(FileUtilities::AppendPaths("/a/", "/b", "/"), "/a//b");
    EXPECT_EQ(FileUtilities::AppendPaths("/a", "b", "/"), "/a/b");
    wxString trailing = "/a//";
    // One call takes off one separator, not the whole run.
    FileUtilities::RemoveTrailingSeparator(trailing);
    EXPECT_EQ(trailing, "/a/");

    wxString name;
    wxString ext;
    // What follows the dot contains a space and so is not taken for an extension.
    FileUtilities::SplitPath("/x/my file.tar gz", nullptr, &name, &ext);
    EXPECT_EQ(ext, "");
    FileUtilities::SplitPath("/x/pic.JPG", nullptr, &name, &ext);
    EXPECT_EQ(ext, "JPG");
    EXPECT_TRUE(FileUtilities::HasExtension("/x/pic.JPG", "jpg"));

    wxString path = "a.jpg";
    // The extensions are a list split at semicolons, and a path that matches none is left as it
    // was.
    EXPECT_FALSE(FileUtilities::StripExtension(path, "png;gif"));
    EXPECT_EQ(path, "a.jpg");
    EXPECT_TRUE(FileUtilities::StripExtension(path, "jpg;png"));
    EXPECT_EQ(path, "a");

    // Case is treated unevenly: a.JPG satisfies a request for jpg and stays, but a.jpg does not
    // satisfy JPG and becomes a.JPG. An empty path stays empty and gets no extension.
    const struct
    {
        const char* path;
        const char* ext;
        const char* result;
    } ensure[] = {{"a.JPG", "jpg", "a.JPG"}, {"a.png", "jpg", "a.jpg"}, {"a.jpg", "JPG", "a.JPG"},
                  {"a", "jpg", "a.jpg"},     {"", "jpg", ""}};
    for (const auto& c : ensure)
    {
        wxString p = c.path;
        FileUtilities::EnsureExtension(p, c.ext);
        EXPECT_EQ(p, c.result) << c.path << " " << c.ext;
    }
}

TEST(FileUtilitiesPaths, SplitCommand)
{
    // Quotes of either kind and a backslash keep a space inside a word. A backslash at the very
    // end drops the word it stands in but not those before it, so the second line still gives x
    // and the third gives nothing.
    const struct
    {
        const char* line;
        const char* words; // joined with '|'
    } cases[] = {
        {"cp 'a b' c\\ d", "cp|a b|c d"}, {"x \\", "x"},         {"ab\\", ""},
        {"  ", ""},                       {"a \"b c\" ", "a|b c"}, {"", ""},
    };
    // The NUL turns off the escaping that wxJoin does by default, so the words appear just as they
    // were split.
    for (const auto& c : cases)
        EXPECT_EQ(wxJoin(FileUtilities::SplitCommand(c.line), '|', '\0'), c.words) << c.line;
}

TEST_F(FileUtilitiesTest, HtmlEncodingIsReadFromTheHead)
{
    const wxString page = WriteFile(
        "p.html", "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
                  "charset=utf-8\"></head></html>");
    EXPECT_EQ(FileUtilities::FindHtmlEncoding(page), "utf-8");
    // The charset comes only after 400 spaces, beyond the part of the file that is searched.
    const wxString late = WriteFile("late.html", std::string(400, ' ') + "charset=latin1\"");
    EXPECT_EQ(FileUtilities::FindHtmlEncoding(late), "");
    EXPECT_EQ(FileUtilities::FindHtmlEncoding(PathOf("missing.html")), "");
}

TEST_F(FileUtilitiesTest, PerUserFolderFollowsTheConfigurationHome)
{
    const wxString folder = FileUtilities::GetUserAppDataDirectory("Quillmere");
    EXPECT_EQ(folder, PathOf("home/.config/Quillmere"));
    // Asking for the folder is enough to create it.
    EXPECT_TRUE(wxDirExists(folder));
    EXPECT_EQ(FileUtilities::GetDocumentDirectory(), PathOf("home/Documents"));
}
} // namespace
