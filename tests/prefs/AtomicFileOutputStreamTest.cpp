#include "prefs/AtomicFileOutputStream.h"
#include "support/DiskFullAfter.h"
#include "support/TempDirTest.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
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

    // Every file in the test's folder, hidden ones included.
    std::vector<std::string> Listing() const
    {
        std::vector<std::string> names;
        wxDir dir(Dir());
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
                                 "\\.[A-Za-z0-9]{6}");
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

TEST_F(AtomicFileOutputStreamTest, TemporaryIsNamedAfterTheTargetAndOnlyItsOwnStaleOnesGo)
{
    const std::vector<std::string> stale = {".Tour.qm.Ab12Cd", ".Tour.qm.zzzzzz", ".Tour.qm.000000"};
    const std::vector<std::string> others = {
        ".Tour.qm.Ab12C",  ".Tour.qm.Ab12Cde", ".Tour.qm.Ab-2Cd",  "Tour.qm.Ab12Cd",
        ".Other.qm.Ab12Cd", ".Tour.qmAb12Cd",  ".Tour.qm.Ab12Cd~", ".xTour.qm.Ab12Cd",
        ".Tour.Ab12Cd"};
    for (const std::string& name : stale)
        WriteFile(name, "stale");
    for (const std::string& name : others)
        WriteFile(name, "keep");
    wxFileName::Mkdir(PathOf(".Tour.qm.Folder"));

    {
        AtomicFileOutputStream out(PathOf("Tour.qm"));
        ASSERT_TRUE(out.IsOk());
        // The stale ones are gone before the save writes; its own temporary is there.
        const std::vector<std::string> during = Temporaries("Tour.qm");
        ASSERT_EQ(during.size(), 1u);
        EXPECT_EQ(std::find(stale.begin(), stale.end(), during.front()), stale.end());
        out.Write("new", 3);
        ASSERT_TRUE(out.Commit());
    }

    std::vector<std::string> expected = others;
    expected.push_back("Tour.qm");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Listing(), expected);
    EXPECT_TRUE(wxDirExists(PathOf(".Tour.qm.Folder")));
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

TEST_F(AtomicFileOutputStreamTest, FailedSaveKeepsTheOldFileAndRemovesItsTemporary)
{
    wxLogNull quiet;
    const wxString path = WriteFile("Tour.qm", kBeforeSave);

    // The disk fills up while writing.
    {
        const DiskFullAfter full(4096);
        EXPECT_FALSE(Save(path, kAfterSave));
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
    for (const wxString& target : {PathOf("folder.qm"), PathOf("gone/Tour.qm")})
    {
        SCOPED_TRACE(target);
        AtomicFileOutputStream out(target);
        out.Write("new", 3);
        EXPECT_FALSE(out.Commit());
        EXPECT_EQ(Listing(), std::vector<std::string>{"Tour.qm"});
    }
    EXPECT_TRUE(wxDirExists(PathOf("folder.qm/inside")));
}
} // namespace
