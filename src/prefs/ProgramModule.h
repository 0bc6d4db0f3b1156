#pragma once

#include <wx/string.h>

// A module of ours, beside the program, that keeps libraries with a long start (the web
// engine, the network and secret-store clients) off the program's start: loaded the
// first time one of its entries is asked for, and kept loaded from then on.
// Null, and a warning in the log naming what goes missing, when it cannot be had.
void* LoadProgramModuleEntry(const wxString& module, const char* entry, const wxString& what);
