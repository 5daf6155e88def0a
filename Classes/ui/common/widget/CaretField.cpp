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
    m_field->addEventListener([this](TextField*, TextField::EventType) { textFieldTouchEvent(); });

    m_caret = kit::addLabel(this, "|", kFontSize);
    m_caret->setVisible(false);
    kit::runLoop(m_caret, blink());
    return true;
}

const std::string& CaretField::getString() const {
    return m_field->getString();
}

void CaretField::textFieldTouchEvent() {
    m_field->setPlaceHolder(m_field->isEditing() ? "" : m_placeholder);
    m_caret->setVisible(m_field->isEditing());

    const float area = getContentSize().width;
    const float text = m_field->getTextWidth();
    const float flushRight = area - text / 2 - m_caret->getContentSize().width;
    // While a long text is being shortened it stays where it is.
    m_field->setPositionX(text > area ? std::min(flushRight, m_field->getPositionX()) : area / 2);
    m_caret->setPositionX(m_field->getPositionX() + text / 2 + kCaretGap);
}
