#pragma once

// Dumps a list or a map to the log, an element a line.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class PrintTest {
public:
    static void printList(const std::vector<uint32_t>& list);
    static void printMap(const std::map<uint32_t, uint32_t>& map);
    static void printMap(const std::map<std::string, uint32_t>& map);
};
