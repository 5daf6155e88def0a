/*
 * Builds a row around a body, either a picture or a button, and lets the body slide in while the
 * row itself stays where its list lays it out. The constructor puts the body at its resting place,
 * then moves it aside and starts the slide unless the place is `kNoSlide`.
 */
#include "ui/common/list/ListRow.h"

#include "stage/action/Eases.h"
#include "stage/action/Tweens.h"
#include "stage/widget/Button.h"
#include "stage/widget/ImageView.h"

using namespace stage;

namespace {

constexpr float kDistancePerPlace = 70;
constexpr float kPointsPerSecond = 1500;
constexpr int kTagSlide = 1;

}  // namespace

ListRow* ListRow::create(const std::string& picture, int place) {
    return initialized(new ListRow(ImageView::create(picture), place));
}

ListRow* ListRow::create(const std::string& normal, const std::string& pressed, int place,
                         std::function<void()> onTap) {
    Button* body = Button::create(normal, pressed);
    body->onTap(std::move(onTap));
    return initialized(new ListRow(body, place));
}

ListRow::ListRow(Widget* body, int place) : m_body(body) {
    const Size size = body->getContentSize();
    setContentSize(size);
    // A page scrolls only by touches that a row has taken.
    setTouchEnabled(true);
    addChild(body);
    body->setPosition(size.center());
    if (place == kNoSlide) return;

    // All rows move at one speed, so a longer way means a later arrival. A row 600 wide at place 3
    // starts 400 + 210 = 610 points to the right and takes about 0.41 seconds.
    const float distance = size.width * 2 / 3 + kDistancePerPlace * static_cast<float>(place);
    body->setPositionX(size.width / 2 + distance);
    Action* slide = EaseBounceOut::create(MoveTo::create(distance / kPointsPerSecond, size.center()));
    slide->setTag(kTagSlide);
    body->runAction(slide);
}

// Covering the screen stops the slide, which must not leave the row half way.
void ListRow::onExit() {
    Layout::onExit();
    // Stopped by its tag, so that other actions on the body are left alone.
    m_body->stopActionByTag(kTagSlide);
    m_body->setPosition(getContentSize().center());
}
