// The log's lines for refused commands. A client may send refused commands as fast as it can, so each kind is written
// once, and its repeats are summed up by the next summary, which the server asks for once a second.
#pragma once

#include <cstdint>
#include <map>
#include <tuple>

#include "server/player/Ids.h"

namespace server {

class RefusalLog {
public:
    ~RefusalLog() { summarize(); }

    void note(UserId user, uint32_t code, uint32_t result);
    // Writes the repeats counted since the last summary, after which each kind is written whole again.
    void summarize();

private:
    using Kind = std::tuple<UserId, uint32_t, uint32_t>;

    // The repeats of each kind written since the last summary.
    std::map<Kind, size_t> m_repeats;
    // Of kinds beyond those that a summary keeps apart.
    size_t m_others = 0;
};

}  // namespace server
