#include "server/zone/RefusalLog.h"

#include "stage/base/Log.h"

namespace server {
namespace {

// A client could name a new command in every frame.
constexpr size_t kKindsKeptApart = 64;

}  // namespace

void RefusalLog::note(UserId user, uint32_t code, uint32_t result) {
    const Kind kind{user, code, result};
    if (auto repeats = m_repeats.find(kind); repeats != m_repeats.end()) {
        ++repeats->second;
    } else if (m_repeats.size() < kKindsKeptApart) {
        m_repeats.emplace(kind, 0);
        stage::log("player %u: command %u refused with %u", user, code, result);
    } else {
        ++m_others;
    }
}

void RefusalLog::summarize() {
    for (const auto& [kind, repeats] : m_repeats) {
        const auto& [user, code, result] = kind;
        if (repeats > 0)
            stage::log("player %u: command %u refused with %u, and %zu more like it", user, code, result, repeats);
    }
    if (m_others > 0) stage::log("%zu more commands refused", m_others);
    m_repeats.clear();
    m_others = 0;
}

}  // namespace server
