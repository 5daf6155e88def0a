/*
 * Keeps the typed text, the placeholder and the input method's composition apart and shows them
 * through one label. Whatever changes the shown text ends in refresh(), which updates the label
 * and its underline and then lets the subclass place it. Editing lasts as long as the listener for
 * outside touches exists: onKeyboardAttached() creates it and onKeyboardDetached() drops it. Input
 * from the keyboard is reported to the subclass, while setString() is silent.
 */
#include "stage/widget/TextEntry.h"

#include <algorithm>
#include <limits>

#include "stage/app/Director.h"
#include "stage/base/Utf8.h"
#include "stage/input/TouchDispatcher.h"
#include "stage/scene/ColorLayer.h"
#include "stage/text/Label.h"

namespace stage {
namespace {

constexpr float kDefaultFontSize = 20;
constexpr char kPasswordMark = '*';
constexpr float kUnderlineWidth = 2;
// Before everything else, so that a button's handler already finds the editing ended.
constexpr int kOutsidePriority = std::numeric_limits<int>::min();

}  // namespace

TextEntry::TextEntry()
    : m_label(Label::createWithTTF("", "", kDefaultFontSize)), m_underline(ColorLayer::create(color::kWhite)) {
    setTouchEnabled(true);
    m_underline->setVisible(false);
    // A part of the label, so the letters' cell coordinates fit it unchanged.
    m_label->addPart(m_underline);
}

TextEntry::~TextEntry() {
    // The listener's handler captures this object, so it must not outlive it.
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
    return showsPlaceholder() ? 0 : m_label->getContentSize().width;
}

float TextEntry::getCaretOffset() const {
    const auto& letters = m_label->getTextLayout().letters;
    // Counts characters, not bytes: with the text "ab", the composition "xyz" and cursor 1, the
    // caret is at the left edge of letter 3, the "y". Past the last letter the text's width is
    // used.
    const size_t caret = utf8::length(m_text) + m_compositionCursor;
    return !showsPlaceholder() && caret < letters.size() ? letters[caret].cell.getMinX() : getTextWidth();
}

void TextEntry::beginEditing() {
    if (!isEditing()) Director::getInstance()->getTextInput()->attach(this);
}

void TextEntry::endEditing() {
    if (isEditing()) Director::getInstance()->getTextInput()->detach(this);
}

void TextEntry::insertText(const std::string& text) {
    const std::string longer = accepted(m_text + text);
    // Nothing is reported if nothing was added, as when the text is full or only refused line
    // breaks came. With a maximum of 5, "abcd" and "xy" become "abcdx".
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

void TextEntry::setComposition(const std::string& text, size_t cursor) {
    cursor = std::min(cursor, utf8::length(text));
    // A repeated composition with the same cursor causes no second report.
    if (text == m_composition && cursor == m_compositionCursor) return;
    m_composition = text;
    m_compositionCursor = cursor;
    refresh();
    report(Change::Composed);
}

Rect TextEntry::getInputRect() const {
    return getNodeToWorldTransform().mapBounds(getTouchArea());
}

void TextEntry::onKeyboardAttached() {
    m_composition.clear();
    m_compositionCursor = 0;
    // Comes before report(), so a handler already finds isEditing() true.
    watchTouchesOutside();
    refresh();
    report(Change::Attached);
}

void TextEntry::onKeyboardDetached() {
    m_composition.clear();
    m_compositionCursor = 0;
    // Likewise before report(), so a handler finds the editing ended.
    stopWatchingTouches();
    refresh();
    report(Change::Detached);
}

void TextEntry::onExit() {
    Widget::onExit();
    endEditing();
}

void TextEntry::refresh() {
    // The string must be set first, because the underline is measured from the label's new
    // letters.
    m_label->setString(shownText());
    m_label->setTextColor(showsPlaceholder() ? m_placeholderColor : m_textColor);
    underlineComposition();
    arrangeLabel();
}

std::string TextEntry::shownText() const {
    return showsPlaceholder() ? m_placeholder : shown(m_text) + shown(m_composition);
}

// Replaces one character by one, for passwords and line breaks alike, so that an index counted in
// m_text also finds its letter in the label. The caret and the underline depend on this.
std::string TextEntry::shown(const std::string& text) const {
    if (m_isPassword) return std::string(utf8::length(text), kPasswordMark);
    std::string line = text;
    std::ranges::replace(line, '\n', ' ');
    return line;
}

void TextEntry::underlineComposition() {
    const auto& letters = m_label->getTextLayout().letters;
    const size_t first = utf8::length(m_text);
    // The second test guards the access to letters[first] and letters.back() below.
    m_underline->setVisible(!m_composition.empty() && first < letters.size());
    if (!m_underline->isVisible()) return;
    const Rect start = letters[first].cell;
    m_underline->setContentSize({letters.back().cell.getMaxX() - start.getMinX(), kUnderlineWidth});
    m_underline->setPosition(start.origin);
    m_underline->setColor(m_textColor);
}

std::string TextEntry::accepted(const std::string& text) const {
    std::string result = text;
    // Line breaks go before the cut and so use up none of the length: "ab\ncd" with a maximum of 3
    // becomes "abc".
    if (!acceptsLineBreaks()) std::erase(result, '\n');
    return m_maxLength > 0 ? utf8::substr(result, 0, static_cast<size_t>(m_maxLength)) : result;
}

void TextEntry::watchTouchesOutside() {
    stopWatchingTouches();
    m_outsideListener = makeRef<TouchListener>();
    m_outsideListener->onTouchBegan = [this](const Touch& touch) {
        if (!hitTest(touch.getLocation())) endEditing();
        // Does not claim the touch, so whatever lies under the finger can still receive it.
        return false;
    };
    Director::getInstance()->getTouchDispatcher()->addListener(m_outsideListener, kOutsidePriority);
}

void TextEntry::stopWatchingTouches() {
    if (m_outsideListener) m_outsideListener->remove();
    m_outsideListener.reset();
}

}  // namespace stage
