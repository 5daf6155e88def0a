/*
 * Lays a touch-taking overlay over a screen: a dialogue, a dimmed area with a hole and a finger,
 * or nothing visible. The static functions build it fully before adding it to the owner; entering
 * the scene then aligns it with the design area and places the hole. A touch that passes isHit
 * removes the overlay and then runs the callback. Exclusive overlays register their listener with
 * the dispatcher on entry and take it out on exit, while the lock variants attach theirs to the
 * node once.
 */
#include "ui/common/guide/GuideOverlay.h"

#include <cmath>
#include <utility>

#include "framework/scene/RZDrawLayer.h"
#include "stage/app/Director.h"
#include "stage/input/TouchDispatcher.h"
#include "stage/scene/ClippingNode.h"
#include "ui/common/guide/FingerAni.h"
#include "ui/common/layout/Builders.h"

using namespace stage;
using kit::Place;

namespace {

constexpr int kBeforeEveryScreen = -128;
constexpr float kFontSize = 24;
constexpr float kTextShare = 0.66f;

// The content node of the screen that a node lies in, or null.
Node* findDesignArea(const Node* node) {
    // Starts at the node itself and climbs, so the nearest enclosing screen is the one used.
    for (; node; node = node->getParent()) {
        if (const auto* screen = dynamic_cast<const RZDrawLayer*>(node)) return screen->getContentNode();
    }
    return nullptr;
}

}  // namespace

GuideOverlay* GuideOverlay::showDialogue(Node* owner, const std::string& text, DoneCallback onDone,
                                         const std::string& portrait) {
    GuideOverlay* overlay = autoreleased(new GuideOverlay(true, std::move(onDone)));
    overlay->buildDialogue(text, portrait);
    return kit::add(owner, overlay, Place(0, 0).z(kZOrder));
}

GuideOverlay* GuideOverlay::showHole(Node* owner, const GuideHole& hole, DoneCallback onDone) {
    GuideOverlay* overlay = autoreleased(new GuideOverlay(true, std::move(onDone)));
    overlay->buildHole(hole);
    return kit::add(owner, overlay, Place(0, 0).z(kZOrder));
}

GuideOverlay* GuideOverlay::holdTouches(Node* owner) {
    // With neither box nor stencil isHit is always false, so no touch ends this overlay and the
    // caller must remove it.
    return kit::add(owner, autoreleased(new GuideOverlay(true, {})), Place(0, 0).z(kZOrder));
}

GuideOverlay* GuideOverlay::showLockDialogue(Node* owner, const std::string& text, DoneCallback onDone) {
    GuideOverlay* overlay = autoreleased(new GuideOverlay(false, std::move(onDone)));
    overlay->buildDialogue(text, kNarrator);
    return kit::add(owner, overlay, Place(0, 0).z(kZOrder));
}

GuideOverlay* GuideOverlay::showLockHole(Node* owner, const GuideHole& hole, DoneCallback onDone) {
    GuideOverlay* overlay = autoreleased(new GuideOverlay(false, std::move(onDone)));
    overlay->buildHole(hole);
    return kit::add(owner, overlay, Place(0, 0).z(kZOrder));
}

GuideOverlay::GuideOverlay(bool exclusive, DoneCallback onDone)
    : m_exclusive(exclusive), m_onDone(std::move(onDone)), m_listener(makeRef<TouchListener>()) {
    setContentSize({kit::kDesignWidth, kit::kDesignHeight});
    m_listener->setSwallowTouches(true);
    m_listener->onTouchBegan = [this](const Touch&) { return !areTouchesBlocked(); };
    m_listener->onTouchEnded = [this](const Touch& touch) { touchEnded(touch); };
    if (!exclusive) addTouchListener(m_listener);
}

GuideOverlay::~GuideOverlay() {
    // The listener's callbacks hold a bare pointer to this overlay, so it must not stay registered
    // after the overlay is gone.
    if (m_exclusive) m_listener->remove();
}

void GuideOverlay::buildDialogue(const std::string& text, const std::string& portrait) {
    kit::addDim(this);
    m_box = kit::addPicture(this, "UIGuide/duihuakuang.png", Place::inside(kAnchorMiddleBottom));
    const Size box = m_box->getContentSize();
    const Node* narrator = kit::addPicture(m_box, portrait, {-20, 30, kAnchorBottomLeft});
    // The text starts at the portrait's right edge and wraps at a whole number: a box 601 wide
    // gives 396.66, cut to 396.
    kit::addParagraph(m_box, text, kFontSize, std::trunc(box.width * kTextShare),
                      {narrator->getBoundingBox().getMaxX(), box.height / 2, kAnchorMiddleLeft});
}

void GuideOverlay::buildHole(const GuideHole& hole) {
    m_hole = hole;
    m_target = hole.target;
    m_stencil = kit::makePicture(hole.stencil);
    // The caller's hit size comes first, then the size of the stencil picture.
    if (m_hole.hitSize == Size()) m_hole.hitSize = m_stencil->getContentSize();
    // Without its picture the lesson must still be passable.
    if (m_hole.hitSize == Size() && m_target) m_hole.hitSize = m_target->getContentSize();

    ClippingNode* clip = kit::add(this, ClippingNode::create(m_stencil), {0, 0});
    // Inverted, the clip draws the dim everywhere except inside the stencil's shape, which makes
    // the hole.
    clip->setInverted(true);
    clip->setAlphaThreshold(hole.alphaThreshold);
    kit::addDim(clip, hole.dimOpacity);
    m_finger = kit::add(this, FingerAni::create());
}

Vec2 GuideOverlay::getTapPoint() const {
    // Adds the same hitOffset as isHit, so the point is the middle of the area that accepts a tap.
    // An overlay without a hole gives the design centre.
    return convertToWorldSpace(m_stencil ? m_stencil->getPosition() + m_hole.hitOffset : kit::kDesignCenter);
}

void GuideOverlay::onEnter() {
    if (m_exclusive) Director::getInstance()->getTouchDispatcher()->addListener(m_listener, kBeforeEveryScreen);
    updateLayout();
}

void GuideOverlay::onExit() {
    if (m_exclusive) m_listener->remove();
}

void GuideOverlay::updateLayout() {
    // Has to come first: placeHole converts the target's centre into this node's space, which
    // depends on where the node lies.
    alignWithDesignArea();
    if (m_stencil) placeHole();
}

// By the nodes' own positions, which a screen's opening animation leaves alone.
void GuideOverlay::alignWithDesignArea() {
    const Node* area = findDesignArea(this);
    Vec2 offset;
    for (const Node* node = getParent(); node; node = node->getParent()) {
        // Cancels the offsets of the nodes in between: a parent whose corner is at (30, 20) in the
        // area puts the overlay at (-30, -20), back on the area's own corner. If the climb does
        // not meet the area, the position stays as it was.
        if (node == area) return setPosition(-offset);
        offset += node->getBoundingBox().origin;
    }
}

void GuideOverlay::placeHole() {
    // Without a target the hole's position is a point in the overlay; with one it is an offset
    // from the target's centre. A target that is not running leaves the stencil where it was.
    if (!m_target) {
        m_stencil->setPosition(m_hole.position);
    } else if (m_target->isRunning()) {
        const Vec2 center = m_target->convertToWorldSpace(m_target->getContentSize().center());
        m_stencil->setPosition(convertToNodeSpace(center) + m_hole.position);
    }
    // The drop is a share of the finger's height: 0.5 with a finger 80 high puts it 40 below the
    // stencil's position.
    m_finger->setPosition(m_stencil->getPosition() - Vec2(0, m_finger->getContentSize().height * m_hole.fingerDrop));
}

bool GuideOverlay::isHit(const Vec2& worldPoint) const {
    // A dialogue accepts a tap anywhere.
    if (!m_stencil) return m_box != nullptr;
    const Rect area = Rect::centeredAt(m_stencil->getPosition() + m_hole.hitOffset, m_hole.hitSize);
    return area.containsPoint(convertToNodeSpace(worldPoint));
}

void GuideOverlay::touchEnded(const Touch& touch) {
    // An exclusive overlay asks only where the touch began, so the finger may slide away before it
    // lifts. A lock overlay needs both the start and the end inside.
    if (!isHit(touch.getStartLocation()) || (!m_exclusive && !isHit(touch.getLocation()))) return;
    const auto held = holdWithAncestors(this);
    // Goes before the callback runs, so that the callback can put up another overlay without this
    // one in place. The hold keeps this object and its ancestors alive until then, and moving the
    // callback out means it cannot run twice.
    removeFromParent();
    if (const DoneCallback onDone = std::exchange(m_onDone, {})) onDone();
}
