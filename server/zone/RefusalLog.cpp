/*
 * Turns each refused command into one text line and leaves repeats to RepeatedLines.
 */
#include "server/zone/RefusalLog.h"

#include "stage/base/Log.h"

namespace server {

void RefusalLog::note(UserId user, uint32_t code, uint32_t result) {
    m_lines.note(stage::format("player %u: command %u refused with %u", user, code, result));
}

}  // namespace server
