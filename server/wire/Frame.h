// The frame in which every command travels: its whole length, its code, then the body.
#pragma once

#include "server/wire/WireWriter.h"

namespace server {

struct Frame {
    static constexpr size_t kHeaderSize = 8;

    uint32_t code = 0;
    Bytes body;

    Bytes encode() const {
        return WireWriter().u32(static_cast<uint32_t>(kHeaderSize + body.size())).u32(code).append(body).bytes();
    }
};

}  // namespace server
