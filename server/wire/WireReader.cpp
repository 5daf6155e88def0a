#include "server/wire/WireReader.h"

namespace server {

uint16_t WireReader::u16() {
    auto bytes = take(sizeof(uint16_t));
    return bytes.empty() ? 0 : static_cast<uint16_t>(bytes[0] << 8 | bytes[1]);
}

uint32_t WireReader::u32() {
    uint32_t value = 0;
    for (uint8_t byte : take(sizeof(uint32_t))) value = value << 8 | byte;
    return value;
}

std::string WireReader::string() {
    auto bytes = take(u16());
    return {bytes.begin(), bytes.end()};
}

uint32_t WireReader::count(size_t itemSize) {
    uint32_t items = u32();
    if (items <= m_rest.size() / itemSize) return items;
    fail();
    return 0;
}

std::vector<uint16_t> WireReader::u16List() {
    std::vector<uint16_t> values(count(sizeof(uint16_t)));
    for (uint16_t& value : values) value = u16();
    return values;
}

std::vector<uint32_t> WireReader::u32List() {
    std::vector<uint32_t> values(count(sizeof(uint32_t)));
    for (uint32_t& value : values) value = u32();
    return values;
}

std::span<const uint8_t> WireReader::take(size_t size) {
    if (size > m_rest.size()) {
        fail();
        return {};
    }
    auto taken = m_rest.first(size);
    m_rest = m_rest.subspan(size);
    return taken;
}

void WireReader::fail() {
    m_ok = false;
    m_rest = {};
}

}  // namespace server
