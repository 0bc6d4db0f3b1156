/*
 * Scans neighbouring byte pairs of a zero-terminated text for a double-byte character.
 */
#include "panels/IsChineseChar.h"

#include <cstring>

int IsChineseChar(const unsigned char* text)
{
    const size_t length = std::strlen(reinterpret_cast<const char*>(text));
    // Written as i + 1 < length because length - 1 would wrap round for an empty text.
    for (size_t i = 0; i + 1 < length; ++i)
        if (text[i] >= 0x81 && text[i] <= 0xFE && text[i + 1] >= 0x40 && text[i + 1] <= 0xFE)
            return -1;
    return 0;
}
