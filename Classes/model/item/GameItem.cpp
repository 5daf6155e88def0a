/*
 * Joins a label and a row of numbers into one line before logging it.
 */
#include "model/item/GameItem.h"

#include <string>

#include "stage/base/Log.h"

void GameItem::printValues(const char* label, std::span<const uint32_t> values) {
    std::string line = label;
    for (const uint32_t value : values) line += stage::format(" %d", value);
    stage::log("%s", line.c_str());
}
