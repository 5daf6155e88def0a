// One line of typed text with neither frame nor caret. It is as large as its text, or its placeholder.
#pragma once

#include <functional>
#include <string>

#include "stage/widget/TextEntry.h"

namespace stage {

class TextField : public TextEntry {
public:
    // Composing: the input method's unfinished text has changed, and with it the size, but not the string.
    enum class EventType { Attached = 0, Detached = 1, InsertText = 2, DeleteBackward = 3, Composing = 4 };
    // The text and the size are already the new ones.
    using Callback = std::function<void(TextField* sender, EventType event)>;

    static TextField* create(const std::string& placeholder, const std::string& fontFile, float fontSize);
    TextField();

    // A touch area of this size around the field's centre; the text itself can always be touched.
    void setTouchSize(const Size& size) { m_touchSize = size; }
    void addEventListener(Callback callback) { m_callback = std::move(callback); }

protected:
    Rect getTouchArea() const override;
    void arrangeLabel() override;
    void report(Change change) override;

private:
    Size m_touchSize;
    Callback m_callback;
};

}  // namespace stage
