/*
 * Scrambles a buffer in 26-byte blocks: the first method permutes and then XORs, the second
 * reverses the permutation alone. To get the original bytes back, XOR with xorKey first and only
 * then call the second method.
 */
#include "model/MyCryptoop.h"

#include <cstring>

// Must hold each of 0 to 25 once; a repeated entry would overwrite one output byte and leave
// another unset.
const unsigned char MyCryptoop::key[BLOCK] = {
    3, 10, 17, 24, 5, 12, 19, 0, 7, 14, 21, 2, 9, 16, 23, 4, 11, 18, 25, 6, 13, 20, 1, 8, 15, 22,
};

const unsigned char MyCryptoop::xorKey[BLOCK] = {
    0x5a, 0x3c, 0x96, 0xe1, 0x27, 0x8b, 0x4d, 0xf0, 0x19, 0xa6, 0x72, 0xc3, 0x0e,
    0xb5, 0x64, 0xd8, 0x31, 0x9f, 0x46, 0xea, 0x2b, 0x87, 0x5c, 0xf3, 0x18, 0x6d,
};

namespace
{
// Number of leading bytes that lie in permuted blocks: a block is permuted only while
// at least one byte follows it.
int PermutedLength(int len)
{
    int n = 0;
    // The last block stays in place even when it is full: 52 bytes give 26, 53 give 52.
    while (n < len - MyCryptoop::BLOCK)
        n += MyCryptoop::BLOCK;
    return n;
}
} // namespace

void MyCryptoop::TableReplaceCryptoop(const unsigned char* in, unsigned char* out, int len) const
{
    if (len <= 0)
        return;
    const int permuted = PermutedLength(len);
    for (int start = 0; start < permuted; start += BLOCK)
        for (int k = 0; k < BLOCK; ++k)
            out[start + key[k]] = in[start + k];
    std::memcpy(out + permuted, in + permuted, len - permuted);
    for (int j = 0; j < len; ++j)
        out[j] ^= xorKey[j % BLOCK];
}

void MyCryptoop::TableReplaceCryptoop2(const unsigned char* in, unsigned char* out, int len) const
{
    if (len <= 0)
        return;
    const int permuted = PermutedLength(len);
    for (int start = 0; start < permuted; start += BLOCK)
        for (int k = 0; k < BLOCK; ++k)
            out[start + k] = in[start + key[k]];
    std::memcpy(out + permuted, in + permuted, len - permuted);
}
