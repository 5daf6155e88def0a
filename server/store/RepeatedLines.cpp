#include "server/store/RepeatedLines.h"

#include "stage/base/Log.h"

namespace server {
namespace {

// A client could bring about a new line with every request.
constexpr size_t kLinesKeptApart = 64;

}  // namespace

void RepeatedLines::note(const std::string& line) {
    if (auto repeats = m_repeats.find(line); repeats != m_repeats.end()) {
        ++repeats->second;
    } else if (m_repeats.size() < kLinesKeptApart) {
        m_repeats.emplace(line, 0);
        stage::log("%s", line.c_str());
    } else {
        ++m_others;
    }
}

void RepeatedLines::summarize() {
    for (const auto& [line, repeats] : m_repeats) {
        if (repeats > 0) stage::log("%s, and %zu more like it", line.c_str(), repeats);
    }
    if (m_others > 0) stage::log("%zu more %s", m_others, m_othersName.c_str());
    m_repeats.clear();
    m_others = 0;
}

}  // namespace server
