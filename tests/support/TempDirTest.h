#pragma once

#include <gtest/gtest.h>
#include <wx/string.h>

#include <map>
#include <string>
#include <vector>

// Gives each test its own empty folder and points HOME and the XDG folders inside it,
// so per-user files written by the code under test never touch the real ones.
class TempDirTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    const wxString& Dir() const { return m_strDir; }
    // Absolute path of a name inside the test's folder.
    wxString PathOf(const wxString& relative) const;
    // Writes bytes to a file inside the test's folder, creating its folders.
    wxString WriteFile(const wxString& relative, const std::string& bytes) const;
    static std::string ReadFile(const wxString& path);
    // The names of the files in a folder, hidden ones and links included, sorted.
    static std::vector<std::string> FilesIn(const wxString& folder);

private:
    wxString m_strDir;
    std::map<std::string, std::pair<bool, std::string>> m_savedEnv;
};
