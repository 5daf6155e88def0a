/*
 * Draws a box layer and a tick layer, each chosen from its own pictures. A tap reaches toggle,
 * which flips the selection through setSelected and then tells the listener; setSelected alone
 * only refreshes the look. All five pictures stay attached, and updateLook decides which are
 * visible.
 */
#include "stage/widget/CheckBox.h"

#include "stage/widget/WidgetPicture.h"

namespace stage {

CheckBox* CheckBox::create(const std::string& box, const std::string& tick) {
    return create(box, "", tick, "", "");
}

CheckBox* CheckBox::create(const std::string& box, const std::string& boxPressed, const std::string& tick,
                           const std::string& boxDisabled, const std::string& tickDisabled) {
    CheckBox* checkBox = stage::create<CheckBox>();
    checkBox->loadTextures(box, boxPressed, tick, boxDisabled, tickDisabled);
    return checkBox;
}

CheckBox::CheckBox()
    : m_box(WidgetPicture::addTo(*this)),
      m_boxPressed(WidgetPicture::addTo(*this)),
      m_boxDisabled(WidgetPicture::addTo(*this)),
      m_tick(WidgetPicture::addTo(*this)),
      m_tickDisabled(WidgetPicture::addTo(*this)) {
    setTouchEnabled(true);
}

void CheckBox::loadTextures(const std::string& box, const std::string& boxPressed, const std::string& tick,
                            const std::string& boxDisabled, const std::string& tickDisabled) {
    m_box->load(box);
    m_boxPressed->load(boxPressed);
    m_boxDisabled->load(boxDisabled);
    m_tick->load(tick);
    m_tickDisabled->load(tickDisabled);
    setContentSize(m_box->getNaturalSize());
    // setContentSize only refits the pictures, so the choice among them is made again here, now
    // that other ones may be loaded.
    updateLook();
}

void CheckBox::setSelected(bool selected) {
    m_selected = selected;
    updateLook();
}

void CheckBox::toggle() {
    // Holds references until the end of the call, as the listener may remove the box or a node
    // above it.
    const RefVector<Node> held = holdWithAncestors(this);
    setSelected(!m_selected);
    // The listener is called through a copy, so it may replace itself with addEventListener while
    // it runs. The selection has already flipped: a box that was off reports Selected.
    if (const Callback callback = m_callback) callback(this, m_selected ? EventType::Selected : EventType::Unselected);
}

void CheckBox::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    for (WidgetPicture* picture : {m_box, m_boxPressed, m_boxDisabled, m_tick, m_tickDisabled}) {
        picture->fitOwner(false);
    }
}

void CheckBox::updateLook() {
    const WidgetPicture* box = m_box;
    const WidgetPicture* tick = m_tick;
    // Being disabled outranks being pressed. Box and tick fall back separately: with only a
    // disabled tick loaded, it appears over the dimmed normal box. A pressed box keeps the normal
    // tick.
    if (!isBright()) {
        if (m_boxDisabled->isLoaded()) box = m_boxDisabled;
        if (m_tickDisabled->isLoaded()) tick = m_tickDisabled;
    } else if (isHighlighted() && m_boxPressed->isLoaded()) {
        box = m_boxPressed;
    }
    for (WidgetPicture* picture : {m_box, m_boxPressed, m_boxDisabled}) picture->setVisible(picture == box);
    for (WidgetPicture* picture : {m_tick, m_tickDisabled}) picture->setVisible(m_selected && picture == tick);
    for (WidgetPicture* picture : {m_box, m_tick}) picture->setColor(isBright() ? color::kWhite : kDimmed);
}

}  // namespace stage
