/*
 * A text entry whose size is that of its label, so it grows and shrinks with the shown text. The
 * base class calls arrangeLabel() after each refresh and report() for each editing step, which is
 * passed to the listener as an event.
 */
#include "stage/widget/TextField.h"

#include <algorithm>

#include "stage/text/Label.h"

namespace stage {

TextField* TextField::create(const std::string& placeholder, const std::string& fontFile, float fontSize) {
    TextField* field = stage::create<TextField>();
    field->setFont(fontFile, fontSize);
    field->setPlaceHolder(placeholder);
    return field;
}

TextField::TextField() {
    getLabel()->setAnchorPoint(kAnchorBottomLeft);
    // The base class creates the label but does not add it to itself.
    addPart(getLabel());
}

Rect TextField::getTouchArea() const {
    const Size text = getContentSize();
    // A text of 30x20 with a touch size of 200x40 reacts over 200x40 around the text's centre.
    return Rect::centeredAt(text.center(),
                            {std::max(text.width, m_touchSize.width), std::max(text.height, m_touchSize.height)});
}

void TextField::arrangeLabel() {
    setContentSize(getLabel()->getContentSize());
}

void TextField::report(Change change) {
    // A copy, so a handler can replace the listener while it runs.
    const Callback callback = m_callback;
    if (!callback) return;
    switch (change) {
        case Change::Attached: return callback(this, EventType::Attached);
        case Change::Detached: return callback(this, EventType::Detached);
        case Change::Inserted: return callback(this, EventType::InsertText);
        case Change::Deleted: return callback(this, EventType::DeleteBackward);
        case Change::Composed: return callback(this, EventType::Composing);
    }
}

}  // namespace stage
