/*
 * Lays the box out from its close cross: the cross fixes the title's height, and heading and items
 * hang at set distances below that. Items are placed in the order in which addItem is called, with
 * m_itemCount as the only state between calls.
 */
#include "ui/bag/GiftBox.h"

#include "ui/bag/BagParts.h"

using namespace stage;
using kit::Place;

namespace {

constexpr int kColumns = 3;
constexpr float kFirstColumnX = 140;
constexpr float kRowPitch = 170;
constexpr float kHeadingDrop = 50;

}  // namespace

GiftBox::GiftBox(Node* content, const std::string& heading, kit::TapHandler onClose) {
    kit::addTouchBlocker(content);
    m_box = kit::addPicture(content, "UIProps/libaoyulankuang.png", kit::kDesignCenter);
    const Size size = m_box->getContentSize();
    Node* cross = kit::addCloseButton(m_box, {}, std::move(onClose));
    cross->setPosition(size.width - cross->getContentSize().width + 5, size.height - cross->getContentSize().height);
    // Has to be set before getTitlePlace() is used for the heading just below.
    m_titleY = cross->getPositionY() + 3;
    kit::addLabel(m_box, heading, 24, getTitlePlace().moved(0, -kHeadingDrop), color::kYellow);
}

Place GiftBox::getTitlePlace() const {
    return Place::share(0.5, 0).moved(0, m_titleY);
}

Place GiftBox::getButtonPlace() const {
    return Place::share(0.5, 0).moved(0, 100);
}

Node* GiftBox::addItem(const std::string& image, const std::string& caption, bool fragment) {
    const bool firstRow = m_itemCount < kColumns;
    const auto column = static_cast<float>(firstRow ? m_itemCount : m_itemCount - kColumns);
    ++m_itemCount;

    // Puts the middle column on the box's centre line: a width of 600 gives a pitch of 160 and
    // columns at 140, 300 and 460.
    const float pitch = m_box->getContentSize().width / 2 - kFirstColumnX;
    const float top = m_titleY - kHeadingDrop - 30 - (firstRow ? 0 : kRowPitch);
    Node* frame = kit::addPicture(m_box, bag::kItemFrame, {kFirstColumnX + column * pitch, top, kAnchorMiddleTop});
    kit::addArt(frame, image);
    if (fragment) kit::addPicture(frame, bag::kFragmentMark);
    // Kept 8 narrower than the pitch, so that neighbouring captions do not touch.
    bag::fitWidth(kit::addLabel(frame, caption, 24, Place::share(0.5, 0).moved(0, -25)), pitch - 8);
    return frame;
}
