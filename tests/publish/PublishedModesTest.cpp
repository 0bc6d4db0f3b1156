#include "PublishFixture.h"

#include <wx/dir.h>

#include <sys/stat.h>

#include <string>

namespace
{
// The process's umask for the life of a test, then the one before.
class UmaskFor
{
public:
    explicit UmaskFor(mode_t mask) : m_previous(umask(mask)) {}
    ~UmaskFor() { umask(m_previous); }
    UmaskFor(const UmaskFor&) = delete;
    UmaskFor& operator=(const UmaskFor&) = delete;

private:
    mode_t m_previous;
};

mode_t UmaskNow()
{
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

// Counts the files and folders below `folder`, and those of them whose mode is not the one
// a new file or folder gets under `mask`, the first of which it names in `wrong`.
void CheckModes(const wxString& folder, mode_t mask, int& checked, int& wrongCount,
                std::string& wrong)
{
    wxArrayString names;
    {
        wxDir dir(folder);
        wxString name;
        for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_DEFAULT); more;
             more = dir.GetNext(&name))
            names.Add(name);
    }
    for (const wxString& name : names)
    {
        const wxString path = folder + "/" + name;
        struct stat st;
        if (lstat(path.fn_str(), &st) != 0)
            continue;
        ++checked;
        const bool isFolder = S_ISDIR(st.st_mode);
        const mode_t expected = (isFolder ? 0777 : 0666) & ~mask;
        if ((st.st_mode & 07777) != expected && ++wrongCount <= 5)
            wrong += wxString::Format("%s %o\n", path, st.st_mode & 07777).ToStdString();
        if (isFolder)
            CheckModes(path, mask, checked, wrongCount, wrong);
    }
}
} // namespace

class PublishedModes : public TempDirTest
{
};

// A publish of a project of several scenes, in both forms, writes every file and folder of
// its tours with the mode that the umask gives a new one, and leaves the umask as it found
// it, whichever umask the user has.
TEST_F(PublishedModes, FollowTheUmaskAndLeaveItAsItWas)
{
    for (const mode_t mask : {022, 077, 002})
    {
        const wxString run = wxString::Format("%03o", mask);
        SCOPED_TRACE(("umask " + run).ToStdString());
        UmaskFor set(mask);
        ASSERT_TRUE(FileUtilities::CopyDirectory(wxString(QM_TEST_DATA_DIR) + "/player",
                                                 PathOf(run + "/Player")));
        ProjectFramework framework;
        QuillmereDoc* doc = framework.Open(PathOf(run + "/Player/Player.qm"));
        ASSERT_NE(doc, nullptr);
        doc->m_pPublishSettingModel->OutputDir = PathOf(run + "/out");
        doc->m_pPublishSettingModel->IsPublishFlashVR = true;
        doc->m_pPublishSettingModel->SupMultiLng = true;
        ModalAnswerer answers;
        for (const bool html5 : {true, false})
        {
            ASSERT_EQ(RunPublish(doc, html5), 0);
            EXPECT_EQ(UmaskNow(), mask) << (html5 ? "Html5" : "Flash");
        }
        EXPECT_TRUE(answers.GetShown().empty());

        int checked = 0;
        int wrongCount = 0;
        std::string wrong;
        CheckModes(PathOf(run + "/out"), mask, checked, wrongCount, wrong);
        EXPECT_EQ(wrongCount, 0) << "of " << checked << ", among them:\n" << wrong;
        EXPECT_GT(checked, 100) << "the tours are whole";
    }
}
