// The carousel: three pictures on a circle seen from its edge, turned by a drag and snapped into place afterwards.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "login/screen/HeroSelect.h"
#include "login/screen/HeroSelectNode.h"
#include "login/screen/LoginParts.h"
#include "stage/app/Director.h"
#include "stage/base/Log.h"
#include "stage/input/TouchListener.h"

using namespace stage;
using namespace kit;
using namespace login;

namespace {

constexpr Rect kCarouselArea{{160, 600}, {400, 400}};
constexpr float kTouchShareOfHeight = 0.78f;

constexpr float kFullTurn = 360;
// A drag of 40 design points in one move reaches the limit of 10 degrees.
constexpr float kDegreesPerPoint = 0.25f;
constexpr float kMaxDragStep = 10;
constexpr float kSnapStep = 3;
// A hero who is no further than this from the front goes back in one frame.
constexpr float kSpringBackDistance = 10;
constexpr float kTapDistance = 0.01f;

// The move angles of the places, from back to front. An item faces the player at the front.
constexpr std::array<float, 3> kRestAngles = {213, -27, 93};
constexpr float kFrontAngle = kRestAngles.back();

struct Starter {
    const char* picture;
    const char* name;
    int tag;
};

// In the order of the places that they start in. A tag is the hero index plus 1.
constexpr std::array<Starter, kRestAngles.size()> kStarters = {{
    {"UILogin/dengrujiemian2_baishuang.png", "baishuang", 2},
    {"UILogin/dengrujiemian2_qingluo.png", "qingluo", 3},
    {"UILogin/dengrujiemian2_mochuanhe.png", "mochuan", 1},
}};

double radians(float degrees) {
    return degrees * std::numbers::pi / 180;
}

// The circle seen from its edge: 0 degrees is the left end at 0, 90 the middle at 200 and 180 the
// right end at 400. The rest angles 213, -27 and 93 give about 368, 22 and 210.
float xAt(float moveAngle) {
    return static_cast<float>((1 - std::cos(radians(moveAngle))) * kCarouselArea.size.width / 2);
}

}  // namespace

void HeroSelect::addCarousel() {
    Node* carousel = addGroup(getContentNode(), kCarouselArea.origin);
    carousel->setContentSize(kCarouselArea.size);
    carousel->setCascadeOpacityEnabled(true);
    for (const Starter& starter : kStarters) {
        HeroSelectNode* item = HeroSelectNode::create(starter.picture);
        item->setName(starter.name);
        item->setTag(starter.tag);
        carousel->addChild(item);
        m_items.push_back(item);
    }
    // settle needs the focus to find the hero's index, and orderByDepth needs the scales that
    // settle sets.
    m_focusedItem = m_items.back();
    settle();
    orderByDepth();
}

void HeroSelect::addTouchArea() {
    m_touchArea = addGroup(getContentNode(), {kCarouselArea.origin + kCarouselArea.size.center(), kAnchorMiddle},
                           {kDesignWidth, kTouchShareOfHeight * heightOf(m_focusedItem)});

    TouchListener* listener = TouchListener::create();
    listener->onTouchBegan = [this](const Touch& touch) { return onTouchBegan(touch); };
    listener->onTouchMoved = [this](const Touch& touch) { onTouchMoved(touch); };
    listener->onTouchEnded = [this](const Touch& touch) { onTouchEnded(touch); };
    m_touchArea->addTouchListener(listener);
}

void HeroSelect::placeItem(HeroSelectNode* item, float moveAngle, float rotateAngle) const {
    item->setMoveAngel(moveAngle);
    item->setRotateAngel(rotateAngle);
    // The scale also serves as the depth in sortOnDepth. With the default factors the front at 93
    // degrees gets about 1.0, and the back places at -27 and 213 get about 0.64 and 0.61.
    item->setScale(static_cast<float>(m_itemScaleA + m_itemScaleB * std::sin(radians(moveAngle)) / m_items.size()));
    item->setPosition(xAt(moveAngle), kCarouselArea.size.height / 2);
    item->setRotation3D({0, rotateAngle, 0});
}

void HeroSelect::turnBy(float degrees) {
    for (HeroSelectNode* item : m_items) {
        const float reached = item->getMoveAngel() + degrees;
        // Keeps the move angle within a full turn: 355 + 10 passes 360, so the step becomes -350
        // and the angle 5. The rotation takes the same step, which keeps the picture's facing tied
        // to its place.
        const float step = degrees - (std::abs(reached) > kFullTurn ? std::copysign(kFullTurn, reached) : 0);
        placeItem(item, item->getMoveAngel() + step, item->getRotateAngel() + step);
    }
    orderByDepth();
}

bool HeroSelect::sortOnDepth(const Node* a, const Node* b) {
    return a->getScaleX() < b->getScaleX();
}

void HeroSelect::orderByDepth() {
    // A stable sort keeps heroes of equal scale from changing places.
    std::ranges::stable_sort(m_items, sortOnDepth);
    int zOrder = 0;
    for (HeroSelectNode* item : m_items) {
        // The others get 255 * 0.4 = 102 by default.
        item->setOpacity(static_cast<uint8_t>(255 * (item == m_items.back() ? 1 : m_noFocusOpacity)));
        item->setLocalZOrder(zOrder++);
    }
}

bool HeroSelect::onTouchBegan(const Touch& touch) {
    stage::log("touch began");
    // No touch is taken during a snap, so a drag and update never turn the carousel at the same
    // time.
    if (m_isSnapping || !m_touchArea->containsWorldPoint(touch.getLocation())) return false;
    // Remembered so that onTouchEnded can tell whether the drag has brought another hero to the
    // front.
    m_focusedItem = m_items.back();
    return true;
}

void HeroSelect::onTouchMoved(const Touch& touch) {
    hideHeroDescript();
    const Size window = Director::getInstance()->getWinSize();
    const float windowScale = std::min(window.width / kDesignWidth, window.height / kDesignHeight);
    // The drag is converted to design points first: at half the design size, 8 window points count
    // as 16 and turn the carousel by 4 degrees.
    turnBy(std::clamp(touch.getDelta().x * kDegreesPerPoint / windowScale, -kMaxDragStep, kMaxDragStep));
}

void HeroSelect::onTouchEnded(const Touch& touch) {
    HeroSelectNode* front = m_items.back();
    const float offset = front->getPositionX() - xAt(kFrontAngle);
    const bool springsBack = front == m_focusedItem && std::abs(offset) <= kSpringBackDistance;
    m_focusedItem = front;

    // Only the horizontal distance counts. A tap does not snap, and brings back the description
    // that a small move may have hidden.
    if (std::abs(touch.getLocation().x - touch.getStartLocation().x) < kTapDistance) {
        showHeroDescript();
        return;
    }
    // Whole turns of the drag do not count.
    const float wayBack = std::abs(std::remainder(front->getMoveAngel() - kFrontAngle, kFullTurn));
    // Near the front a growing angle moves a hero to the right, so one left of the place turns
    // forward and one right of it turns back. A short way back is covered in a single step.
    m_snapStep = (springsBack ? wayBack : kSnapStep) * (offset <= 0 ? 1 : -1);
    m_isSnapping = true;
    scheduleUpdate();
}

void HeroSelect::update(float /*dt*/) {
    turnBy(m_snapStep);
    const float frontX = xAt(kFrontAngle);
    // The tolerance is the width of one step before the front, plus 1. At 3 degrees that is about
    // 10.5 + 1, so a step cannot jump over the place unnoticed.
    const float tolerance = std::abs(frontX - xAt(kFrontAngle - std::abs(m_snapStep))) + 1;
    if (std::abs(m_focusedItem->getPositionX() - frontX) >= tolerance) return;

    unscheduleUpdate();
    m_isSnapping = false;
    // The last step ends only near the front, and settling puts the items exactly on their rest
    // angles.
    settle();
}

void HeroSelect::settle() {
    // The order has to be right first, because an item's index in the list decides its place.
    resortVet(m_items);
    for (size_t place = 0; place < m_items.size(); ++place) {
        // The front gets a rotation of 0, and the two at the back get 120 and -120.
        placeItem(m_items[place], kRestAngles[place], kRestAngles[place] - kFrontAngle);
    }
    showHeroDescript();
}

void HeroSelect::resortVet(Items& items) const {
    const int count = static_cast<int>(items.size());
    // The hero before the front one, counted round the circle, belongs on the left: front tag 1
    // gives (0 + 3 - 1) % 3 + 1 = 3, and front tag 2 gives 1. The item at index 1 gets the left
    // place, and the two back items swap if it is the wrong one.
    const int leftTag = (getHeroIndex() + count - 1) % count + 1;
    if (items[1]->getTag() != leftTag) std::swap(items[0], items[1]);
}
