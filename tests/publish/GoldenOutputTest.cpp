#include "PublishFixture.h"

#include <wx/dir.h>
#include <wx/ffile.h>

#include <algorithm>
#include <regex>

// Fixture projects read, saved and published in both forms give the same bytes as the
// files kept under tests/data/golden/<case>/. With QM_WRITE_GOLDEN set in the
// environment the run rewrites those files from the code as it is.
namespace
{
struct GoldenCase
{
    const char* m_pszName;
    const char* m_pszFolder;   // copied whole from tests/data
    const char* m_pszProject;  // inside the copied folder
    const char* m_pszExtra;    // a project kept with the golden files, copied beside it
    bool m_bLacksFiles;        // names files it does not hold: each run lists them once
};

const GoldenCase GOLDEN_CASES[] = {
    {"Player", "player", "Player.qm", nullptr, false},
    // The player fixture's pictures with one widget of every kind the main window takes.
    {"EveryWidget", "player", "EveryWidget.qm", "EveryWidget.qm", true},
    {"Tour", "projects", "Tour.qm", nullptr, true},
    {"Radars", "projects", "Radars.qm", nullptr, true},
    {"PerspImage", "projects", "PerspImage.qm", nullptr, true},
};

void PrintTo(const GoldenCase& c, std::ostream* out)
{
    *out << c.m_pszName;
}

wxString GoldenRoot()
{
    return wxString(QM_TEST_DATA_DIR) + "/golden/";
}

wxString GoldenDir(const GoldenCase& c)
{
    return GoldenRoot() + c.m_pszName + "/";
}

// The one place where what changes from run to run is masked: the test's temporary
// folder in published paths, the output folder a fixture without one takes from the
// preferences (which earlier tests of the run may have changed), and the day's date in
// the configuration's builder number.
std::string MaskRunDependent(const std::string& text)
{
    static const std::regex folder("/tmp/qmtest-[A-Za-z0-9]{6}");
    static const std::regex output("<OutputDir(/>|>[^<]*</OutputDir>)");
    static const std::regex builder("(<builderSN>[^<]*\\.)[0-9]{8}(</builderSN>)");
    std::string masked = std::regex_replace(text, folder, "@TEST@");
    masked = std::regex_replace(masked, output, "<OutputDir>@OUTPUT@</OutputDir>");
    return std::regex_replace(masked, builder, "$1@DATE@$2");
}

std::string ListFiles(const wxString& root)
{
    wxArrayString files;
    wxDir::GetAllFiles(root, &files, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
    std::vector<std::string> names;
    for (const wxString& file : files)
        names.push_back(file.Mid(root.length()).utf8_string());
    std::sort(names.begin(), names.end());
    std::string list;
    for (const std::string& name : names)
        list += name + "\n";
    return list;
}

class GoldenOutput : public TempDirTest, public testing::WithParamInterface<GoldenCase>
{
protected:
    // Compares with the stored file, or rewrites it when asked to.
    void ExpectGolden(const std::string& name, const std::string& actual)
    {
        const wxString path = GoldenDir(GetParam()) + name;
        if (wxGetEnv("QM_WRITE_GOLDEN", nullptr))
        {
            wxFileName::Mkdir(GoldenDir(GetParam()), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
            wxFFile out(path, "wb");
            ASSERT_TRUE(out.IsOpened()) << path;
            ASSERT_TRUE(out.Write(actual.data(), actual.size()) == actual.size());
            return;
        }
        ASSERT_TRUE(wxFileExists(path)) << path;
        const std::string expected = ReadFile(path);
        if (expected == actual)
            return;
        size_t at = 0;
        while (at < expected.size() && at < actual.size() && expected[at] == actual[at])
            ++at;
        const size_t from = at > 200 ? at - 200 : 0;
        ADD_FAILURE() << name << " differs from " << path << " at byte " << at
                      << "\n--- expected ---\n" << expected.substr(from, 400)
                      << "\n--- actual ---\n" << actual.substr(from, 400);
    }

    // The bytes of the one file in `folder` that matches `pattern`; empty unless one.
    static std::string ReadOnlyMatch(const wxString& folder, const wxString& pattern)
    {
        wxArrayString found;
        wxDir::GetAllFiles(folder, &found, pattern, wxDIR_FILES);
        return found.size() == 1 ? ReadFile(found[0]) : std::string();
    }

    // A widget the file gives no picture of its own keeps the default picture that the
    // preferences hold from the last project the program prepared. The cases start as a
    // program that has prepared one before them, whatever earlier tests left there.
    void PrepareDefaultPictures()
    {
        QuillmereDoc earlier;
        earlier.m_strProjectDir = PathOf("earlier");
        earlier.InitRelativePath();
        ASSERT_TRUE(earlier.CreateProjectDir());
        earlier.InitDefaultImage();
    }

    int Publish(QuillmereDoc* doc, bool html5)
    {
        ModalAnswerer answers;
        if (GetParam().m_bLacksFiles)
            answers.Answer(wxID_OK);
        const int result = RunPublish(doc, html5);
        for (const auto& shown : answers.GetShown())
            EXPECT_TRUE(shown.m_strMessage.StartsWith("These project files could not be copied"))
                << shown.m_strMessage;
        return result;
    }
};
} // namespace

TEST_P(GoldenOutput, SavedProjectAndBothPublishedFormsMatchTheStoredFiles)
{
    const GoldenCase& c = GetParam();
    ASSERT_TRUE(FileUtilities::CopyDirectory(wxString(QM_TEST_DATA_DIR) + "/" + c.m_pszFolder,
                                             PathOf("project")));
    if (c.m_pszExtra)
        ASSERT_TRUE(wxCopyFile(GoldenRoot() + c.m_pszExtra,
                               PathOf(wxString("project/") + c.m_pszExtra)));
    const wxString project = PathOf(wxString("project/") + c.m_pszProject);
    ASSERT_NO_FATAL_FAILURE(PrepareDefaultPictures());

    ProjectFramework framework;
    QuillmereDoc* doc = framework.Open(project);
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(doc->DoSaveDocument(project));
    ExpectGolden("project.qm", MaskRunDependent(ReadFile(project)));

    CPublishSettingModel& settings = *doc->m_pPublishSettingModel;
    settings.OutputDir = PathOf("out");
    settings.IsPublishFlashVR = true;
    settings.IsPublishHtml5 = true;
    settings.IsGenerateAutoRunFile = false;
    settings.IsOpenOutputDirAfterPublished = false;
    ASSERT_EQ(Publish(doc, true), 0);
    ASSERT_EQ(Publish(doc, false), 0);

    ExpectGolden("files.txt", ListFiles(PathOf("out/")));
    wxArrayString releases;
    wxDir::GetAllFiles(PathOf("out"), &releases, "config.js");
    ASSERT_EQ(releases.size(), 1u);
    const wxString html5 = wxFileName(releases[0]).GetPath() + "/";
    const wxString flash = html5.BeforeLast('_') + "_flash/";
    ExpectGolden("html5-config.xml",
                 MaskRunDependent(DecodeScript(ReadFile(html5 + "config.js"))));
    const std::string bin = ReadOnlyMatch(flash, "config_*.bin");
    ASSERT_FALSE(bin.empty()) << flash;
    ExpectGolden("flash-config.xml", MaskRunDependent(DecodeBin(bin)));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, GoldenOutput, testing::ValuesIn(GOLDEN_CASES),
                         [](const testing::TestParamInfo<GoldenCase>& info) {
                             return std::string(info.param.m_pszName);
                         });
