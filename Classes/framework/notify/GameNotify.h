// For screens that want messages from other screens and from message boxes, offered from the top of the stack.
#pragma once

#include <cstdint>

class GameNotify {
public:
    // The tag names the sender; the type is 1 refresh, 2 result or confirmation, 3 closed or cancelled.
    // Returning 1 consumes the message.
    virtual int updateForm(uint32_t tag, uint32_t sub, uint32_t type, uint32_t value, const void* data) = 0;

protected:
    ~GameNotify() = default;
};
