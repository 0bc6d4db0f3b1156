#pragma once

#include <wx/string.h>

#include <functional>

// Runs `work` in a child process as a user whom folder permissions bind (the superuser
// becomes nobody, owning `folder`); true when the work gave true.
bool AsPlainUser(const wxString& folder, const std::function<bool()>& work);
