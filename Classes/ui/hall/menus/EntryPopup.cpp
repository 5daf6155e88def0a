/*
 * Builds the shared box and hands the button taps to the two virtual handlers of the derived
 * popup, passing the field's text to the confirm handler.
 */
#include "ui/hall/menus/EntryPopup.h"

#include "ui/common/layout/Builders.h"
#include "ui/common/widget/CaretField.h"

using namespace stage;
using kit::Place;

// Derived classes call this from init; it creates the field that getEntry reads. The returned
// button lets them place things around it.
Node* EntryPopup::addBox(const Look& look) {
    kit::addTouchBlocker(getContentNode());
    Node* box = kit::addPicture(getContentNode(), "UIHeroRes/tongyongtishikuang.png", kit::kDesignCenter);
    kit::addPicture(box, look.title, Place::share(0.5, 1).moved(0, -67));
    Node* plate = kit::addPicture(box, look.fieldPicture, Place().moved(0, look.fieldRise));
    m_field = kit::add(plate, CaretField::create(plate->getContentSize(), look.placeholder, look.maxLength));

    kit::addGeneralButton(box, 1, "UIButtonLabel/anniuwenzi_quxiao.png",
                          Place::share(0.5, 0, kAnchorMiddleLeft).moved(40, 123), [this] { cancleTouchEvent(); });
    return kit::addGeneralButton(box, 1, "UIButtonLabel/anniuwenzi_queding.png",
                                 Place::share(0.5, 0, kAnchorMiddleRight).moved(-40, 123),
                                 [this] { comfirmTouchEvent(getEntry()); });
}

// Empty as long as addBox has not run.
std::string EntryPopup::getEntry() const {
    return m_field ? m_field->getString() : std::string();
}
