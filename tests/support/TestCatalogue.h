#pragma once

#include <wx/string.h>

#include <string>
#include <utility>
#include <vector>

using CatalogueEntries = std::vector<std::pair<std::string, std::string>>;

// A message catalogue in the binary form the toolkit reads.
std::string MessageCatalogue(CatalogueEntries entries);

// Makes `_()` translate into `language` from an in-memory catalogue of the program's
// domain while it lives; afterwards texts are untranslated again.
class TestInterfaceLanguage
{
public:
    TestInterfaceLanguage(const wxString& language, const CatalogueEntries& entries);
    ~TestInterfaceLanguage();
    TestInterfaceLanguage(const TestInterfaceLanguage&) = delete;
    TestInterfaceLanguage& operator=(const TestInterfaceLanguage&) = delete;
};
