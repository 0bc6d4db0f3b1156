/*
 * Puts AtomicFileOutputStream through real saves in the test folder: the bytes go to a hidden
 * temporary named after the target, and Commit() renames it into place. A step hook watches a save
 * or kills it midway, forked children give crashes and rival processes, and POSIX calls check
 * links, modes, groups and error codes. The hooks take nothing but the step, so they share
 * file-level variables with the tests, which must be set before the save begins. Most tests end by
 * listing the folder, so that a leftover temporary shows.
 */
#include "prefs/AtomicFileOutputStream.h"
#include "support/AsPlainUser.h"
#include "support/DiskFullAfter.h"
#include "support/TempDirTest.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace
{
using Step = AtomicFileOutputStream::Step;

class AtomicFileOutputStreamTest : public TempDirTest
{
protected:
    // The hook is static and would outlive the test, running in the saves of the next one, so it
    // is removed here.
    void TearDown() override
    {
        AtomicFileOutputStream::SetStepHook(nullptr);
        TempDirTest::TearDown();
    }

    // Every file in a folder, the test's by default, hidden ones and links included.
    std::vector<std::string> Listing(const wxString& folder = wxString()) const
    {
        return FilesIn(folder.empty() ? Dir() : folder);
    }

    // Finds the names made of a dot, the target's name, ".qmsave-" and six letters or digits, as
    // ".Tour.qm.qmsave-Ab12Cd". Of the target's characters only dots are escaped, so a name with
    // other characters special to a regex needs more.
    std::vector<std::string> Temporaries(const std::string& target) const
    {
        const std::regex pattern("\\." + std::regex_replace(target, std::regex("\\."), "\\.") +
                                 "\\.qmsave-[A-Za-z0-9]{6}");
        std::vector<std::string> found;
        for (const std::string& name : Listing())
        {
            if (std::regex_match(name, pattern))
                found.push_back(name);
        }
        return found;
    }

    // The result of Write() is not looked at: a write that failed has to show in what Commit()
    // returns.
    static bool Save(const wxString& path, const std::string& bytes,
                     AtomicFileOutputStream::Access access = AtomicFileOutputStream::Access::Keep)
    {
        AtomicFileOutputStream out(path, access);
        out.Write(bytes.data(), bytes.size());
        return out.Commit();
    }

    // Gives the permission and special bits of the file a link leads to, or -1 where there is
    // none, which no real mode equals.
    static int ModeOf(const wxString& path)
    {
        struct stat st;
        return stat(path.fn_str(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
    }
};

// Set before the fork, so that the child inherits the value in its copy of the memory.
Step g_killAtStep;

// SIGKILL cannot be caught, so no destructor or handler gets to tidy up, as in a real crash.
void KillAtChosenStep(Step step)
{
    if (step == g_killAtStep)
        kill(getpid(), SIGKILL);
}

// The two contents differ in length, letter and ending, so a cut or mixed file equals neither.
const std::string kBeforeSave = std::string(300000, 'o') + "old end";
const std::string kAfterSave = std::string(500000, 'n') + "new end";

TEST_F(AtomicFileOutputStreamTest, KilledAtEachStepLeavesTheOldOrTheNewFileWholeAndTheNextSaveTidies)
{
    struct Case
    {
        Step step;
        const std::string& survivor;
        size_t temporariesLeft;
    };
    // Up to the rename the old file stands and the temporary lies beside it. The rename turns the
    // temporary into the target, so from then on the new content is there and nothing is left
    // over.
    const Case cases[] = {{Step::Written, kBeforeSave, 1},
                          {Step::Synced, kBeforeSave, 1},
                          {Step::Renamed, kAfterSave, 0},
                          {Step::FolderSynced, kAfterSave, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.step));
        const wxString path = WriteFile("Tour.qm", kBeforeSave);
        g_killAtStep = c.step;
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0)
        {
            // Plain file work only in the child, then out without the parent's clean-up.
            AtomicFileOutputStream::SetStepHook(KillAtChosenStep);
            Save(path, kAfterSave);
            // Reached only if the hook never fired; the parent then sees a normal exit and not the
            // signal, and the test fails.
            _exit(3);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        const std::string left = ReadFile(path);
        // Compared inside EXPECT_TRUE so that a failure prints a size and not hundreds of
        // kilobytes.
        EXPECT_TRUE(left == c.survivor) << "the target holds " << left.size() << " bytes";
        EXPECT_EQ(Temporaries("Tour.qm").size(), c.temporariesLeft);

        // The temporary's writer is dead and a flock ends with its holder, so this save may remove
        // what the killed one left.
        ASSERT_TRUE(Save(path, "next"));
        EXPECT_EQ(ReadFile(path), "next");
        EXPECT_EQ(Listing(), std::vector<std::string>{"Tour.qm"}) << "stale temporary left";
    }
}

TEST_F(AtomicFileOutputStreamTest, OnlyItsOwnTemporariesThatNoSaveHoldsGo)
{
    const std::vector<std::string> stale = {".Tour.qm.qmsave-Ab12Cd", ".Tour.qm.qmsave-zzzzzz",
                                            ".Tour.qm.qmsave-000000"};
    // Most of these miss the form by one detail: five or seven characters at the end, a "-" among
    // them, no dash before them, no leading dot, another file's name, or something added in front
    // or behind.
    const std::vector<std::string> others = {
        // The user's own files beside the project, and what older saves named their
        // temporaries, which nothing tells from them.
        ".Tour.qm.backup", ".Tour.qm.before", ".Tour.qm.Ab12Cd",
        ".Tour.qm.qmsave-Ab12C", ".Tour.qm.qmsave-Ab12Cde", ".Tour.qm.qmsave-Ab-2Cd",
        ".Tour.qm.qmsaveAb12Cd", "Tour.qm.qmsave-Ab12Cd", ".Other.qm.qmsave-Ab12Cd",
        ".xTour.qm.qmsave-Ab12Cd", ".Tour.qm.qmsave-Ab12Cd~"};
    for (const std::string& name : stale)
        WriteFile(name, "stale");
    for (const std::string& name : others)
        WriteFile(name, "keep");
    // "Folder" has six letters, so the name fits the form exactly; it must stay because it is a
    // folder.
    wxFileName::Mkdir(PathOf(".Tour.qm.qmsave-Folder"), 0777);
    // A temporary of that form that another save still writes, which holds its lock.
    const std::string live = ".Tour.qm.qmsave-Live00";
    // A lock of this kind belongs to the open file, not to the process, so the stream meets it
    // even though both are in this test. The descriptor has to stay open until the save is done.
    const int held = open(WriteFile(live, "being written").fn_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_NE(held, -1);
    ASSERT_EQ(flock(held, LOCK_EX), 0);

    {
        AtomicFileOutputStream out(PathOf("Tour.qm"));
        ASSERT_TRUE(out.IsOk());
        // The stale ones are gone before the save writes; its own temporary is there.
        std::vector<std::string> during = Temporaries("Tour.qm");
        // The locked one and the stream's own. The check also guards the erase and front() below,
        // which need both to be there.
        ASSERT_EQ(during.size(), 2u);
        during.erase(std::find(during.begin(), during.end(), live));
        EXPECT_EQ(std::find(stale.begin(), stale.end(), during.front()), stale.end());
        out.Write("new", 3);
        ASSERT_TRUE(out.Commit());
    }
    close(held);

    std::vector<std::string> expected = others;
    expected.push_back("Tour.qm");
    expected.push_back(live);
    std::sort(expected.begin(), expected.end());
    // Listing() gives files only, so the folder is checked by itself.
    EXPECT_EQ(Listing(), expected);
    EXPECT_TRUE(wxDirExists(PathOf(".Tour.qm.qmsave-Folder")));
}

TEST_F(AtomicFileOutputStreamTest, TwoSavesOfOneFileAtOnceBothSucceed)
{
    const wxString path = WriteFile("Tour.qm", "old");
    // Stays open, with its temporary on disk, while the second save starts, cleans up and commits.
    AtomicFileOutputStream first(path);
    first.Write("first", 5);
    {
        AtomicFileOutputStream second(path);
        second.Write("second", 6);
        ASSERT_TRUE(second.Commit());
    }
    EXPECT_EQ(ReadFile(path), "second");
    // The later commit wins, whichever save was opened first.
    ASSERT_TRUE(first.Commit()) << "the second save took the first one's temporary";
    EXPECT_EQ(ReadFile(path), "first");
    EXPECT_EQ(Listing(), std::vector<std::string>{"Tour.qm"});
}

// Filled by NoteStep() and emptied before each save, so it holds the steps of the latest one in
// their order.
std::vector<Step> g_passedSteps;

void NoteStep(Step step)
{
    g_passedSteps.push_back(step);
}

// Files under a living UnflushedFolder are renamed into place without the flushes; any other
// file, one in a folder whose name only begins like it included, is flushed as ever, and so
// is every file once the folder's object is gone.
TEST_F(AtomicFileOutputStreamTest, FilesInAnUnflushedFolderAreNotFlushed)
{
    const std::vector<Step> flushed = {Step::Written, Step::Synced, Step::Renamed,
                                       Step::FolderSynced};
    // Both flushes drop out, that of the file and that of its folder; the write and the rename
    // stay.
    const std::vector<Step> unflushed = {Step::Written, Step::Renamed};
    for (const char* folder : {"scratch", "scratch/deeper", "scratch2", "other"})
        wxFileName::Mkdir(PathOf(folder), 0777, wxPATH_MKDIR_FULL);
    AtomicFileOutputStream::SetStepHook(NoteStep);
    // Makes one save and returns a copy of its steps, after checking that the bytes arrived with
    // or without the flushes.
    const auto steps = [](const wxString& path) {
        g_passedSteps.clear();
        EXPECT_TRUE(Save(path, "bytes")) << path;
        EXPECT_EQ(ReadFile(path), "bytes") << path;
        return g_passedSteps;
    };
    {
        const AtomicFileOutputStream::UnflushedFolder scratch(PathOf("scratch"));
        EXPECT_EQ(steps(PathOf("scratch/page.html")), unflushed);
        EXPECT_EQ(steps(PathOf("scratch/deeper/config.js")), unflushed);
        EXPECT_EQ(steps(PathOf("scratch2/page.html")), flushed);
        EXPECT_EQ(steps(PathOf("other/page.html")), flushed);
        {
            // A second object for the same folder, spelled with a slash at the end, dies at once.
            // Its end must not switch the flushes back on under the first.
            const AtomicFileOutputStream::UnflushedFolder again(PathOf("scratch") + "/");
        }
        EXPECT_EQ(steps(PathOf("scratch/page.html")), unflushed) << "the first one still lives";
    }
    EXPECT_EQ(steps(PathOf("scratch/page.html")), flushed);
}

TEST_F(AtomicFileOutputStreamTest, SavesOfOneFileFromTwoProcessesAtOnceAllSucceed)
{
    const wxString path = WriteFile("Tour.qm", "old");
    const int saves = 200;
    pid_t children[2];
    for (pid_t& child : children)
    {
        // A child leaves through _exit() inside the loop, so it never goes on to fork a child of
        // its own.
        child = fork();
        ASSERT_NE(child, -1);
        if (child == 0)
        {
            int failed = 0;
            // Checks that fail in a child would not reach the parent's report, so failures are
            // counted and passed on as the exit status.
            for (int i = 0; i < saves; ++i)
                failed += Save(path, std::to_string(getpid()) + " " + std::to_string(i)) ? 0 : 1;
            _exit(failed == 0 ? 0 : 1);
        }
    }
    for (const pid_t child : children)
    {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed";
    }
    // Which save came last is open, but no temporary of either process may remain.
    EXPECT_EQ(Listing(), std::vector<std::string>{"Tour.qm"});
}

TEST_F(AtomicFileOutputStreamTest, SavingThroughASymbolicLinkWritesTheFileItLeadsTo)
{
    WriteFile("real/Tour.qm", "old");
    WriteFile("real/Abs.qm", "old");
    wxFileName::Mkdir(PathOf("proj"), 0777);
    struct Case
    {
        const char* link;
        wxString leadsTo; // as the link holds it
        const char* saved;
    };
    // The order matters: the second link leads to the one the first case made. A relative target
    // counts from the link's own folder, so "../real/Tour.qm" in proj is real/Tour.qm.
    const Case cases[] = {{"proj/Tour.qm", "../real/Tour.qm", "real/Tour.qm"},
                          {"proj/Chain.qm", "Tour.qm", "real/Tour.qm"}, // a link to the link
                          {"proj/Abs.qm", PathOf("real/Abs.qm"), "real/Abs.qm"},
                          {"proj/New.qm", "../real/New.qm", "real/New.qm"}}; // no file yet
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.link);
        const wxString link = PathOf(c.link);
        ASSERT_EQ(symlink(c.leadsTo.fn_str(), link.fn_str()), 0);
        const std::string content = std::string("saved through ") + c.link;
        ASSERT_TRUE(Save(link, content));
        struct stat st;
        // lstat looks at the link itself, where stat would follow it and find a plain file in any
        // case.
        ASSERT_EQ(lstat(link.fn_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link was replaced by a file";
        EXPECT_EQ(ReadFile(PathOf(c.saved)), content);
    }
    // The file lists of both folders show that no temporary stayed beside the links or beside the
    // real files.
    EXPECT_EQ(Listing(PathOf("real")),
              (std::vector<std::string>{"Abs.qm", "New.qm", "Tour.qm"}));
    EXPECT_EQ(Listing(PathOf("proj")),
              (std::vector<std::string>{"Abs.qm", "Chain.qm", "New.qm", "Tour.qm"}));
}

TEST_F(AtomicFileOutputStreamTest, ReplacedFileKeepsItsModeNewOneFollowsTheUmaskPrivateStaysPrivate)
{
    using Access = AtomicFileOutputStream::Access;
    struct Case
    {
        int existingMode; // -1: no file yet
        Access access;
        int expected;
    };
    // With the umask 027 a new file gets 0666 less 027, that is 0640. The modes 0604 and 0755 are
    // kept although the umask would take bits from them, and OwnerOnly gives 0600 even over an
    // existing 0644.
    const Case cases[] = {{0640, Access::Keep, 0640},      {0604, Access::Keep, 0604},
                          {0755, Access::Keep, 0755},      {-1, Access::Keep, 0640},
                          {-1, Access::OwnerOnly, 0600},   {0644, Access::OwnerOnly, 0600}};
    // The umask belongs to the whole process, so it is put back at the end. The checks in the loop
    // are EXPECTs, which do not leave the test before that.
    const mode_t previous = umask(027);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.existingMode);
        const wxString path = PathOf("file.xml");
        wxRemoveFile(path);
        if (c.existingMode >= 0)
        {
            WriteFile("file.xml", "old");
            // chmod ignores the umask, so the file has exactly the mode of the case.
            chmod(path.fn_str(), c.existingMode);
        }
        EXPECT_TRUE(Save(path, "new", c.access));
        EXPECT_EQ(ModeOf(path), c.expected);
    }
    umask(previous);
}

TEST_F(AtomicFileOutputStreamTest, ReplacedFileKeepsItsGroup)
{
    // The superuser may give any group; anyone else one they belong to besides their own.
    gid_t shared = 4242;
    if (geteuid() != 0)
    {
        // The first getgroups() call only counts, the second fills the list. Either may return -1,
        // which becomes an empty list and so a skipped test.
        std::vector<gid_t> groups(static_cast<size_t>(std::max(getgroups(0, nullptr), 0)));
        groups.resize(static_cast<size_t>(std::max(getgroups(static_cast<int>(groups.size()),
                                                             groups.data()), 0)));
        const auto other = std::find_if(groups.begin(), groups.end(),
                                        [](gid_t g) { return g != getegid(); });
        if (other == groups.end())
            GTEST_SKIP() << "the user belongs to one group only";
        shared = *other;
    }
    const wxString path = WriteFile("Tour.qm", "old");
    // The user ID -1 leaves the owner as it is and changes only the group.
    ASSERT_EQ(chown(path.fn_str(), static_cast<uid_t>(-1), shared), 0);
    ASSERT_EQ(chmod(path.fn_str(), 0660), 0);
    ASSERT_TRUE(Save(path, "new"));
    struct stat st;
    ASSERT_EQ(stat(path.fn_str(), &st), 0);
    EXPECT_EQ(st.st_gid, shared);
    EXPECT_EQ(st.st_mode & 07777, 0660u);
}

// The names in a folder, byte for byte, while a save has written its temporary there.
std::string g_listedFolder;
std::vector<std::string> g_namesWhileWriting;

// Lists the folder at the one step where the temporary is complete but still has its own name;
// after the rename it would be gone.
void ListNamesWhileWriting(Step step)
{
    if (step != Step::Written)
        return;
    g_namesWhileWriting.clear();
    for (const auto& entry : std::filesystem::directory_iterator(g_listedFolder))
        g_namesWhileWriting.push_back(entry.path().filename().string());
}

std::string Repeated(const std::string& piece, size_t times)
{
    std::string text;
    for (size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

// A project name near the 255 bytes a name may have: its temporary takes as much of the
// name as fits, cut at the end of a character, and the clean-up still knows it.
TEST_F(AtomicFileOutputStreamTest, LongNamesGetATemporaryThatFitsAndTheCleanUpStillKnowsIt)
{
    // The numbers below hold only for a limit of 255 bytes, which some file systems do not have.
    if (pathconf(Dir().fn_str(), _PC_NAME_MAX) != 255)
        GTEST_SKIP() << "the test's file system does not allow names of 255 bytes";
    const std::string wide = "\xe6\x99\xaf"; // three bytes in UTF-8
    struct Case
    {
        std::string name;
        size_t kept; // bytes of the name in its temporary's name
    };
    // The dot, ".qmsave-" and six characters take 15 bytes, which leaves 240 for the name. 80 wide
    // characters fill these exactly. After an "x", 240 bytes would end two bytes into a character,
    // so the cut falls back to 1 + 79 * 3 = 238.
    const Case cases[] = {{std::string(237, 'a') + ".qm", 240},  // fits whole
                          {std::string(238, 'a') + ".qm", 240},
                          {Repeated(wide, 80) + ".qm", 240},     // cut before the ".qm"
                          {Repeated(wide, 81) + ".qm", 240},     // cut inside the name
                          {"x" + Repeated(wide, 82) + ".qm", 238},
                          {std::string(252, 'c') + ".qm", 240}}; // the longest name
    const std::filesystem::path folder = std::string(PathOf("long").fn_str());
    std::filesystem::create_directory(folder);
    g_listedFolder = folder.string();
    AtomicFileOutputStream::SetStepHook(ListNamesWhileWriting);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name.size());
        const wxString path = wxString(folder.string()) + "/" + wxString::FromUTF8(c.name);
        std::ofstream(folder / c.name) << "old";
        ASSERT_TRUE(Save(path, "first"));
        std::string temporary;
        for (const std::string& name : g_namesWhileWriting)
        {
            if (name != c.name)
                temporary = name;
        }
        // The old target and one temporary, so the loop above can have picked no other file.
        ASSERT_EQ(g_namesWhileWriting.size(), 2u);
        EXPECT_LE(temporary.size(), 255u);
        EXPECT_EQ(temporary.substr(0, c.kept + 1), "." + c.name.substr(0, c.kept));
        EXPECT_EQ(temporary.substr(c.kept + 1, 8), ".qmsave-");
        EXPECT_EQ(temporary.size(), c.kept + 15);
        // FromUTF8 gives an empty string for bytes that are not valid UTF-8, as a character cut in
        // two would be.
        EXPECT_FALSE(wxString::FromUTF8(temporary).empty()) << "cut inside a character";

        // One that an interrupted save left goes when the next save starts.
        const std::filesystem::path stale =
            folder / (temporary.substr(0, temporary.size() - 6) + "Zz9Zz9");
        // Has the same shortened name as the real temporary but six other characters at the end,
        // so the clean-up must shorten the name the same way to find it.
        std::ofstream(stale) << "stale";
        ASSERT_TRUE(Save(path, "second"));
        EXPECT_EQ(ReadFile(path), "second");
        EXPECT_FALSE(std::filesystem::exists(stale));
        ASSERT_TRUE(wxRemoveFile(path));
        // The next case counts on an empty folder when it expects two names.
        EXPECT_TRUE(std::filesystem::is_empty(folder));
    }
}

// Writing in place fails on a link that leads round in a loop and on a file no one may
// write; the stream refuses both the same way, where a rename would have replaced the link
// by a plain file and the read-only file by a writable one.
TEST_F(AtomicFileOutputStreamTest, ALinkInALoopAndAReadOnlyFileAreRefusedAndLeftAsTheyAre)
{
    // Keeps the expected error messages out of the test's output.
    wxLogNull quiet;
    // One link leads to itself, the other two to each other; none ever reaches a file.
    ASSERT_EQ(symlink("Self.qm", PathOf("Self.qm").fn_str()), 0);
    ASSERT_EQ(symlink("Round.qm", PathOf("There.qm").fn_str()), 0);
    ASSERT_EQ(symlink("There.qm", PathOf("Round.qm").fn_str()), 0);
    const wxString readOnly = WriteFile("ReadOnly.qm", "old");
    ASSERT_EQ(chmod(readOnly.fn_str(), 0444), 0);
    const wxString ownerRead = WriteFile("OwnerRead.qm", "old");
    ASSERT_EQ(chmod(ownerRead.fn_str(), 0400), 0);
    const std::pair<const char*, int> targets[] = {{"Self.qm", ELOOP},
                                                   {"Round.qm", ELOOP},
                                                   {"ReadOnly.qm", EACCES},
                                                   {"OwnerRead.qm", EACCES}};
    for (const auto& [name, error] : targets)
    {
        SCOPED_TRACE(name);
        AtomicFileOutputStream out(PathOf(name));
        EXPECT_FALSE(out.IsOk());
        // Writing after a failed start must do no harm, and the error read at the end must still
        // be the first reason.
        out.Write("new", 3);
        EXPECT_FALSE(out.Commit());
        EXPECT_EQ(out.GetSystemError(), error);
    }
    for (const char* link : {"Self.qm", "There.qm", "Round.qm"})
    {
        struct stat st;
        ASSERT_EQ(lstat(PathOf(link).fn_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode)) << link;
    }
    EXPECT_EQ(ReadFile(readOnly), "old");
    EXPECT_EQ(ModeOf(readOnly), 0444);
    EXPECT_EQ(ModeOf(ownerRead), 0400);
    EXPECT_EQ(Listing(), (std::vector<std::string>{"OwnerRead.qm", "ReadOnly.qm", "Round.qm",
                                                   "Self.qm", "There.qm"}));
}

TEST_F(AtomicFileOutputStreamTest, SaveIntoAFolderThatCannotBeReadSucceeds)
{
    // The folder takes new files but cannot be listed, so it cannot be flushed either:
    // the renamed file is saved all the same.
    const wxString folder = PathOf("dropbox");
    wxFileName::Mkdir(folder, 0777);
    const wxString path = folder + "/Tour.qm";
    // File permissions do not hold back the superuser, so the saves go through AsPlainUser.
    EXPECT_TRUE(AsPlainUser(folder, [&] {
        // 0333 allows creating and entering but not reading, so the clean-up cannot list the
        // folder either.
        chmod(folder.fn_str(), 0333);
        // The first save creates the file and the second replaces it; both have to work.
        return Save(path, "first") && Save(path, "second");
    }));
    // Reading is allowed again so that Listing() can see the folder.
    chmod(folder.fn_str(), 0700);
    EXPECT_EQ(ReadFile(path), "second");
    EXPECT_EQ(Listing(folder), std::vector<std::string>{"Tour.qm"});
}

TEST_F(AtomicFileOutputStreamTest, ReadOnlyFolderRefusesTheSaveWithItsReason)
{
    const wxString path = WriteFile("readonly/Tour.qm", "old");
    const wxString folder = wxPathOnly(path);
    EXPECT_TRUE(AsPlainUser(folder, [&] {
        // 0555 allows no new file in the folder, so the stream fails at its start, although the
        // old file itself could be written.
        chmod(folder.fn_str(), 0555);
        AtomicFileOutputStream out(path);
        return !out.IsOk() && out.GetSystemError() == EACCES && !out.Commit();
    }));
    EXPECT_EQ(ReadFile(path), "old");
}

TEST_F(AtomicFileOutputStreamTest, FailedSaveKeepsTheOldFileAndRemovesItsTemporary)
{
    wxLogNull quiet;
    const wxString path = WriteFile("Tour.qm", kBeforeSave);

    // The disk fills up while writing.
    {
        // Declared before the stream, so it still holds when the stream is destroyed, and it ends
        // with the block, since the next save must be able to write everything.
        const DiskFullAfter full(4096);
        AtomicFileOutputStream out(path);
        out.Write(kAfterSave.data(), kAfterSave.size());
        EXPECT_FALSE(out.Commit());
        EXPECT_EQ(out.GetSystemError(), EFBIG);
    }
    // Written whole, then dropped without a commit.
    {
        // The destructor alone must drop the temporary; without Commit() the target is not
        // touched.
        AtomicFileOutputStream out(path);
        out.Write(kAfterSave.data(), kAfterSave.size());
        EXPECT_TRUE(out.IsOk());
    }
    EXPECT_EQ(ReadFile(path), kBeforeSave);
    EXPECT_EQ(Listing(), std::vector<std::string>{"Tour.qm"});

    // The rename fails (the target is a folder), or the folder is missing.
    wxFileName::Mkdir(PathOf("folder.qm/inside"), 0777, wxPATH_MKDIR_FULL);
    // The first target fails because a file cannot be renamed over a folder, the second because no
    // temporary can be made in a folder that is not there.
    const std::pair<wxString, int> targets[] = {{PathOf("folder.qm"), EISDIR},
                                                {PathOf("gone/Tour.qm"), ENOENT}};
    for (const auto& [target, error] : targets)
    {
        SCOPED_TRACE(target);
        AtomicFileOutputStream out(target);
        out.Write("new", 3);
        EXPECT_FALSE(out.Commit());
        EXPECT_EQ(out.GetSystemError(), error);
        // folder.qm does not appear because only files are listed.
        EXPECT_EQ(Listing(), std::vector<std::string>{"Tour.qm"});
    }
    EXPECT_TRUE(wxDirExists(PathOf("folder.qm/inside")));
}
} // namespace
