// Builds the body of a frame from big-endian fields.
#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>
#include <vector>

namespace server {

using Bytes = std::vector<uint8_t>;

class WireWriter {
public:
    WireWriter& u16(uint16_t value);
    WireWriter& u32(uint32_t value);
    // A 16-bit byte count, then the bytes; a longer text is cut.
    WireWriter& string(std::string_view text);
    WireWriter& append(const Bytes& bytes);

    // A 32-bit count, then whatever writeItem(item) writes for each item.
    template <class Range, class WriteItem>
    WireWriter& list(const Range& items, WriteItem writeItem) {
        u32(static_cast<uint32_t>(std::size(items)));
        for (const auto& item : items) writeItem(item);
        return *this;
    }
    WireWriter& u16List(const std::vector<uint16_t>& values);
    WireWriter& u32List(const std::vector<uint32_t>& values);

    const Bytes& bytes() const { return m_bytes; }

private:
    Bytes m_bytes;
};

}  // namespace server
