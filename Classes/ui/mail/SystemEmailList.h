#pragma once

#include <string>

#include "stage/scene/Node.h"

class SystemMail;
namespace stage {
class Widget;
}

// The game's own messages, as they were when the list was built. A tap opens one.
class SystemEmailList : public stage::Node {
public:
    static SystemEmailList* create() { return stage::create<SystemEmailList>(); }

    bool init() override;
    // Days are followed by their odd hours.
    static std::string getTimeString(uint32_t minutes);

private:
    static stage::Widget* makeRow(const SystemMail& message, int place);
    static void emailTouchEvent(uint32_t mailId);
};
