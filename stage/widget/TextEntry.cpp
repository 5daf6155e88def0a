#include "stage/widget/TextEntry.h"

#include <algorithm>
#include <limits>

#include "stage/app/Director.h"
#include "stage/base/Utf8.h"
#include "stage/input/TouchDispatcher.h"
#include "stage/text/Label.h"

namespace stage {
namespace {

constexpr float kDefaultFontSize = 20;
constexpr char kPasswordMark = '*';
// Before everything else, so that a button's handler already finds the editing ended.
constexpr int kOutsidePriority = std::numeric_limits<int>::min();

}  // namespace

TextEntry::TextEntry() : m_label(Label::createWithTTF("", "", kDefaultFontSize)) {
    setTouchEnabled(true);
}

TextEntry::~TextEntry() {
    stopWatchingTouches();
}

void TextEntry::setString(const std::string& text) {
    m_text = accepted(text);
    refresh();
}

void TextEntry::setPlaceHolder(const std::string& text) {
    m_placeholder = text;
    refresh();
}

void TextEntry::setPasswordEnabled(bool enabled) {
    m_isPassword = enabled;
    refresh();
}

void TextEntry::setFont(const std::string& fontFile, float fontSize) {
    m_label->setFont(fontFile, fontSize);
    refresh();
}

void TextEntry::setTextColor(const Color3& color) {
    m_textColor = color;
    refresh();
}

void TextEntry::setPlaceHolderColor(const Color3& color) {
    m_placeholderColor = color;
    refresh();
}

float TextEntry::getTextWidth() const {
    return m_text.empty() ? 0 : m_label->getContentSize().width;
}

void TextEntry::beginEditing() {
    if (!isEditing()) Director::getInstance()->getTextInput()->attach(this);
}

void TextEntry::endEditing() {
    if (isEditing()) Director::getInstance()->getTextInput()->detach(this);
}

void TextEntry::insertText(const std::string& text) {
    const std::string longer = accepted(m_text + text);
    if (longer.size() <= m_text.size()) return;
    setString(longer);
    report(Change::Inserted);
}

void TextEntry::deleteBackward() {
    if (m_text.empty()) return;
    utf8::popBack(m_text);
    refresh();
    report(Change::Deleted);
}

void TextEntry::onKeyboardAttached() {
    watchTouchesOutside();
    refresh();
    report(Change::Attached);
}

void TextEntry::onKeyboardDetached() {
    stopWatchingTouches();
    refresh();
    report(Change::Detached);
}

void TextEntry::onExit() {
    Widget::onExit();
    endEditing();
}

void TextEntry::refresh() {
    m_label->setString(shownText());
    m_label->setTextColor(m_text.empty() ? m_placeholderColor : m_textColor);
    arrangeLabel();
}

std::string TextEntry::shownText() const {
    if (m_text.empty()) return m_placeholder;
    if (m_isPassword) return std::string(utf8::length(m_text), kPasswordMark);
    std::string line = m_text;
    std::ranges::replace(line, '\n', ' ');
    return line;
}

std::string TextEntry::accepted(const std::string& text) const {
    std::string result = text;
    if (!acceptsLineBreaks()) std::erase(result, '\n');
    return m_maxLength > 0 ? utf8::substr(result, 0, static_cast<size_t>(m_maxLength)) : result;
}

void TextEntry::watchTouchesOutside() {
    stopWatchingTouches();
    m_outsideListener = makeRef<TouchListener>();
    m_outsideListener->onTouchBegan = [this](const Touch& touch) {
        if (!hitTest(touch.getLocation())) endEditing();
        return false;
    };
    Director::getInstance()->getTouchDispatcher()->addListener(m_outsideListener, kOutsidePriority);
}

void TextEntry::stopWatchingTouches() {
    if (m_outsideListener) m_outsideListener->remove();
    m_outsideListener.reset();
}

}  // namespace stage
