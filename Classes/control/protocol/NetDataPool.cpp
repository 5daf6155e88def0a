/*
 * Stores values in one map per type, from command code to queue, so a number and a list kept under
 * the same code do not disturb each other, and values come out in the order they went in.
 */
#include "control/protocol/NetDataPool.h"

#include <deque>
#include <map>

namespace {

template <typename T>
using Kept = std::map<int, std::deque<T>>;

Kept<uint32_t> keptNumbers;
Kept<std::string> keptStrings;
Kept<std::vector<uint32_t>> keptLists;

template <typename T>
T takeOldest(std::deque<T>& queue) {
    // A code never pushed gets an empty queue from operator[], so it ends here too.
    if (queue.empty()) return {};
    T value = std::move(queue.front());
    queue.pop_front();
    return value;
}

}  // namespace

void NetDataPool::pushUInt(int code, uint32_t value) {
    keptNumbers[code].push_back(value);
}

void NetDataPool::pushString(int code, const std::string& text) {
    keptStrings[code].push_back(text);
}

void NetDataPool::pushList(int code, const std::vector<uint32_t>& list) {
    keptLists[code].push_back(list);
}

uint32_t NetDataPool::popUInt(int code) {
    return takeOldest(keptNumbers[code]);
}

std::string NetDataPool::popString(int code) {
    return takeOldest(keptStrings[code]);
}

std::vector<uint32_t> NetDataPool::popList(int code) {
    return takeOldest(keptLists[code]);
}

void NetDataPool::clear() {
    keptNumbers.clear();
    keptStrings.clear();
    keptLists.clear();
}
