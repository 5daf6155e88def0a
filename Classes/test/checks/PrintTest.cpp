/*
 * Writes a header, the element count, the elements and a footer to the log. The public methods
 * share `dump` and differ only in the lambda that formats one element.
 */
#include "test/checks/PrintTest.h"

#include "stage/base/Log.h"

using stage::log;

namespace {

// The caller passes its own `__func__`, since in here it would name `dump`. `__LINE__` is a line
// of this template, so it is the same for every caller.
void dump(const char* name, const auto& elements, auto printElement) {
    log("[%s][%d], entry", name, __LINE__);
    log("count:%d", static_cast<int>(elements.size()));
    for (const auto& element : elements) printElement(element);
    log("[%s][%d], exist", name, __LINE__);
}

}  // namespace

void PrintTest::printList(const std::vector<uint32_t>& list) {
    // The counter lives in the lambda, hence `mutable`, and starts at 0 for each list.
    dump(__func__, list, [index = 0](uint32_t id) mutable { log("%d, %d\n", index++, id); });
}

void PrintTest::printMap(const std::map<uint32_t, uint32_t>& map) {
    dump(__func__, map, [](const auto& entry) { log("%d, %d\n", entry.first, entry.second); });
}

void PrintTest::printMap(const std::map<std::string, uint32_t>& map) {
    dump(__func__, map, [](const auto& entry) { log("%s, %d\n", entry.first.c_str(), entry.second); });
}
