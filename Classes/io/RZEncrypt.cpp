#include "io/RZEncrypt.h"

#include <array>
#include <bit>
#include <cstddef>

namespace rzio {

namespace {

using Table = std::array<uint8_t, 256>;

// Each step can be undone (the factor is odd), so no two values meet. Every stored picture depends on this table.
constexpr Table makeScrambleTable() {
    Table table{};
    for (size_t value = 0; value < table.size(); ++value) {
        table[value] = static_cast<uint8_t>(std::rotl(static_cast<uint8_t>(value * 167 + 13), 3) ^ 0x5A);
    }
    return table;
}

constexpr Table invert(const Table& table) {
    Table inverse{};
    for (size_t value = 0; value < table.size(); ++value) inverse[table[value]] = static_cast<uint8_t>(value);
    return inverse;
}

constexpr Table kScrambleTable = makeScrambleTable();
constexpr Table kDescrambleTable = invert(kScrambleTable);

void substitute(uint8_t* bytes, int count, const Table& table) {
    if (!bytes) return;
    for (int i = 0; i < count; ++i) bytes[i] = table[bytes[i]];
}

}  // namespace

void RZEncrypt::simEncrypt(uint8_t* bytes, int count) {
    substitute(bytes, count, kScrambleTable);
}

void RZEncrypt::simDecrypt(uint8_t* bytes, int count) {
    substitute(bytes, count, kDescrambleTable);
}

}  // namespace rzio
