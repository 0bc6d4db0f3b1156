#pragma once

// Scrambles the bytes of published scene pictures and player configurations. The players
// undo the same steps, so both tables must match the ones they carry.
class MyCryptoop
{
public:
    virtual ~MyCryptoop() = default;

    // Permutes every 26-byte block that has at least one byte after it, copies the rest,
    // then mixes every byte with the repeating key. `in` and `out` must not overlap.
    void TableReplaceCryptoop(const unsigned char* in, unsigned char* out, int len) const;
    // The inverse block permutation alone, without mixing.
    void TableReplaceCryptoop2(const unsigned char* in, unsigned char* out, int len) const;

    static constexpr int BLOCK = 26;
    // Entry k is the position in the block to which the block's k-th byte moves.
    static const unsigned char key[BLOCK];
    static const unsigned char xorKey[BLOCK];
};
