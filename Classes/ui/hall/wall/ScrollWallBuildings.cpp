// The buildings with their name plates, glows and particles. Each stands at a set distance from the one before it.
#include "ui/hall/wall/ScrollWall.h"

#include "control/GameControl.h"
#include "control/game/Shortcuts.h"
#include "stage/action/Composites.h"
#include "stage/action/Eases.h"
#include "stage/action/Tweens.h"
#include "stage/scene/ParticleSystem.h"
#include "ui/common/effect/Loops.h"
#include "ui/common/layout/Builders.h"
#include "ui/hall/wall/WallMessageBTN.h"

using namespace stage;
using kit::Place;
using shortcuts::game;

namespace {

// One half of a loop: glows and floating parts take four seconds to swell and return.
constexpr float kSwellSeconds = 2;

// The foot is the middle of the stone's lower edge, measured inside the formation. The dip is a
// positive distance that the stone sinks.
struct Stone {
    const char* picture;
    Vec2 foot;
    float dip;
};

constexpr Stone kStones[] = {
    {"UIHallRes/beijing_zhengfashitou1.png", {29, 110}, 15},
    {"UIHallRes/beijing_zhengfashitou2.png", {185, 65}, 40},
    {"UIHallRes/beijing_zhengfashitou3.png", {217, 140}, 8},
};

// Without a handler a building is only scenery.
Button* addBuilding(Node* depth, const char* normal, const char* pressed, Vec2 corner, kit::TapHandler onTap = {}) {
    // Must be read before the handler is moved into the button, since a moved-from handler no
    // longer tells whether there was one.
    const bool leadsSomewhere = onTap != nullptr;
    Button* building = kit::addButton(depth, normal, pressed, {}, std::move(onTap));
    // Callers give the lower left corner, but the button is placed by its centre. A button of 200
    // by 100 with its corner at (10, 20) is set to (110, 70).
    building->setPosition(corner + building->getContentSize().center());
    building->setPressedActionEnabled(true);
    building->setTouchEnabled(leadsSomewhere);
    return building;
}

// In the coordinates of the building's depth, so the result can serve as the start of the next
// building there.
float rightEdge(const Node* building) {
    return building->getBoundingBox().getMaxX();
}

void addGlow(Node* building, const char* picture, const Place& place) {
    kit::runLoop(kit::addPicture(building, picture, place),
                 Sequence::create(FadeIn::create(kSwellSeconds), FadeOut::create(kSwellSeconds)));
}

// Grouped, so that the sparks travel with the town when it is dragged.
void addParticles(Node* parent, const char* file, const Place& place) {
    // Without a particle system the building simply goes without sparks.
    if (ParticleSystem* particles = kit::add(parent, ParticleSystem::create(file), place)) {
        particles->setPositionType(ParticleSystem::PositionType::Grouped);
    }
}

// The move is relative and its reverse undoes it exactly, so the loop does not drift. A negative
// rise makes the node sink first and then come back.
void startFloating(Node* node, float rise) {
    Action* move = EaseInOut::create(MoveBy::create(kSwellSeconds, {0, rise}), 2);
    kit::runLoop(node, Sequence::create(move, move->reverse()));
}

void messageTouchEvent() {
    game().switchToEmailLayer();
}

void marketTouchEvent() {
    game().switchToPropsShop();
}

}  // namespace

// Two separate chains, since the depths scroll at different speeds: the middle one starts at 0 and
// the front one at 820. If the plaza's right edge is at 400, the market starts at 310, overlapping
// it by 90. Changing a gap or a picture's width therefore moves every later building of the same
// chain, and the views in the lessons may need to follow.
void ScrollWall::addBuildings() {
    float right = addPlaza(0);
    right = addMarket(right - 90);
    right = addStory(right - 75);
    right = addTavern(right - 100);
    right = addArena(right + 50);
    right = addAlchemyRoom(right + 135);
    addFormation(right + 10);

    right = addAltar(820);
    right = addGuild(right + 200);
    addRanking(right + 315);
}

float ScrollWall::addPlaza(float left) {
    Node* plaza = addBuilding(m_middle, "UICommonFile/beijing_kuangchang_N.png",
                              "UICommonFile/beijing_kuangchang_S.png", {left, 265});
    addGlow(plaza, "UIHallRes/lite.png", Place::share(0.69, 0.55));

    // The mailbox stands beside the plaza in the same depth but outside the chain: the market is
    // measured from the plaza's own edge. The wall's polling, pausing and resuming all go through
    // this pointer.
    m_mailbox = kit::add(m_middle, WallMessageBTN::create(), Place::rightOf(plaza, 20).moved(0, 20));
    m_mailbox->setButtonEvent(messageTouchEvent);
    kit::addPicture(m_mailbox, "UIHallRes/youxiang.png", Place::share(0.2, 1, kAnchorMiddleBottom));
    return rightEdge(plaza);
}

float ScrollWall::addMarket(float left) {
    Node* market = addBuilding(m_middle, "UICommonFile/beijing_jishi_N.png", "UICommonFile/beijing_jishi_S.png",
                               {left, 105}, marketTouchEvent);
    kit::addPicture(market, "UIHallRes/jishi.png", Place::share(0.5, 1, kAnchorMiddleBottom));
    return rightEdge(market);
}

float ScrollWall::addStory(float left) {
    m_story = addBuilding(m_middle, "UICommonFile/beijing_gonghui_N.png", "UICommonFile/beijing_gonghui_N.png",
                          {left, 495}, storyTouchEvent);
    // Puts the story building behind siblings of the default order, such as the market and the
    // tavern, whose edges overlap it.
    m_story->setLocalZOrder(-1);
    addParticles(m_story, "UIHallRes/starts.plist", Place::share(0.5, 1).moved(15, -40));
    kit::addPicture(m_story, "UIHallRes/juben.png", Place::share(0.8, 0.6, kAnchorBottomLeft));
    return rightEdge(m_story);
}

float ScrollWall::addTavern(float left) {
    m_tavern = addBuilding(m_middle, "UICommonFile/beijing_jiuguan_N.png", "UICommonFile/beijing_jiuguan_S.png",
                           {left, 215}, pubTouchEvent);
    kit::addPicture(m_tavern, "UIHallRes/jiuguan.png", Place::share(5.0 / 6, 11.0 / 12, kAnchorBottomRight));
    addGlow(m_tavern, "UIHallRes/jiuguangfaguang.png", {65, 285});
    return rightEdge(m_tavern);
}

// Has no handler and so takes no touches, but the pointer is kept because a lesson points at the
// arena.
float ScrollWall::addArena(float left) {
    m_arena = addBuilding(m_middle, "UICommonFile/beijing_jinjichang_N.png", "UICommonFile/beijing_jinjichang_S.png",
                          {left, 395});
    addGlow(m_arena, "UIHallRes/jingjichangfaguang.png", {92, 255});
    return rightEdge(m_arena);
}

// The room floats, while its name plate and the sparks that carry it stay with the ground, behind it.
float ScrollWall::addAlchemyRoom(float left) {
    // Created before the room so that it is drawn behind it, but placed afterwards, because its
    // position follows from the room's centre.
    Node* ground = kit::addGroup(m_middle);
    m_alchemyRoom = addBuilding(m_middle, "UICommonFile/beijing_lianjinshi_N.png",
                                "UICommonFile/beijing_lianjinshi_S.png", {left, 510}, refineryTouchEvent);
    const Size size = m_alchemyRoom->getContentSize();
    ground->setPosition(m_alchemyRoom->getPositionX() - 5, 475);
    addParticles(ground, "UIHallRes/bottomgreen.plist", {0, 0});
    // Measured from the ground group, not the room, so the plate keeps still while the room moves
    // up and down by 20.
    kit::addPicture(ground, "UIHallRes/lianjinshi.png", {size.width / 3, size.height, kAnchorBottomLeft});
    startFloating(m_alchemyRoom, 20);
    return rightEdge(m_alchemyRoom);
}

float ScrollWall::addFormation(float left) {
    m_formation = addBuilding(m_middle, "UICommonFile/beijing_zhengfa_N.png", "UICommonFile/beijing_zhengfa_S.png",
                              {left, 310}, matrixTouchEvent);
    m_formation->addTouchEventListener([this](Widget*, TouchPhase phase) {
        // Reacts as soon as the finger comes down, before it is known whether the touch will end
        // as a tap.
        if (phase == TouchPhase::Began) bounceStones();
        if (phase == TouchPhase::Ended) matrixTouchEvent();
    });
    kit::addPicture(m_formation, "UIHallRes/zhenfa.png", Place::share(0.5, 1, kAnchorBottomLeft));
    addParticles(m_formation, "UIHallRes/green.plist", Place().moved(-10, 14));
    for (const Stone& stone : kStones) {
        // The stones are children of the formation and travel with it. They are remembered for
        // bounceStones().
        m_stones.push_back(kit::addPicture(m_formation, stone.picture, {stone.foot, kAnchorMiddleBottom}));
        // The dip is negated, so the first stone sinks by 15 in two seconds and rises again in the
        // next two.
        startFloating(m_stones.back(), -stone.dip);
    }
    return rightEdge(m_formation);
}

// Scales while the floating loop moves the position, so both can run together. The stones grow
// upwards from their feet, where they are anchored, and since the last step scales to exactly 1,
// repeated touches do not add up.
void ScrollWall::bounceStones() {
    for (Node* stone : m_stones) {
        stone->runAction(Sequence::create(ScaleTo::create(0.1f, 1.2f), ScaleTo::create(0.1f, 1)));
    }
}

float ScrollWall::addAltar(float left) {
    m_altar = addBuilding(m_front, "UICommonFile/beijing_jitan_N.png", "UICommonFile/beijing_jitan_S.png", {left, 145},
                          altarTouchEvent);
    kit::addPicture(m_altar, "UIHallRes/jitan.png", Place::share(0.5, 1, kAnchorBottomLeft));
    addParticles(m_altar, "UIHallRes/blue.plist", Place().moved(-15, 0));
    // Offsets from the same default place as the blue sparks, one fire for each.
    for (const Vec2& brazier : {Vec2(-130, -17), Vec2(-100, -60), Vec2(100, -50)}) {
        addParticles(m_altar, "UIHallRes/fire.plist", Place().moved(brazier.x, brazier.y));
    }
    return rightEdge(m_altar);
}

// There are no guilds yet, but their house keeps its plot.
float ScrollWall::addGuild(float left) {
    Node* guild = addBuilding(m_front, "UICommonFile/gonghui_N.png", "UICommonFile/gonghui_S.png", {left, 65});
    // Hiding leaves the size and position alone, so the right edge still holds and the ranking
    // starts 315 beyond it.
    guild->setVisible(false);
    return rightEdge(guild);
}

// Scenery without a handler, and the end of the front chain.
float ScrollWall::addRanking(float left) {
    Node* ranking = addBuilding(m_front, "UICommonFile/beijing_paihangbang_N.png",
                                "UICommonFile/beijing_paihangbang_S.png", {left, 130});
    addParticles(ranking, "UIHallRes/linghuo.plist", Place().moved(-10, 14));
    return rightEdge(ranking);
}
