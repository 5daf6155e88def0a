/*
 * Shows the typed text and a caret inside a clipping window that is narrower than the box by the
 * padding on both sides. arrangeLabel slides the label and the caret together, while report
 * restarts the blink, runs update only during editing and passes changes to the delegate.
 */
#include "stage/widget/EditBox.h"

#include <algorithm>
#include <cmath>

#include "stage/scene/ColorLayer.h"
#include "stage/scene/NineSlice.h"
#include "stage/text/Label.h"

namespace stage {
namespace {

constexpr float kPadding = 10;
constexpr float kCaretWidth = 2;
constexpr float kBlinkPeriod = 1;
constexpr int kBackgroundZOrder = -1;

}  // namespace

EditBox* EditBox::create(const Size& size, NineSlice* background) {
    EditBox* box = stage::create<EditBox>();
    // Attached before setContentSize below, which then stretches it too. The negative order keeps
    // it behind the window, though the constructor added that first.
    if (background) {
        box->m_background = background;
        background->setAnchorPoint(kAnchorBottomLeft);
        background->setPosition(0, 0);
        box->addPart(background, kBackgroundZOrder);
    }
    box->setContentSize(size);
    return box;
}

EditBox::EditBox() : m_window(Node::create()), m_caret(ColorLayer::create(color::kWhite)) {
    m_window->setClippingEnabled(true);
    m_window->setPosition(kPadding, 0);
    addPart(m_window);
    getLabel()->setAnchorPoint(kAnchorMiddleLeft);
    m_window->addPart(getLabel());
    m_caret->setVisible(false);
    m_window->addPart(m_caret);
}

void EditBox::setContentSize(const Size& size) {
    TextEntry::setContentSize(size);
    if (m_background) m_background->setContentSize(size);
    // A box narrower than the two paddings, such as 15 against 20, gets a window of width 0, not
    // -5.
    m_window->setContentSize({std::max(0.0f, size.width - 2 * kPadding), size.height});
    arrangeLabel();
}

void EditBox::update(float dt) {
    m_blinkTime = std::fmod(m_blinkTime + dt, kBlinkPeriod);
    m_caret->setVisible(isEditing() && m_blinkTime < kBlinkPeriod / 2);
}

void EditBox::arrangeLabel() {
    const Size window = m_window->getContentSize();
    // While editing, a text 200 wide in a window of 180 starts at 180 - 2 - 200 = -22, so it ends
    // at 178 and leaves room for the caret. Shorter text, or a box that is not being edited,
    // starts at 0.
    const float left = isEditing() ? std::min(0.0f, window.width - kCaretWidth - getTextWidth()) : 0;
    getLabel()->setPosition(left, window.height / 2);
    // A placeholder fades while the box waits for its first character.
    getLabel()->setOpacity(isEditing() && showsPlaceholder() ? 100 : 255);

    const float caretHeight = getLabel()->getFontSize();
    m_caret->setContentSize({kCaretWidth, caretHeight});
    m_caret->setPosition(left + getCaretOffset(), (window.height - caretHeight) / 2);
}

void EditBox::report(Change change) {
    // Each report starts a new blink in its visible half, so the caret does not vanish just as the
    // text changes.
    m_blinkTime = 0;
    m_caret->setVisible(isEditing());
    if (isEditing()) {
        scheduleUpdate();
    } else {
        unscheduleUpdate();
    }
    // The text itself has not changed while the input method composes.
    if (m_delegate && change != Change::Composed) tellDelegate(change);
}

void EditBox::tellDelegate(Change change) {
    if (change == Change::Attached) {
        m_delegate->editBoxEditingDidBegin(this);
    } else if (change == Change::Detached) {
        m_delegate->editBoxEditingDidEnd(this);
        // The call before may have cleared the delegate, so it is checked again.
        if (m_delegate) m_delegate->editBoxReturn(this);
    } else {
        // Passes a copy, because the delegate may call setText and change the string while still
        // reading its argument.
        m_delegate->editBoxTextChanged(this, std::string(getText()));
    }
}

}  // namespace stage
