// The log's lines for refused commands, each kind once, with its repeats summed up once a second.
#pragma once

#include <cstdint>

#include "server/player/Ids.h"
#include "server/store/RepeatedLines.h"

namespace server {

class RefusalLog {
public:
    void note(UserId user, uint32_t code, uint32_t result);
    void summarize() { m_lines.summarize(); }

private:
    RepeatedLines m_lines{"commands refused"};
};

}  // namespace server
