/*
 * Keeps a text field and a separate caret label moving together as one centred line. Edits arrive
 * through the field's listener, while setString calls the same handler itself. That one handler
 * decides the placeholder, the caret's visibility and both positions.
 */
#include "ui/common/widget/CaretField.h"

#include "framework/GameFont.h"
#include "stage/action/Composites.h"
#include "stage/action/Tweens.h"
#include "stage/text/Label.h"
#include "stage/widget/TextField.h"
#include "ui/common/effect/Loops.h"
#include "ui/common/layout/Builders.h"

using namespace stage;

namespace {

constexpr float kFontSize = 30;
constexpr float kCaretGap = 2;

Action* blink() {
    return Sequence::create({FadeOut::create(0.2f), Delay::create(0.6f), FadeIn::create(0.2f), Delay::create(0.6f)});
}

}  // namespace

bool CaretField::init(const Size& area, const std::string& placeholder, int maxLength) {
    if (!Node::init()) return false;
    setContentSize(area);
    setAnchorPoint(kAnchorMiddle);
    setClippingEnabled(true);

    m_placeholder = placeholder;
    m_field = kit::add(this, TextField::create(placeholder, kGameFont, kFontSize));
    m_field->setMaxLength(maxLength);
    m_field->setTouchSize(area);
    m_field->addEventListener([this](TextField*, TextField::EventType event) { textFieldTouchEvent(event); });

    m_caret = kit::addLabel(this, "|", kFontSize);
    m_caret->setVisible(false);
    kit::runLoop(m_caret, blink());
    return true;
}

const std::string& CaretField::getString() const {
    return m_field->getString();
}

void CaretField::setString(const std::string& text) {
    m_field->setString(text);
    textFieldTouchEvent(TextField::EventType::InsertText);
}

// The field is placed by the middle of its text, hence the halves. In an area 200 wide, with a
// caret 8 wide, a typed text of 300 gets 200 - 150 - 8 = 42, so it ends at 192 and the caret goes
// to 194.
void CaretField::textFieldTouchEvent(TextField::EventType event) {
    m_field->setPlaceHolder(m_field->isEditing() ? "" : m_placeholder);
    m_caret->setVisible(m_field->isEditing());

    const float area = getContentSize().width;
    const float text = m_field->getTextWidth();
    const float flushRight = area - text / 2 - m_caret->getContentSize().width;
    // A typed character brings the end of a long text back beside the caret; while the text is being shortened it
    // stays where it is.
    const bool typed = event == TextField::EventType::InsertText;
    // Cutting that text to 280 raises flushRight to 52, but the minimum keeps 42. Once the text
    // fits, it is centred again.
    m_field->setPositionX(text <= area ? area / 2 : typed ? flushRight : std::min(flushRight, m_field->getPositionX()));
    m_caret->setPositionX(m_field->getPositionX() + text / 2 + kCaretGap);
}
