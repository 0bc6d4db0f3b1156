/*
 * Tests the translations at two stages: the German source catalogue is compared with the template
 * by an external program, and the built catalogues are decoded from their bytes and compared text
 * by text. CatalogueTexts turns a built file into a map from original to translation, and
 * ParsedParts reduces a text to the parts a translator must leave alone, so two texts agree when
 * their reductions are equal.
 */
#include "app/QuillmereFrm.h"
#include "support/TempDirTest.h"

#include <wx/utils.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <regex>
#include <string>

namespace
{
// The original and translated texts of a compiled catalogue, read from its byte layout.
std::map<std::string, std::string> CatalogueTexts(const std::string& bytes)
{
    // Reads past the end give 0, so an empty or truncated file fails the check of the first word
    // and yields an empty map. memcpy is used because the position need not be aligned.
    auto word = [&bytes](size_t at) {
        uint32_t value = 0;
        if (at + 4 <= bytes.size())
            std::memcpy(&value, bytes.data() + at, 4);
        return value;
    };
    auto text = [&](uint32_t table, uint32_t i) {
        // A table row is eight bytes, length first and then offset: row 3 of a table at byte 28 is
        // read from bytes 52 and 56.
        const uint32_t length = word(table + 8 * i), offset = word(table + 8 * i + 4);
        return offset + length <= bytes.size() ? bytes.substr(offset, length) : std::string();
    };
    std::map<std::string, std::string> texts;
    if (word(0) != 0x950412de)
        return texts;
    for (uint32_t i = 0; i < word(8); ++i)
        texts[text(word(12), i)] = text(word(16), i);
    return texts;
}

// What the toolkit or a format call reads out of a text: its placeholders, the
// accelerator after a tab, the filter after a bar, and the number of '&'.
std::string ParsedParts(const std::string& text)
{
    // Matches are kept in order, so "%s: %d" gives "%s %d " and a translation that swaps the two
    // is reported.
    static const std::regex placeholder("%[-+ #0]*[0-9.]*(hh|h|ll|l|L|z)?[diouxXeEfFgGcsp%]");
    std::string parts;
    for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it)
        parts += it->str() + " ";
    // The tab stays in the result: "&Open\tCtrl+O" ends as "accel[\tCtrl+O] filter[] 1&".
    const size_t tab = text.find('\t');
    parts += "accel[" + (tab == std::string::npos ? "" : text.substr(tab)) + "] ";
    const size_t bar = text.find('|');
    parts += "filter[" + (bar == std::string::npos ? "" : text.substr(bar)) + "] ";
    return parts + std::to_string(std::count(text.begin(), text.end(), '&')) + "&";
}

class LanguagesTest : public TempDirTest
{
};

TEST_F(LanguagesTest, GermanCatalogueTranslatesEveryText)
{
    ASSERT_TRUE(wxFileExists(QM_CATALOGUE_TEMPLATE));
    wxArrayString output, errors;
    const wxString command = wxString::Format("\"%s\" \"%s\" \"%s\"", QM_MSGCMP, QM_GERMAN_PO,
                                              QM_CATALOGUE_TEMPLATE);
    // The call waits for the program and returns its exit code, or -1 if it could not be started,
    // so a missing program fails the check as well.
    const long status = wxExecute(command, output, errors, wxEXEC_SYNC | wxEXEC_NODISABLE);
    wxString report;
    for (const wxString& line : errors)
        report << line << "\n";
    EXPECT_EQ(status, 0) << "po/de.po lacks translations:\n" << report;
}

TEST_F(LanguagesTest, BuiltCataloguesKeepWhatTheToolkitParses)
{
    const auto german = CatalogueTexts(ReadFile(QuillmereFrm::GetLanguagesDir() + "/de_DE.mo"));
    // An unreadable catalogue decodes to an empty map, which would pass the loop below without one
    // comparison; stopping here also keeps at() from throwing.
    ASSERT_GT(german.size(), 200u);
    EXPECT_EQ(german.at("&File"), "&Datei");
    for (const auto& [original, translated] : german)
    {
        if (original.empty())
            continue; // the catalogue's header
        EXPECT_FALSE(translated.empty()) << original;
        EXPECT_EQ(ParsedParts(translated), ParsedParts(original))
            << "\"" << original << "\" -> \"" << translated << "\"";
    }
    // English is the sources' own text.
    const auto english = CatalogueTexts(ReadFile(QuillmereFrm::GetLanguagesDir() + "/en_US.mo"));
    // The header counts as one entry, so more than one means there are real texts.
    ASSERT_GT(english.size(), 1u);
    EXPECT_EQ(english.size(), german.size());
    for (const auto& [original, translated] : english)
    {
        if (!original.empty())
        {
            EXPECT_EQ(translated, original);
        }
    }
}

} // namespace
