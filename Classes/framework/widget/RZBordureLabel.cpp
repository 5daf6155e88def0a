#include "framework/widget/RZBordureLabel.h"

#include "stage/text/Label.h"

using namespace stage;

namespace {

constexpr std::array<Vec2, 4> kCopyDirections = {{{-1, 0}, {1, 0}, {0, 1}, {0, -1}}};

}  // namespace

RZBordureLabel* RZBordureLabel::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                              const Color4& outlineColor, const Color4& textColor, int outlineWidth) {
    return stage::create<RZBordureLabel>(text, fontFile, fontSize, outlineColor, textColor, outlineWidth);
}

bool RZBordureLabel::init(const std::string& text, const std::string& fontFile, float fontSize,
                          const Color4& outlineColor, const Color4& textColor, int outlineWidth) {
    if (!Node::init()) return false;
    m_outlineWidth = outlineWidth;

    const auto addLabel = [&](const Color4& color) {
        Label* label = Label::createWithTTF(text, fontFile, fontSize);
        label->setTextColor(color);
        addChild(label);
        return label;
    };
    for (auto& copy : m_copies) copy = addLabel(outlineColor);
    m_label = addLabel(textColor);
    layOut();
    return true;
}

void RZBordureLabel::setText(const std::string& text) {
    for (const auto& copy : m_copies) copy->setString(text);
    m_label->setString(text);
    layOut();
}

void RZBordureLabel::setBorderColor(const Color3& color) {
    for (const auto& copy : m_copies) copy->setColor(color);
}

void RZBordureLabel::setTextColor(const Color3& color) {
    m_label->setColor(color);
}

void RZBordureLabel::layOut() {
    setContentSize(m_label->getContentSize() + Size(2 * m_outlineWidth, 2 * m_outlineWidth));
    const Vec2 center = getContentSize().center();
    m_label->setPosition(center);
    for (size_t i = 0; i < m_copies.size(); ++i) {
        m_copies[i]->setPosition(center + kCopyDirections[i] * static_cast<float>(m_outlineWidth));
    }
}
