#pragma once

#include <wx/string.h>

#include <map>
#include <string>

// Every file and folder under `folder`, the folder itself included, with its size, mode,
// inode and change time: any write, replacement, new file or mode change alters it.
std::map<std::string, std::string> FolderState(const wxString& folder);
