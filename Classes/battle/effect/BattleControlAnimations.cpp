// The four commands that show the strips of a skill effect. Step 0 places the animation, step 1 plays it.
#include "battle/BattleControl.h"

#include "battle/BattleGeometry.h"
#include "battle/effect/EffectStrip.h"
#include "battle/view/BattleCard.h"
#include "battle/view/BattleLayer.h"
#include "framework/RZEngine.h"
#include "framework/image/RZFrameAni.h"
#include "stage/base/Log.h"

#include <numbers>

using namespace stage;

namespace {

// Places in a command's whole-number list, as makeAnimationCommand fills it: the strip id at 0,
// the record id at 1, then the two addresses. The target starts at 5 because the actor's address
// takes up 2 to 4.
enum IntParam { kParamRes = 1, kParamActor = 2, kParamTarget = 5 };
// Places in the list of floats. After the scale each point takes two, x and then y, so addPoints
// must be given them in the order from, to, speed, tip. Only a beam has a tip.
enum FloatParam { kParamScale = 0, kParamFrom = 1, kParamTo = 3, kParamSpeed = 5, kParamTip = 7 };

// A full turn in seven ticks, about 51.4 degrees each at a step scale of 1.
constexpr float kSpinPerTick = 360.0f / 7;

struct Way {
    Vec2 begin;
    Vec2 end;

    Vec2 span() const { return end - begin; }
};

// No node is built without its record.
const SubAnimationRes& resOf(const RZScript& node) {
    return *strip::findRes(static_cast<uint32_t>(node.getIntParam(kParamRes)));
}

// Cuts towards zero, so that parts of a point don't count: 0.9 and -0.9 both become 0.
Vec2 truncated(Vec2 point) {
    return {std::trunc(point.x), std::trunc(point.y)};
}

void addPoints(RZScript& node, std::initializer_list<Vec2> points) {
    for (const Vec2 point : points) {
        node.addFloatParam(point.x);
        node.addFloatParam(point.y);
    }
}

// Moves both ends of a way from the centres of their play points to the record's anchors.
Way anchored(Way way, const SubAnimationRes& res, BattleSide side, BattleSide targetSide) {
    BattleControl::changeBaseAnchor(res.getBeginPoint(), way.begin, res.getBeginAnchorPoint(), side);
    BattleControl::changeBaseAnchor(res.getEndPoint(), way.end, res.getEndAnchorPoint(), side);
    // Works on both ends as the two calls before left them, and shifts them for the anchors of the
    // picture itself, which is why it needs the shown size.
    BattleControl::changeAnimationAnchor(side, targetSide, way.begin, way.end, res.getAniBeginAnchorPoint(),
                                         res.getAniEndAnchorPoint(), strip::getShownSize(res));
    return way;
}

// Between the play points as they are now.
Way wayOnField(const BattleControl& control, const RZScript& node) {
    // Must be called at the moment the animation is placed: fighters may stand elsewhere than when
    // the script was built.
    const SubAnimationRes& res = resOf(node);
    const FighterAddress actor = readAddress(node, kParamActor);
    const FighterAddress target = readAddress(node, kParamTarget);
    return {control.getPlayPointPos(actor, target, res.getBeginPoint()),
            control.getPlayPointPos(actor, target, res.getEndPoint())};
}

// Puts the animation at the way's begin, and stores where it travels to and how fast.
void setOut(RZScript& node, RZFrameAni& animation, const Way& way) {
    // Appends to the node's floats, so it may run only once per node. Step 0 sees to that, and the
    // later steps read the points back.
    const SubAnimationRes::MoveMode mode = resOf(node).getMoveMode();
    // An animation that stays gets its own begin as goal and so has arrived at once. A travelling
    // one goes to the way's end, and any other mode heads for the zero point.
    const Vec2 goal = mode == SubAnimationRes::kMoveStay     ? way.begin
                      : mode == SubAnimationRes::kMoveTravel ? way.end
                                                             : Vec2();
    addPoints(node, {way.begin, goal, BattleControl::getMoveSpeed(way.begin, goal)});
    animation.setPosition(way.begin);
}

// How far a line leans from the upright, clockwise: -90 to 90 degrees, and 0 for no line at all.
float leanOf(Vec2 line) {
    if (line == Vec2()) return 0;
    // A level line is handled apart because the division below would be by zero. It gives 90 to
    // the right and -90 to the left.
    if (line.y == 0) return std::copysign(90.0f, line.x);
    // The quotient loses the direction along the line: (3, 3) and (-3, -3) both give 45. headingOf
    // makes up for that.
    return std::atan(line.x / line.y) * 180 / std::numbers::pi_v<float>;
}

// The rotation that points an upright picture along the line.
float headingOf(Vec2 line) {
    // For example (3, -3) leans -45 and points downward, so the heading is 135, which is down to
    // the right when counted clockwise from the top.
    return leanOf(line) + (line.y < 0 ? 180.0f : 0.0f);
}

float subAnimationRotation(SubAnimationRes::FrameRotate mode, Vec2 line, BattleSide side) {
    // Whether a line is upright or level is judged without fractions, so (0.6, 80) counts as
    // upright. The angle itself comes from the exact line.
    const Vec2 whole = truncated(line);
    if (mode == SubAnimationRes::kRotateToTarget) {
        if (whole.x == 0) return 0;
        return whole.y == 0 ? 90 : leanOf(line);
    }
    if (mode == SubAnimationRes::kRotateToTargetBySide) {
        // Here the half turn depends on the acting side alone, not on whether the line points
        // down.
        return (whole.y == 0 ? 0 : leanOf(line)) + (side == kSideEnemy ? 180.0f : 0.0f);
    }
    return 0;
}

// Unlike a sub-animation, a hit turned by side ignores the line altogether: it is 180 when the
// enemy strikes the player's side and 0 otherwise.
float hitRotation(SubAnimationRes::FrameRotate mode, Vec2 line, BattleSide side, BattleSide targetSide) {
    if (mode == SubAnimationRes::kRotateToTarget) return leanOf(line);
    const bool strikesDownward = side == kSideEnemy && targetSide == kSidePlayer;
    return mode == SubAnimationRes::kRotateToTargetBySide && strikesDownward ? 180 : 0;
}

// The two spin modes turn in opposite directions and wrap round to stay within one turn: 30 less
// 51.4 becomes 338.6. All other modes leave the rotation alone.
void spin(RZFrameAni& animation, SubAnimationRes::FrameRotate mode, float degrees) {
    const float rotation = animation.getRotation();
    if (mode == SubAnimationRes::kRotateSpin)
        animation.setRotation(rotation - degrees + (rotation < degrees ? 360 : 0));
    if (mode == SubAnimationRes::kRotateSpinBack) animation.setRotation(std::fmod(rotation + degrees, 360.0f));
}

// The next point of the node's flight. What is left of it is too short to matter once a step makes no headway.
Vec2 nextPointOf(const RZScript& node, Vec2 current, float stepScale) {
    const Vec2 to = readPoint(node, kParamTo);
    const Vec2 next = getNextPos(readPoint(node, kParamFrom), to, current, readPoint(node, kParamSpeed) * stepScale);
    // With a step scale of 0 no headway is expected, so the point stays where it is and does not
    // jump to the goal.
    return next == current && stepScale > 0 ? to : next;
}

// An unknown condition is logged under the name of the calling method and then treated like
// kRemoveWhenPlayed, so the node still comes to an end.
bool isOver(const RZScript& node, bool stripEnded, bool arrived, const char* executor) {
    const SubAnimationRes::RemoveCondition condition = resOf(node).getRemoveCondition();
    if (condition == SubAnimationRes::kRemoveOnArrival) return arrived;
    if (condition != SubAnimationRes::kRemoveWhenPlayed) {
        stage::log("[%s][%d], ERROR! %d", executor, __LINE__, static_cast<int>(condition));
    }
    return stripEnded;
}

// Moves the animation on, and tells whether it is within a point of its goal.
bool flyOn(const RZScript& node, RZFrameAni& animation, float stepScale) {
    animation.setPosition(nextPointOf(node, animation.getPosition(), stepScale));
    // With a goal at 100.4, a position of 100.9 counts as arrived but 99.9 does not. The next step
    // settles that, since getNextPos never passes the goal.
    return truncated(animation.getPosition()) == truncated(readPoint(node, kParamTo));
}

// The flight that sets the pace of a volley. Only ways to the right and upward compete.
const Way& leadingWay(const std::vector<Way>& ways) {
    // The larger part of the span counts, and never less than 0. A span of (-200, 50) reaches 50
    // and loses to (60, 10), which reaches 60.
    const auto reach = [](const Way& way) { return std::max({way.span().x, way.span().y, 0.0f}); };
    // Needs at least one way. The result refers into the list, so the list has to outlive it;
    // among equals the first one leads.
    return *std::ranges::max_element(ways, {}, reach);
}

}  // namespace

// The strip is created while the script is being built, and the node carries only its id. The
// executing method looks it up by that id and gives it back through removeEffectAnimation when it
// is done.
Script BattleControl::makeAnimationCommand(BattleScriptCommand command, const SubAnimationRes& res,
                                           const FighterAddress& actor, const FighterAddress& target) {
    const int stripId = command == kBounceFly ? strip::createBeam(res) : strip::create(res);
    Script node = makeCommand(command, 2, {stripId, static_cast<int>(res.getResId())}, {strip::getScale(res)});
    addAddress(*node, actor);
    addAddress(*node, target);
    return node;
}

int BattleControl::advanceFrameClock(RZScript& node, float dt) const {
    const float frameSeconds = m_field->getPlaySpeed() / 60;
    // Gives -1 until the first frame is due, then 0, 1, 2 and so on. The 0.2 lets a frame come a
    // little early: after 0.7 of a frame 0.9 is cut to 0, which gives -1, and after 0.9 of a frame
    // 1.1 gives frame 0.
    return static_cast<int>(node.addDT(dt) / frameSeconds + 0.2f) - 1;
}

// Callers must not touch the animation afterwards. It leaves its parent before the engine destroys
// it, and the step that follows ends the node's playing.
void BattleControl::removeEffectAnimation(RZScript& node, RZFrameAni& animation) {
    animation.removeFromParent();
    engine::RZEngine::destroyFrameAni(static_cast<uint32_t>(animation.getId()));
    node.nextStep();
}

// The delay stands before the command in the sequence, so the animation's own clock starts only
// after it. An unknown id gives null instead of a script.
Script BattleControl::buildSubAnimationScript(uint32_t subAnimationId, const FighterAddress& actor,
                                              const FighterAddress& target, int delayFrames) {
    const SubAnimationRes* res = strip::findRes(subAnimationId);
    if (!res) return nullptr;
    stage::log("build buildSubAnimationScript:%u, %s", subAnimationId, res->getImageName().c_str());
    return sequence(buildDelayFrameScript(static_cast<float>(delayFrames)),
                    makeAnimationCommand(kSubAnimation, *res, actor, target));
}

void BattleControl::excuteSubAnimationScript(RZScript& node, float dt) {
    RZFrameAni* animation = strip::findOrFinish(node);
    const int frame = advanceFrameClock(node, dt);
    if (!animation || frame < 0) return;

    // Asked before the step is looked at, because the call also chooses the picture: the animation
    // already has the right frame when step 0 places it. A false result means the strip has no
    // such frame any more.
    const bool stripEnded = !animation->spriteInIdx(frame);
    if (node.getCurStep() == 0) return placeSubAnimation(node, *animation);

    const bool arrived = flyOn(node, *animation, getStepScale(dt));
    if (!isOver(node, stripEnded, arrived, __func__)) return;
    // Through the card, which may be hiding its hero for it.
    if (BattleCard* card = getCarrierCard(node)) card->removeAniNode(animation);
    removeEffectAnimation(node, *animation);
}

void BattleControl::placeSubAnimation(RZScript& node, RZFrameAni& animation) {
    const SubAnimationRes& res = resOf(node);
    const BattleSide side = readAddress(node, kParamActor).side;
    const bool isOnField = res.getParentNode() == SubAnimationRes::kParentEffectLayer;
    // On a card the way starts from zero, so the anchors alone place the animation, in the card's
    // own coordinates.
    Way way = anchored(isOnField ? wayOnField(*this, node) : Way(), res, side, readAddress(node, kParamTarget).side);

    animation.setScale(node.getFloatParam(kParamScale));
    // Stretches one frame over the whole way and puts it at the middle: with frames 150 high, a
    // way from (0, 0) to (0, 300) gives scale 2 and the position (0, 150).
    if (res.getShowArea() == SubAnimationRes::kAreaSpan) {
        animation.setScale(way.span().length() / animation.getFrameHeight());
        way.begin = (way.begin + way.end) / 2;
    }
    setOut(node, animation, way);
    // For a stretched picture the way now runs from the middle to the end. It is half as long but
    // has the same direction, so the angle still fits.
    animation.setRotation(subAnimationRotation(res.getFrameRotate(), way.span(), side));

    if (isOnField) {
        m_battleLayer->addMoveEffect(&animation);
    } else if (BattleCard* card = getCarrierCard(node)) {
        // The record id serves as tag, as it does for the animations that BattleHero::addAniNode
        // hands to a card.
        animation.setTag(static_cast<int>(res.getResId()));
        card->addAniNode(&animation);
    }
    // Goes on even if no card was found. The animation then has no parent, but the next step still
    // runs it to its end and destroys it.
    node.nextStep();
}

// Null for animations that don't belong on a card. Otherwise the begin point decides: the target's
// card if the way begins there, the actor's in every other case.
BattleCard* BattleControl::getCarrierCard(const RZScript& node) const {
    const SubAnimationRes& res = resOf(node);
    if (res.getParentNode() != SubAnimationRes::kParentCard) return nullptr;
    return getCard(
        readAddress(node, res.getBeginPoint() == SubAnimationRes::kPointTarget ? kParamTarget : kParamActor));
}

// Builds one shot per target, all with the same number of steps, so that near and far targets are
// hit together. The ways are fixed here and not measured again in flight.
Script BattleControl::buildSyncFlyAnimationScript(const SubAnimationRes& res, const FighterAddress& actor,
                                                  const TargetGroup& targets, Vec2 begin) {
    stage::log("build buildSyncFlyAnimationScript:%s", res.getImageName().c_str());
    std::vector<Way> ways;
    for (const uint32_t pos : targets.positions) {
        const Vec2 end = getPlayPointPos(actor, targets.at(pos), res.getEndPoint());
        ways.push_back(anchored({begin, end}, res, actor.side, targets.side));
    }
    // leadingWay needs at least one way, so an empty group has to leave here.
    if (ways.empty()) return nullptr;

    const Way& leader = leadingWay(ways);
    // At least 1, because each span is divided by it. With 20 steps, a span of (100, 40) moves (5,
    // 2) per step.
    const auto steps = static_cast<float>(std::max(getMoveStep(leader.begin, leader.end), 1));
    Script volley = parallel();
    for (size_t i = 0; i < ways.size(); ++i) {
        Script shot = makeAnimationCommand(kSyncFly, res, actor, targets.at(targets.positions[i]));
        addPoints(*shot, {ways[i].begin, ways[i].end, ways[i].span() / steps});
        volley->addSubScript(std::move(shot));
    }
    return sequence(std::move(volley));
}

void BattleControl::excuteSyncFlyAnimationScript(RZScript& node, float dt) {
    RZFrameAni* animation = strip::findOrFinish(node);
    const int frame = advanceFrameClock(node, dt);
    if (!animation || frame < 0) return;

    const bool stripEnded = !animation->spriteInIdx(frame);
    const SubAnimationRes::FrameRotate rotate = resOf(node).getFrameRotate();
    if (node.getCurStep() == 0) {
        // Comes from the stored points, as the builder has already applied the anchors.
        const Vec2 line = readPoint(node, kParamTo) - readPoint(node, kParamFrom);
        animation->setPosition(readPoint(node, kParamFrom));
        if (rotate == SubAnimationRes::kRotateToTarget) animation->setRotation(headingOf(line));
        return showOnField(node, *animation);
    }

    const bool arrived = flyOn(node, *animation, getStepScale(dt));
    // Scaled like the flight itself, so that turning and moving keep the same pace when ticks
    // differ in length.
    spin(*animation, rotate, kSpinPerTick * getStepScale(dt));
    if (isOver(node, stripEnded, arrived, __func__)) removeEffectAnimation(node, *animation);
}

Script BattleControl::buildHitAnimationScript(uint32_t subAnimationId, const FighterAddress& actor,
                                              const FighterAddress& target) {
    const SubAnimationRes* res = strip::findRes(subAnimationId);
    if (!res) return nullptr;
    stage::log("build buildHitAnimationScript:%u, %s", subAnimationId, res->getImageName().c_str());
    return makeAnimationCommand(kHit, *res, actor, target);
}

// Unlike the flying strips this one has no frame clock: it is placed on the first call, and
// afterwards moves only on those calls where countFrameTick says a frame is due.
void BattleControl::excuteHitAnimationScript(RZScript& node, float dt) {
    RZFrameAni* animation = strip::findOrFinish(node);
    if (!animation) return;

    if (node.getCurStep() == 0) {
        const SubAnimationRes& res = resOf(node);
        const BattleSide side = readAddress(node, kParamActor).side;
        const BattleSide targetSide = readAddress(node, kParamTarget).side;
        const Way way = anchored(wayOnField(*this, node), res, side, targetSide);
        setOut(node, *animation, way);
        animation->setRotation(hitRotation(res.getFrameRotate(), way.span(), side, targetSide));
        return showOnField(node, *animation);
    }

    if (!countFrameTick(node)) return;
    // Shows the next frame and tells in the same call whether the strip goes on, so it must run
    // exactly once per frame.
    const bool stripEnded = !animation->PlayEffect(0, 1);
    animation->setPosition(nextPointOf(node, animation->getPosition(), getStepScale(dt)));
    // Exact comparison works here because nextPointOf returns the goal itself at the end of the
    // way.
    const bool arrived = animation->getPosition() == readPoint(node, kParamTo);
    if (isOver(node, stripEnded, arrived, __func__)) removeEffectAnimation(node, *animation);
}

Script BattleControl::buildBounceFlyAnimationScript(const SubAnimationRes& res, const FighterAddress& actor,
                                                    const FighterAddress& target, Vec2 begin, Vec2 end, Vec2 speed) {
    stage::log("build buildBounceFlyAnimationScript:%s", res.getImageName().c_str());
    Script node = makeAnimationCommand(kBounceFly, res, actor, target);
    // The begin is stored twice: as the fixed foot of the beam and as the first place of its tip,
    // which then moves.
    addPoints(*node, {begin, end, speed, begin});
    return node;
}

void BattleControl::excuteBounceFlyAnimationScript(RZScript& node, float dt) {
    const SubAnimationRes& res = resOf(node);
    stage::log("build excuteBounceFlyAnimationScript:%u, %s", res.getResId(), res.getImageName().c_str());
    RZFrameAni* beam = strip::findOrFinish(node);
    if (!beam) return;

    const Way way{readPoint(node, kParamFrom), readPoint(node, kParamTo)};
    if (node.getCurStep() == 0) {
        // It hangs from its top edge, so it is turned to point away from the target.
        beam->setAnchorPoint(kAnchorMiddleTop);
        beam->setPosition(way.begin);
        // An example: for a target straight above, the heading is 0 and the beam is turned by 180.
        // The remainder keeps the result below 360.
        beam->setRotation(std::fmod(headingOf(way.span()) + 180, 360.0f));
        return showOnField(node, *beam);
    }

    // The beam itself stays where it was put; only the tip travels. It has no node of its own, so
    // its place is kept in the command's floats between calls.
    const Vec2 tip = nextPointOf(node, readPoint(node, kParamTip), getStepScale(dt));
    node.setFloatParam(kParamTip, tip.x);
    node.setFloatParam(kParamTip + 1, tip.y);
    // More than a frame's height would show the strip's next row.
    const float length = beam->getScale() > 0 ? tip.distance(way.begin) / beam->getScale() : 0;
    // The cut is measured in the unscaled picture: a tip 120 away at scale 2 shows 60 of the
    // frame's height.
    beam->setShowFrameH(static_cast<int>(std::min(length, beam->getFrameHeight())));
    // Redrawn between its frames too: a short leg is over before the first of them.
    beam->PlayEffect(0, countFrameTick(node) ? 1 : 0);
    // The record's remove condition is not asked: a beam ends when its tip arrives, however much
    // of the strip has been played.
    if (tip == way.end) removeEffectAnimation(node, *beam);
}

// The common end of step 0 for animations on the battle layer. The scale comes from the node,
// where makeAnimationCommand stored it.
void BattleControl::showOnField(RZScript& node, RZFrameAni& animation) {
    animation.setScale(node.getFloatParam(kParamScale));
    m_battleLayer->addMoveEffect(&animation);
    node.nextStep();
}
