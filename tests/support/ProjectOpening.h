#pragma once

#include <wx/string.h>

class wxDocManager;
class wxDocument;

// Opens a sample project of tests/data as a user does. Those projects name pictures that
// their tests do not bring along, so the one message that names the missing files at open
// is answered with OK when it comes.
wxDocument* OpenSampleProject(wxDocManager& manager, const wxString& path);
// Writes into `folder` every file that the sample tour (tests/data/projects/Tour.qm)
// names, each a small file of its kind, so that the tour opens whole.
void WriteTourFiles(const wxString& folder);
