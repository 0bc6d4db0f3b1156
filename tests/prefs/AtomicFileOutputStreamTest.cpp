#include "prefs/AtomicFileOutputStream.h"
#include "support/DiskFullAfter.h"
#include "support/TempDirTest.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <grp.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace
{
using Step = AtomicFileOutputStream::Step;

class AtomicFileOutputStreamTest : public TempDirTest
{
protected:
    void TearDown() override
    {
        AtomicFileOutputStream::SetStepHook(nullptr);
        TempDirTest::TearDown();
    }

    // Every file in a folder, the test's by default, hidden ones and links included.
    std::vector<std::string> Listing(const wxString& folder = wxString()) const
    {
        std::vector<std::string> names;
        wxDir dir(folder.empty() ? Dir() : folder);
        wxString name;
        for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN); more;
             more = dir.GetNext(&name))
            names.push_back(name.ToStdString());
        std::sort(names.begin(), names.end());
        return names;
    }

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

    static bool Save(const wxString& path, const std::string& bytes,
                     AtomicFileOutputStream::Access access = AtomicFileOutputStream::Access::Keep)
    {
        AtomicFileOutputStream out(path, access);
        out.Write(bytes.data(), bytes.size());
        return out.Commit();
    }

    static int ModeOf(const wxString& path)
    {
        struct stat st;
        return stat(path.fn_str(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
    }
};

Step g_killAtStep;

void KillAtChosenStep(Step step)
{
    if (step == g_killAtStep)
        kill(getpid(), SIGKILL);
}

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
            _exit(3);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        const std::string left = ReadFile(path);
        EXPECT_TRUE(left == c.survivor) << "the target holds " << left.size() << " bytes";
        EXPECT_EQ(Temporaries("Tour.qm").size(), c.temporariesLeft);

        ASSERT_TRUE(Save(path, "next"));
        EXPECT_EQ(ReadFile(path), "next");
        EXPECT_EQ(Listing(), std::vector<std::string>{"Tour.qm"}) << "stale temporary left";
    }
}

TEST_F(AtomicFileOutputStreamTest, OnlyItsOwnTemporariesThatNoSaveHoldsGo)
{
    const std::vector<std::string> stale = {".Tour.qm.qmsave-Ab12Cd", ".Tour.qm.qmsave-zzzzzz",
                                            ".Tour.qm.qmsave-000000"};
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
    wxFileName::Mkdir(PathOf(".Tour.qm.qmsave-Folder"), 0777);
    // A temporary of that form that another save still writes, which holds its lock.
    const std::string live = ".Tour.qm.qmsave-Live00";
    const int held = open(WriteFile(live, "being written").fn_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_NE(held, -1);
    ASSERT_EQ(flock(held, LOCK_EX), 0);

    {
        AtomicFileOutputStream out(PathOf("Tour.qm"));
        ASSERT_TRUE(out.IsOk());
        // The stale ones are gone before the save writes; its own temporary is there.
        std::vector<std::string> during = Temporaries("Tour.qm");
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
    EXPECT_EQ(Listing(), expected);
    EXPECT_TRUE(wxDirExists(PathOf(".Tour.qm.qmsave-Folder")));
}

TEST_F(AtomicFileOutputStreamTest, TwoSavesOfOneFileAtOnceBothSucceed)
{
    const wxString path = WriteFile("Tour.qm", "old");
    AtomicFileOutputStream first(path);
    first.Write("first", 5);
    {
        AtomicFileOutputStream second(path);
        second.Write("second", 6);
        ASSERT_TRUE(second.Commit());
    }
    EXPECT_EQ(ReadFile(path), "second");
    ASSERT_TRUE(first.Commit()) << "the second save took the first one's temporary";
    EXPECT_EQ(ReadFile(path), "first");
    EXPECT_EQ(Listing(), std::vector<std::string>{"Tour.qm"});
}

TEST_F(AtomicFileOutputStreamTest, SavesOfOneFileFromTwoProcessesAtOnceAllSucceed)
{
    const wxString path = WriteFile("Tour.qm", "old");
    const int saves = 200;
    pid_t children[2];
    for (pid_t& child : children)
    {
        child = fork();
        ASSERT_NE(child, -1);
        if (child == 0)
        {
            int failed = 0;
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
        ASSERT_EQ(lstat(link.fn_str(), &st), 0);
        EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link was replaced by a file";
        EXPECT_EQ(ReadFile(PathOf(c.saved)), content);
    }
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
    const Case cases[] = {{0640, Access::Keep, 0640},      {0604, Access::Keep, 0604},
                          {0755, Access::Keep, 0755},      {-1, Access::Keep, 0640},
                          {-1, Access::OwnerOnly, 0600},   {0644, Access::OwnerOnly, 0600}};
    const mode_t previous = umask(027);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.existingMode);
        const wxString path = PathOf("file.xml");
        wxRemoveFile(path);
        if (c.existingMode >= 0)
        {
            WriteFile("file.xml", "old");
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
    ASSERT_EQ(chown(path.fn_str(), static_cast<uid_t>(-1), shared), 0);
    ASSERT_EQ(chmod(path.fn_str(), 0660), 0);
    ASSERT_TRUE(Save(path, "new"));
    struct stat st;
    ASSERT_EQ(stat(path.fn_str(), &st), 0);
    EXPECT_EQ(st.st_gid, shared);
    EXPECT_EQ(st.st_mode & 07777, 0660u);
}

// Runs `work` in a child process as a user whom folder permissions bind (the superuser
// becomes nobody, owning `folder`); true when the work gave true.
bool AsPlainUser(const wxString& folder, const std::function<bool()>& work)
{
    const uid_t nobody = 65534;
    if (geteuid() == 0)
    {
        // The test's folder above it must let that user through.
        if (chmod(wxPathOnly(folder).fn_str(), 0755) != 0 || chown(folder.fn_str(), nobody, nobody) != 0)
            return false;
    }
    const pid_t child = fork();
    if (child == 0)
    {
        if (geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0))
            _exit(2);
        _exit(work() ? 0 : 1);
    }
    int status = 0;
    return child != -1 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

TEST_F(AtomicFileOutputStreamTest, SaveIntoAFolderThatCannotBeReadSucceeds)
{
    // The folder takes new files but cannot be listed, so it cannot be flushed either:
    // the renamed file is saved all the same.
    const wxString folder = PathOf("dropbox");
    wxFileName::Mkdir(folder, 0777);
    const wxString path = folder + "/Tour.qm";
    EXPECT_TRUE(AsPlainUser(folder, [&] {
        chmod(folder.fn_str(), 0333);
        return Save(path, "first") && Save(path, "second");
    }));
    chmod(folder.fn_str(), 0700);
    EXPECT_EQ(ReadFile(path), "second");
    EXPECT_EQ(Listing(folder), std::vector<std::string>{"Tour.qm"});
}

TEST_F(AtomicFileOutputStreamTest, ReadOnlyFolderRefusesTheSaveWithItsReason)
{
    const wxString path = WriteFile("readonly/Tour.qm", "old");
    const wxString folder = wxPathOnly(path);
    EXPECT_TRUE(AsPlainUser(folder, [&] {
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
        const DiskFullAfter full(4096);
        AtomicFileOutputStream out(path);
        out.Write(kAfterSave.data(), kAfterSave.size());
        EXPECT_FALSE(out.Commit());
        EXPECT_EQ(out.GetSystemError(), EFBIG);
    }
    // Written whole, then dropped without a commit.
    {
        AtomicFileOutputStream out(path);
        out.Write(kAfterSave.data(), kAfterSave.size());
        EXPECT_TRUE(out.IsOk());
    }
    EXPECT_EQ(ReadFile(path), kBeforeSave);
    EXPECT_EQ(Listing(), std::vector<std::string>{"Tour.qm"});

    // The rename fails (the target is a folder), or the folder is missing.
    wxFileName::Mkdir(PathOf("folder.qm/inside"), 0777, wxPATH_MKDIR_FULL);
    const std::pair<wxString, int> targets[] = {{PathOf("folder.qm"), EISDIR},
                                                {PathOf("gone/Tour.qm"), ENOENT}};
    for (const auto& [target, error] : targets)
    {
        SCOPED_TRACE(target);
        AtomicFileOutputStream out(target);
        out.Write("new", 3);
        EXPECT_FALSE(out.Commit());
        EXPECT_EQ(out.GetSystemError(), error);
        EXPECT_EQ(Listing(), std::vector<std::string>{"Tour.qm"});
    }
    EXPECT_TRUE(wxDirExists(PathOf("folder.qm/inside")));
}
} // namespace
