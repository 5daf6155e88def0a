// The replies after which whom the server lends as an assist may differ from the lists gathered before them.
#pragma once

#include <cstdint>

namespace reply {

// True when neither the assist lists as gathered nor a gathering under way stand after this reply.
bool mayChangeAssists(uint32_t code, uint32_t result);

}  // namespace reply
