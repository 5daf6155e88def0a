#include "server/wire/WireWriter.h"

namespace server {

WireWriter& WireWriter::u16(uint16_t value) {
    m_bytes.push_back(static_cast<uint8_t>(value >> 8));
    m_bytes.push_back(static_cast<uint8_t>(value));
    return *this;
}

WireWriter& WireWriter::u32(uint32_t value) {
    return u16(static_cast<uint16_t>(value >> 16)).u16(static_cast<uint16_t>(value));
}

WireWriter& WireWriter::string(std::string_view text) {
    text = text.substr(0, UINT16_MAX);
    u16(static_cast<uint16_t>(text.size()));
    m_bytes.insert(m_bytes.end(), text.begin(), text.end());
    return *this;
}

WireWriter& WireWriter::append(const Bytes& bytes) {
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    return *this;
}

WireWriter& WireWriter::u16List(const std::vector<uint16_t>& values) {
    return list(values, [this](uint16_t value) { u16(value); });
}

WireWriter& WireWriter::u32List(const std::vector<uint32_t>& values) {
    return list(values, [this](uint32_t value) { u32(value); });
}

}  // namespace server
