#pragma once

#include "model/MyCryptoop.h"

#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include <zlib.h>

#include <memory>
#include <string>

// Readers of a published player configuration, for tests that check what a tour holds.

// Undoes the inverse block permutation the script form uses.
inline std::string Unpermute(const std::string& scrambled)
{
    std::string text = scrambled;
    const int len = static_cast<int>(scrambled.size());
    int permuted = 0;
    while (permuted < len - MyCryptoop::BLOCK)
        permuted += MyCryptoop::BLOCK;
    for (int start = 0; start < permuted; start += MyCryptoop::BLOCK)
        for (int k = 0; k < MyCryptoop::BLOCK; ++k)
            text[start + MyCryptoop::key[k]] = scrambled[start + k];
    return text;
}

// The XML text inside a Flash tour's ".bin": inflated, unmixed and unpermuted.
inline std::string DecodeBin(const std::string& packed)
{
    std::string inflated(packed.size() * 40 + 1024, '\0');
    uLongf size = inflated.size();
    if (uncompress(reinterpret_cast<Bytef*>(inflated.data()), &size,
                   reinterpret_cast<const Bytef*>(packed.data()), packed.size()) != Z_OK)
        return std::string();
    inflated.resize(size);
    for (size_t j = 0; j < inflated.size(); ++j)
        inflated[j] = static_cast<char>(inflated[j] ^ MyCryptoop::xorKey[j % MyCryptoop::BLOCK]);
    std::string text(inflated.size(), '\0');
    MyCryptoop().TableReplaceCryptoop2(reinterpret_cast<const unsigned char*>(inflated.data()),
                                       reinterpret_cast<unsigned char*>(text.data()),
                                       static_cast<int>(inflated.size()));
    return text;
}

// The XML text inside "config.js"; empty when the file is not the script form.
inline std::string DecodeScript(const std::string& script)
{
    const std::string head = "var config = '";
    if (script.compare(0, head.size(), head) != 0 || script.size() < head.size() + 2 ||
        script.compare(script.size() - 2, 2, "';") != 0)
        return std::string();
    std::string bytes;
    for (size_t i = head.size(); i < script.size() - 2; ++i)
    {
        if (script[i] == '\\' && i + 3 < script.size() && script[i + 1] == 'x')
        {
            bytes += static_cast<char>(std::stoi(script.substr(i + 2, 2), nullptr, 16));
            i += 3;
        }
        else
            bytes += script[i];
    }
    return Unpermute(bytes);
}

inline std::unique_ptr<wxXmlDocument> ParsePublished(const std::string& text)
{
    wxMemoryInputStream in(text.data(), text.size());
    auto doc = std::make_unique<wxXmlDocument>();
    if (!doc->Load(in, "UTF-8"))
        doc.reset();
    return doc;
}
