/*
 * Builds a fresh folder under /tmp for a test, redirects the per-user environment variables into
 * it, and undoes both afterwards. SetUp records the old values before changing them, and TearDown
 * relies on that record and on the folder's path. The file helpers work on raw bytes.
 */
#include "support/TempDirTest.h"

#include <wx/dir.h>
#include <wx/filename.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace
{
const char* const kEnvNames[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"};
}

void TempDirTest::SetUp()
{
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array.
    char pattern[] = "/tmp/qmtest-XXXXXX";
    // A failure returns from SetUp here, with the folder's path and the saved values still empty,
    // so TearDown then has nothing to undo.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_strDir = pattern;
    for (const char* name : kEnvNames)
    {
        const char* old = std::getenv(name);
        // The flag keeps a variable that was unset apart from one set to an empty text; TearDown
        // unsets the first and restores the second.
        m_savedEnv[name] = {old != nullptr, old ? old : ""};
    }
    const wxString home = PathOf("home");
    wxFileName::Mkdir(home, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    setenv("HOME", home.utf8_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/.config").utf8_str(), 1);
    setenv("XDG_DATA_HOME", (home + "/.local/share").utf8_str(), 1);
    setenv("XDG_CACHE_HOME", (home + "/.cache").utf8_str(), 1);
}

void TempDirTest::TearDown()
{
    for (const auto& [name, value] : m_savedEnv)
    {
        if (value.first)
            setenv(name.c_str(), value.second.c_str(), 1);
        else
            unsetenv(name.c_str());
    }
    if (!m_strDir.empty())
        wxFileName::Rmdir(m_strDir, wxPATH_RMDIR_RECURSIVE);
}

wxString TempDirTest::PathOf(const wxString& relative) const
{
    return m_strDir + "/" + relative;
}

wxString TempDirTest::WriteFile(const wxString& relative, const std::string& bytes) const
{
    const wxString path = PathOf(relative);
    wxFileName::Mkdir(wxFileName(path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    std::ofstream out(path.fn_str(), std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

std::string TempDirTest::ReadFile(const wxString& path)
{
    std::ifstream in(path.fn_str(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> TempDirTest::FilesIn(const wxString& folder)
{
    std::vector<std::string> names;
    wxDir dir(folder);
    wxString name;
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN); more;
         more = dir.GetNext(&name))
        names.push_back(name.ToStdString());
    // A directory lists its entries in no particular order, so sorting lets tests compare whole
    // lists.
    std::sort(names.begin(), names.end());
    return names;
}
