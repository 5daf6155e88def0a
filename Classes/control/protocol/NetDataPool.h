#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Keeps a request's arguments until its reply is handled. Each code has a queue, so that two requests of one
// command in flight each find their own; a handler takes its values whatever the result.
class NetDataPool {
public:
    static void pushUInt(int code, uint32_t value);
    static void pushString(int code, const std::string& text);
    static void pushList(int code, const std::vector<uint32_t>& list);

    // Take the oldest value of the code: 0 or empty when there is none.
    static uint32_t popUInt(int code);
    static std::string popString(int code);
    static std::vector<uint32_t> popList(int code);

    // Forgets everything, when the requests it was kept for will never be answered.
    static void clear();
};
