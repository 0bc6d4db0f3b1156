#pragma once

#include "prefs/FileUtilities.h"

#include <gtest/gtest.h>
#include <wx/arrstr.h>
#include <wx/string.h>
#include <wx/utils.h>

#include <vector>

// What a page opened from disk may read by script. A user's browser refuses it the files
// beside the page; only a flag lets it read them, and that flag hides the faults users meet.
enum class FileAccess
{
    AsUsersBrowser,
    FilesBesidePage,
};

// The page as a headless browser leaves it once it has settled, with its console on
// `console`; empty without a browser. An empty user agent keeps the browser's own. With
// `screenshot`, a picture of the page is saved there as well.
inline wxString DumpDom(const wxString& page, wxString& console, FileAccess access,
                        const wxString& userAgent = wxString(),
                        const wxString& screenshot = wxString())
{
    const wxString node = FileUtilities::FindInPath("node");
    if (FileUtilities::FindInPath("chromium").empty() || node.empty())
        return wxString();
    // The outer limit keeps a stuck browser from holding the suite.
    wxString command = "timeout 180 \"" + node + "\" \"" QM_TEST_DATA_DIR
                       "/../player/browser/dump.js\" \"" + page + "\"";
    if (access == FileAccess::FilesBesidePage)
        command += " --files-beside-page";
    if (!userAgent.empty())
        command += " --user-agent \"" + userAgent + "\"";
    if (!screenshot.empty())
        command += " --screenshot \"" + screenshot + "\"";
    wxArrayString output;
    wxArrayString errors;
    wxExecute(command, output, errors, wxEXEC_SYNC);
    console = wxJoin(errors, '\n');
    return wxJoin(output, '\n');
}

// The published HTML5 tour as its player leaves it: past the loading window, with the
// first scene drawn, every picture it shows found and no script error. Parts of the skin
// the player does not show yet each leave a status line of their own.
// `lacking` names the files that the project itself lacks: each has its own status line,
// which is taken out before the rest is searched for faults.
inline void ExpectTourPlayed(const wxString& dom, const std::vector<wxString>& lacking = {})
{
    EXPECT_NE(dom.Find("data-qm-state=\"ready\""), wxNOT_FOUND) << dom;
    EXPECT_NE(dom.Find("data-qm-scene=\""), wxNOT_FOUND) << dom;
    EXPECT_NE(dom.Find("id=\"qm-status\""), wxNOT_FOUND) << dom;
    wxString rest = dom;
    for (const wxString& file : lacking)
    {
        const int at = rest.Find("\"" + file + "\"");
        ASSERT_NE(at, wxNOT_FOUND) << file << "\n" << dom;
        const size_t start = rest.rfind("<div>", at);
        const size_t end = rest.find("</div>", at);
        ASSERT_TRUE(start != wxString::npos && end != wxString::npos) << dom;
        rest.erase(start, end + 6 - start);
    }
    for (const char* fault : {"is missing", "Script error", "cannot start", "not readable"})
        EXPECT_EQ(rest.Find(fault), wxNOT_FOUND) << fault << "\n" << dom;
}
