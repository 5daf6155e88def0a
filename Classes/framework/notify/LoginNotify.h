// For screens that want the results of server requests, which a scene control offers from the top of its stack.
#pragma once

class LoginNotify {
public:
    // The type is a command code or a number of the scene control's own. Returning 1 consumes the event.
    virtual int updateNotify(int type, int result, const void* data) = 0;

protected:
    ~LoginNotify() = default;
};
