#pragma once

#include <string>

#include "stage/scene/Node.h"
#include "stage/widget/TextField.h"

namespace stage {
class Label;
}  // namespace stage

// A line of typed text in the middle of an area, with a blinking caret while it has the keyboard and a placeholder
// while it has neither that nor a text. A text too long for the area slides left to keep its end in view.
class CaretField : public stage::Node {
public:
    static CaretField* create(const stage::Size& area, const std::string& placeholder, int maxLength) {
        return stage::create<CaretField>(area, placeholder, maxLength);
    }

    using Node::init;
    bool init(const stage::Size& area, const std::string& placeholder, int maxLength);

    const std::string& getString() const;
    // Laid out as if it had been typed.
    void setString(const std::string& text);

private:
    void textFieldTouchEvent(stage::TextField::EventType event);

    std::string m_placeholder;
    stage::TextField* m_field = nullptr;
    stage::Label* m_caret = nullptr;
};
