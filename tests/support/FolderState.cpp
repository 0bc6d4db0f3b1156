/*
 * Lists the tree and turns the lstat result of each path into one text, so a test can take a state
 * before and after and compare the maps.
 */
#include "support/FolderState.h"

#include <gtest/gtest.h>
#include <wx/arrstr.h>
#include <wx/dir.h>

#include <sys/stat.h>

std::map<std::string, std::string> FolderState(const wxString& folder)
{
    std::map<std::string, std::string> state;
    wxArrayString paths;
    wxDir::GetAllFiles(folder, &paths, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
    // GetAllFiles lists only what lies inside the folder.
    paths.Add(folder);
    for (const wxString& path : paths)
    {
        struct stat st;
        // lstat describes a symbolic link itself, where stat would describe its target.
        EXPECT_EQ(lstat(path.fn_str(), &st), 0) << path;
        state[path.utf8_string()] = std::to_string(st.st_size) + " " + std::to_string(st.st_mode) + " " +
                      std::to_string(st.st_ino) + " " + std::to_string(st.st_ctim.tv_sec) + "." +
                      std::to_string(st.st_ctim.tv_nsec);
    }
    return state;
}
