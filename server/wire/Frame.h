// The frame in which every command travels: its whole length, its code, then the body.
#pragma once

#include "server/wire/WireWriter.h"

namespace server {

struct Frame {
    static constexpr size_t kHeaderSize = 8;

    uint32_t code = 0;
    Bytes body;

    // The result word, followed by the data only on success.
    static Frame reply(uint32_t code, uint32_t result, const Bytes& data = {}) {
        WireWriter body;
        body.u32(result);
        if (result == 0) body.append(data);
        return {code, body.bytes()};
    }

    Bytes encode() const {
        return WireWriter().u32(static_cast<uint32_t>(kHeaderSize + body.size())).u32(code).append(body).bytes();
    }
};

}  // namespace server
