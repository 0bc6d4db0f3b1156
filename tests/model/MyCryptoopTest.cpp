/*
 * Pins down a byte scrambler that permutes 26-byte blocks by a key table and XORs the result with
 * a repeating key. The tests scramble a buffer, strip the XOR with Unmix, and compare what remains
 * with the input, so the permutation is checked apart from the mixing. PermutedBlocks supplies the
 * block count they expect.
 */
#include "model/MyCryptoop.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace
{
using Bytes = std::vector<unsigned char>;

// Since 31 is odd, values repeat only after 256 bytes, so a misplaced byte within a block shows.
Bytes Sequence(int len)
{
    Bytes b(len);
    for (int i = 0; i < len; ++i)
        b[i] = static_cast<unsigned char>(i * 31 + 7);
    return b;
}

Bytes Scramble(const Bytes& in)
{
    // The 0xEE filler makes a skipped output byte likely to fail the comparison.
    Bytes out(in.size(), 0xEE);
    MyCryptoop().TableReplaceCryptoop(in.data(), out.data(), static_cast<int>(in.size()));
    return out;
}

// XOR undoes itself; the key is indexed by output position, so this must run before the
// permutation is reversed.
Bytes Unmix(Bytes b)
{
    for (size_t j = 0; j < b.size(); ++j)
        b[j] ^= MyCryptoop::xorKey[j % MyCryptoop::BLOCK];
    return b;
}

// Number of blocks the players expect to be permuted for a buffer length.
int PermutedBlocks(int len)
{
    int n = 0;
    // The strict bound leaves a final full block out: for 52 bytes, start 0 is below 26 but start
    // 26 is not, giving 1.
    for (int start = 0; start < len - 26; start += 26)
        ++n;
    return n;
}
} // namespace

TEST(MyCryptoop, KeyIsAPermutationOfTheBlock)
{
    std::vector<int> seen(MyCryptoop::BLOCK, 0);
    for (unsigned char k : MyCryptoop::key)
    {
        ASSERT_LT(k, MyCryptoop::BLOCK);
        ++seen[k];
    }
    // A repeated index would leave another at zero, so the count would fall short.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), MyCryptoop::BLOCK);
}

TEST(MyCryptoop, PinnedOutputOfSmallBuffers)
{
    // The players carry the same tables: these bytes must never change.
    Bytes in(27);
    std::iota(in.begin(), in.end(), 0);
    const Bytes expected = {0x5d, 0x2a, 0x9d, 0xe1, 0x28, 0x8f, 0x5e, 0xf8, 0x0e, 0xaa,
                            0x73, 0xd3, 0x0b, 0xa1, 0x6d, 0xc0, 0x3c, 0x9d, 0x57, 0xec,
                            0x3e, 0x8d, 0x45, 0xfd, 0x1b, 0x7f, 0x40};
    EXPECT_EQ(Scramble(in), expected);
    // A lone byte is only mixed, which exposes the first key byte; above, byte 26 meets it again:
    // 0x1a ^ 0x5a = 0x40.
    EXPECT_EQ(Scramble(Bytes{0}), Bytes{0x5a});
}

TEST(MyCryptoop, BlockLayoutForEachLength)
{
    for (int len : {1, 26, 27, 52, 53, 100, 1000})
    {
        SCOPED_TRACE(len);
        const Bytes in = Sequence(len);
        const Bytes permuted = Unmix(Scramble(in));
        const int blocks = PermutedBlocks(len);
        for (int b = 0; b < blocks; ++b)
            for (int k = 0; k < 26; ++k)
                ASSERT_EQ(permuted[b * 26 + MyCryptoop::key[k]], in[b * 26 + k]);
        // Everything after the permuted blocks, the last full block included, is copied.
        for (int j = blocks * 26; j < len; ++j)
            ASSERT_EQ(permuted[j], in[j]);
    }
    EXPECT_EQ(PermutedBlocks(26), 0);
    EXPECT_EQ(PermutedBlocks(52), 1);
    EXPECT_EQ(PermutedBlocks(53), 2);
    EXPECT_EQ(PermutedBlocks(100), 3);
}

TEST(MyCryptoop, SecondOperationUndoesTheBlockStep)
{
    for (int len : {1, 26, 27, 52, 100, 1000})
    {
        SCOPED_TRACE(len);
        const Bytes in = Sequence(len);
        const Bytes permuted = Unmix(Scramble(in));
        Bytes back(len);
        // The second operation reverses only the permutation, hence the unmixed input.
        MyCryptoop().TableReplaceCryptoop2(permuted.data(), back.data(), len);
        EXPECT_EQ(back, in);
    }
}

TEST(MyCryptoop, ZeroOrNegativeLengthTouchesNothing)
{
    Bytes in = {1, 2, 3};
    Bytes out = {9, 9, 9};
    MyCryptoop().TableReplaceCryptoop(in.data(), out.data(), 0);
    MyCryptoop().TableReplaceCryptoop2(in.data(), out.data(), -5);
    EXPECT_EQ(out, (Bytes{9, 9, 9}));
}
