#pragma once

// What every reply handler is made of. A field past the end of the frame reads as 0 or empty.

#include <algorithm>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "io/RZDataReader.h"

class GMPlayer;

namespace reply {

using Reader = rzio::RZDataReader;

// The result of a reply with a record that could not be decoded.
constexpr uint32_t kUndecodable = 1;
// No list is longer than there are item ids.
constexpr uint32_t kMaxListLength = 0x10000;

uint32_t readU32(Reader* reader);
uint16_t readItemId(Reader* reader);
std::string readText(Reader* reader);
std::vector<uint32_t> readU32List(Reader* reader);
std::vector<uint16_t> readItemIdList(Reader* reader);

GMPlayer* player();

// Announces an outcome to the screens and returns its result.
int announce(uint32_t code, uint32_t result, const void* data = nullptr);

// Runs a step that returns either nothing or whether it could decode its record.
template <typename Step>
bool succeeds(Step&& step) {
    if constexpr (std::is_void_v<decltype(step())>) {
        step();
        return true;
    } else {
        return step();
    }
}

// Reads a count and runs `readElement` that often. It stops when the frame is used up, whatever the count claims,
// and with false at an element that fails.
template <typename Step>
bool forEach(Reader* reader, Step readElement, int firstFieldSize = sizeof(uint32_t)) {
    const uint32_t count = std::min(readU32(reader), kMaxListLength);
    for (uint32_t i = 0; i < count && reader->getRemaining() >= firstFieldSize; ++i) {
        if (!succeeds(readElement)) return false;
    }
    return true;
}

// Reads the result word and, when it is 0, runs `apply` on the rest.
template <typename Step>
uint32_t decode(Reader* reader, Step apply) {
    const uint32_t result = readU32(reader);
    return result == 0 && !succeeds(apply) ? kUndecodable : result;
}

// The whole of a usual handler: decode, then announce. `data` may point to something that `apply` fills.
template <typename Step>
int handle(uint32_t code, Reader* reader, Step apply, const void* data = nullptr) {
    return announce(code, decode(reader, apply), data);
}

// For a reply that is only its result.
inline int handle(uint32_t code, Reader* reader) {
    return announce(code, readU32(reader));
}

}  // namespace reply
