// Turning the altar's pedestals, and letting them settle.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "login/screen/HeroSelectNode.h"
#include "stage/input/TouchListener.h"
#include "ui/altar/AltarParts.h"
#include "ui/altar/AltarSummonLayer.h"
#include "ui/common/layout/Builders.h"

using namespace stage;

namespace {

// The angles at which the pedestals rest: back right, back left, front.
constexpr std::array<float, 3> kStations{213, -27, 93};
// The stations are 120 degrees apart around this one: 93 + 120 = 213 and 93 - 120 = -27.
constexpr float kFrontAngle = kStations.back();
constexpr float kSpacing = 120;
constexpr float kFullTurn = 360;

constexpr float kRadius = 200;
constexpr float kRowOffset = 65;
// With the swing this gives scales from 0.5 at the back to 1 at the front; at 93 degrees it is
// almost 1.
constexpr float kScaleBase = 0.75f;
constexpr float kScaleSwing = 0.25f;
constexpr uint8_t kBackOpacity = 102;

// Degrees for each point dragged, and at most for each move.
constexpr float kDragFactor = 0.6f;
constexpr float kMaxSpeed = 10;
// Degrees for each frame.
constexpr float kSettleStep = 3;
constexpr float kSnapBackDistance = 10;
constexpr float kLeastDrag = 0.001f;

float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

}  // namespace

// Runs before the buttons exist, so it must not call trackFront(); m_front stays null until
// addButtons() does.
void AltarSummonLayer::setUpCarousel() {
    m_carousel->setCascadeOpacityEnabled(true);
    // The list gets -27, 93 and 213 in turn. Sorting by scale then makes it 213, -27, 93, the
    // order of kStations.
    float angle = kFrontAngle - kSpacing;
    for (HeroSelectNode* pedestal : m_pedestals) {
        place(pedestal, angle);
        angle += kSpacing;
    }
    orderByScale();

    const Node* rare = m_carousel->getChildByTag(kRare);
    // All pedestals share one y, so the rare one's serves for the whole strip. Adding kBottom
    // turns it from the carousel's coordinates into the content's.
    m_touchArea =
        kit::addGroup(getContentNode(), {kit::kDesignWidth / 2, rare->getPositionY() + altar::kBottom, kAnchorMiddle},
                      {kit::kDesignWidth, rare->getContentSize().height});

    TouchListener* listener = TouchListener::create();
    listener->onTouchBegan = [this](const Touch& touch) { return onTouchBegan(touch); };
    listener->onTouchMoved = [this](const Touch& touch) { onTouchMoved(touch); };
    listener->onTouchEnded = [this](const Touch& touch) { onTouchEnded(touch); };
    // A cancelled drag has to settle too, or the pedestals would stay between their stations.
    listener->onTouchCancelled = listener->onTouchEnded;
    m_carousel->addTouchListener(listener);
}

bool AltarSummonLayer::onTouchBegan(const Touch& touch) {
    m_snapBack.reset();
    if (!m_touchEnabled || !m_touchArea->containsWorldPoint(touch.getLocation())) return false;
    m_startAngle = m_front->getMoveAngel();
    m_lastPos = touchPToContentP(touch.getLocation());
    return true;
}

void AltarSummonLayer::onTouchMoved(const Touch& touch) {
    const Vec2 position = touchPToContentP(touch.getLocation());
    // 5 points dragged turn the carousel by 3 degrees; 20 points would be 12 and are cut to 10.
    turn(std::clamp(kDragFactor * (position.x - m_lastPos.x), -kMaxSpeed, kMaxSpeed));
    m_lastPos = position;
}

void AltarSummonLayer::onTouchEnded(const Touch& touch) {
    // Compared before trackFront() replaces m_front: moves re-sort the list but leave m_front and
    // the buttons alone until the touch ends.
    const bool sameFront = m_front == m_pedestals.back();
    trackFront();
    if (std::abs(touch.getLocation().x - touch.getStartLocation().x) < kLeastDrag) return;

    const float offset = m_front->getPositionX() - getXAt(kFrontAngle);
    // The short way round: the drag may have been a whole turn.
    const float turned = std::abs(std::remainder(m_front->getMoveAngel() - m_startAngle, kFullTurn));
    if (sameFront && std::abs(offset) <= kSnapBackDistance && turned > 0) m_snapBack = turned;
    // Near the front x grows with the angle, so a pedestal left of its station needs a larger
    // angle.
    m_turnUp = offset <= 0;
    m_touchEnabled = false;
    scheduleUpdate();
}

void AltarSummonLayer::update(float) {
    const float step = m_snapBack.value_or(kSettleStep);
    turn(m_turnUp ? step : -step);
    // Settling can bring another pedestal to the front, and the buttons must follow it.
    trackFront();

    const float halfWidth = m_carousel->getContentSize().width / 2;
    const float tolerance = std::abs(halfWidth * (1 - std::cos(radians(kFrontAngle))) - getXAt(kFrontAngle - step)) + 1;
    if (std::abs(m_front->getPositionX() - getXAt(kFrontAngle)) < tolerance) snap();
}

// Touches stay refused until snap() runs, and update() is what calls it, so an unfinished settling
// must be scheduled again.
void AltarSummonLayer::didResume() {
    if (!m_touchEnabled) scheduleUpdate();
}

float AltarSummonLayer::getXAt(float angle) const {
    return m_carousel->getContentSize().width / 2 - kRadius * std::cos(radians(angle));
}

void AltarSummonLayer::place(HeroSelectNode* pedestal, float angle) {
    // The angle is kept on the pedestal, as turn() and the drag's start read it back from there.
    pedestal->setMoveAngel(angle);
    pedestal->setScale(kScaleBase + kScaleSwing * std::sin(radians(angle)));
    pedestal->setPosition(getXAt(angle), m_carousel->getContentSize().height / 2 + kRowOffset);
}

void AltarSummonLayer::turn(float degrees) {
    for (HeroSelectNode* pedestal : m_pedestals) {
        // fmod keeps the sign, so angles stay between -360 and 360: -350 turned by -20 becomes
        // -10.
        place(pedestal, std::fmod(pedestal->getMoveAngel() + degrees, kFullTurn));
    }
    orderByScale();
}

bool AltarSummonLayer::sortOnScale(const Node* a, const Node* b) {
    return a->getScaleX() < b->getScaleX();
}

// Leaves the list from back to front, so that back() is the front pedestal; it alone is fully
// opaque and is drawn last.
void AltarSummonLayer::orderByScale() {
    std::sort(m_pedestals.begin(), m_pedestals.end(), sortOnScale);
    int zOrder = 0;
    for (HeroSelectNode* pedestal : m_pedestals) {
        pedestal->setOpacity(pedestal == m_pedestals.back() ? 255 : kBackOpacity);
        pedestal->setLocalZOrder(zOrder++);
    }
}

// The buttons' tags carry the front pedestal to the summon handlers, so both buttons must exist by
// now.
void AltarSummonLayer::trackFront() {
    m_front = m_pedestals.back();
    m_oneButton->setTag(m_front->getTag());
    m_tenButton->setTag(m_front->getTag());
    showFreeWord(isFree(m_front->getTag()));
}

// Into the order of the stations: the front pedestal's predecessor stands on its left.
void AltarSummonLayer::resortVet(Pedestals& pedestals) {
    // Adding the count keeps the result from going negative: for the front tag 0 it is (0 + 3 - 1)
    // % 3 = 2.
    const int predecessor = (pedestals.back()->getTag() + kPedestalCount - 1) % kPedestalCount;
    if (pedestals[1]->getTag() != predecessor) std::swap(pedestals[0], pedestals[1]);
}

void AltarSummonLayer::snap() {
    // With the front at 90 degrees both back pedestals have the scale 0.625, and below that their
    // sorted order flips. Their tags therefore decide the order before the stations are dealt out
    // by index.
    resortVet(m_pedestals);
    for (size_t i = 0; i < kStations.size(); ++i) place(m_pedestals[i], kStations[i]);
    unscheduleUpdate();
    m_snapBack.reset();
    m_touchEnabled = true;
}
