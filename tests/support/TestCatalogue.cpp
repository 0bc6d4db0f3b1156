/*
 * Builds a gettext MO file in memory and installs it as the toolkit's translations. The
 * constructor hands the entries to a local loader, which serves the bytes when the catalogue is
 * added; the destructor removes the translations again.
 */
#include "support/TestCatalogue.h"

#include <gtest/gtest.h>
#include <wx/arrstr.h>
#include <wx/translation.h>

#include <cstdint>

std::string MessageCatalogue(CatalogueEntries entries)
{
    // The entry for the empty text carries the charset. It goes first because the format wants the
    // originals sorted; the caller's entries keep their given order.
    entries.insert(entries.begin(), {"", "Content-Type: text/plain; charset=UTF-8\n"});
    const uint32_t count = static_cast<uint32_t>(entries.size());
    // The header is seven words of 4 bytes, and each table row is a length and an offset, 8 bytes.
    // With one caller entry the count is 2, so the tables start at 28 and 44 and the strings at
    // 60.
    const uint32_t originals = 28;
    const uint32_t translations = originals + 8 * count;
    uint32_t offset = translations + 8 * count;
    std::vector<uint32_t> header = {0x950412de, 0, count, originals, translations, 0, offset};
    std::string strings;
    std::vector<uint32_t> tables[2];
    for (int side = 0; side < 2; ++side)
        for (const auto& entry : entries)
        {
            const std::string& text = side == 0 ? entry.first : entry.second;
            // The length leaves out the terminating zero that is stored after the text.
            tables[side].push_back(static_cast<uint32_t>(text.size()));
            tables[side].push_back(offset + static_cast<uint32_t>(strings.size()));
            strings += text;
            strings += '\0';
        }
    std::string bytes;
    for (const auto* words : {&header, &tables[0], &tables[1]})
        bytes.append(reinterpret_cast<const char*>(words->data()), words->size() * 4);
    return bytes + strings;
}

TestInterfaceLanguage::TestInterfaceLanguage(const wxString& language,
                                             const CatalogueEntries& entries)
{
    class Loader : public wxTranslationsLoader
    {
    public:
        Loader(const wxString& language, const CatalogueEntries& entries)
            : m_strLanguage(language), m_strMo(MessageCatalogue(entries))
        {
        }
        wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString&) override
        {
            // The catalogue may point into m_strMo without owning it, so the loader has to outlive
            // the catalogue.
            return wxMsgCatalog::CreateFromData(
                wxScopedCharBuffer::CreateNonOwned(m_strMo.data(), m_strMo.size()), domain);
        }
        wxArrayString GetAvailableTranslations(const wxString&) const override
        {
            return wxArrayString(1, &m_strLanguage);
        }

    private:
        wxString m_strLanguage;
        std::string m_strMo;
    };
    auto* translations = new wxTranslations;
    // The translations object owns its loader, and Set below takes over the translations object,
    // so neither is deleted here.
    translations->SetLoader(new Loader(language, entries));
    translations->SetLanguage(language);
    wxTranslations::Set(translations);
    EXPECT_TRUE(translations->AddCatalog("quillmere"));
}

TestInterfaceLanguage::~TestInterfaceLanguage()
{
    wxTranslations::Set(nullptr);
}
