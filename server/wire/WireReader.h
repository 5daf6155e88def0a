// Reads big-endian fields from bytes that it borrows. A read past the end gives 0 or nothing and marks the reader as
// failed, so a caller reads all its fields and asks ok() once.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace server {

class WireReader {
public:
    explicit WireReader(std::span<const uint8_t> bytes) : m_rest(bytes) {}

    uint16_t u16();
    uint32_t u32();
    std::string string();
    // A list's count; one that the remaining bytes cannot hold, at itemSize bytes or more an item, fails.
    uint32_t count(size_t itemSize);
    std::vector<uint16_t> u16List();
    std::vector<uint32_t> u32List();

    bool ok() const { return m_ok; }
    size_t remaining() const { return m_rest.size(); }

private:
    std::span<const uint8_t> take(size_t size);
    void fail();

    std::span<const uint8_t> m_rest;
    bool m_ok = true;
};

}  // namespace server
