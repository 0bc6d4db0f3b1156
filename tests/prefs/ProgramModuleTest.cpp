// The libraries with a long start stay out of the program and load from our modules.
#include "prefs/ProgramModule.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

namespace
{
// The warnings written while it lives, one a line.
class ModuleWarnings : public wxLog
{
public:
    // SetActiveTarget hands back the target it replaces, which is kept for the destructor to
    // restore. Two of these must therefore end in the reverse order of their creation.
    ModuleWarnings() : m_pPrevious(wxLog::SetActiveTarget(this)) {}
    ~ModuleWarnings() override { wxLog::SetActiveTarget(m_pPrevious); }

    wxString m_strText;
    int m_nCount = 0;

protected:
    // Other levels are dropped, so neither the text nor the count is disturbed by plain messages.
    void DoLogTextAtLevel(wxLogLevel level, const wxString& msg) override
    {
        if (level == wxLOG_Warning)
        {
            m_strText += msg + "\n";
            ++m_nCount;
        }
    }

private:
    wxLog* m_pPrevious;
};

// The program and its modules are expected in the folder of the test executable, whatever the
// working directory is.
wxString BesideTests(const wxString& name)
{
    return wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath() + "/" + name;
}

// The shared libraries a program names for the loader, as the linker wrote them.
wxArrayString NeededLibraries(const wxString& program)
{
    wxArrayString output, errors, needed;
    wxExecute("readelf -d \"" + program + "\"", output, errors, wxEXEC_SYNC);
    for (const wxString& line : output)
    {
        // The name stands in square brackets: a line ending in [libm.so.6] gives libm.so.6.
        if (line.Contains("(NEEDED)"))
            needed.Add(line.AfterFirst('[').BeforeLast(']'));
    }
    return needed;
}
} // namespace

TEST(ProgramModuleTest, TheProgramLinksNoneOfTheSlowStartingLibraries)
{
    const wxArrayString needed = NeededLibraries(BesideTests("quillmere"));
    // If readelf failed, the list would be empty and the loop below would pass without checking
    // anything. A library the program surely needs rules that out.
    ASSERT_NE(needed.Index("libwx_gtk3u_core-3.2.so.0"), wxNOT_FOUND) << "no list read";
    for (const wxString& library : needed)
    {
        for (const char* slow : {"webview", "webkit", "javascriptcore", "curl", "secret"})
            EXPECT_FALSE(library.Contains(slow)) << library;
    }
    for (const char* module : {"quillmere_web.so", "quillmere_net.so"})
        EXPECT_TRUE(wxFileExists(BesideTests(module))) << module;
}

TEST(ProgramModuleTest, WhatCannotBeLoadedIsNamedInTheLogAndGivesNull)
{
    ModuleWarnings log;
    EXPECT_EQ(LoadProgramModuleEntry("quillmere_none.so", "QmNetEntries", "Things are"), nullptr);
    EXPECT_TRUE(log.m_strText.Contains("Things are missing: cannot load " +
                                       BesideTests("quillmere_none.so")))
        << log.m_strText;
    EXPECT_EQ(LoadProgramModuleEntry("quillmere_net.so", "QmNoSuchEntry", "Others are"), nullptr);
    EXPECT_TRUE(log.m_strText.Contains("has no QmNoSuchEntry")) << log.m_strText;
    // One warning for each of the two failures, counted before the call that should succeed.
    EXPECT_EQ(log.m_nCount, 2);
    EXPECT_NE(LoadProgramModuleEntry("quillmere_net.so", "QmNetEntries", "Uploads are"), nullptr);
}
