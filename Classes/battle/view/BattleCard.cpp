/*
 * Builds a fighter's card out of nested nodes and animates it. The background sets the size: setBg
 * passes it to resetLayers, which lays out shadow, background, hero and badge around it and
 * shrinks the card if it is too wide. Other setters turn or scale these layers, and setStatus
 * undoes turning, breathing and shaking. update drives the attached animations as well as the
 * motion that belongs to the status. Hit points and sync go to the two bars.
 */
#include "battle/view/BattleCard.h"

#include "battle/BattleGeometry.h"
#include "battle/script/BattleScript.h"
#include "config/ResPool.h"
#include "config/media/SubAnimationRes.h"
#include "framework/RZEngine.h"
#include "framework/image/RZFrameAni.h"
#include "stage/scene/ProgressTimer.h"

#include <algorithm>

using namespace stage;

namespace {

constexpr float kBadgeInset = 25;
constexpr float kWalkTilt = 15;
constexpr float kWalkSlidePerDegree = 0.05f;
constexpr float kShadowShiftPerLift = 100;
constexpr int kBreathTicks = 40;
constexpr float kBreathPerTick = 0.008f;
constexpr int kJitterTicks = 30;
constexpr int kJitterReach = 20;

Vec2 shadowNormalOffset() {
    return {-10, -10};
}

Node* addNode(Node* parent, Vec2 anchor) {
    Node* node = Node::create();
    node->setAnchorPoint(anchor);
    parent->addChild(node);
    return node;
}

void replaceSprite(Sprite*& slot, Sprite* sprite, Node* holder) {
    const RefPtr<Sprite> held = sprite;  // It may be the old one.
    if (slot) slot->removeFromParent();
    slot = sprite;
    holder->addChild(sprite);
}

void place(Node* holder, Size size, Vec2 position) {
    holder->setContentSize(size);
    holder->setPosition(position);
}

// An animation's tag is its id in the pool. Without a pool or an entry the answer is no, so the
// hero stays visible.
bool standsInForHero(const Node* animation) {
    const auto* pool = ResPool::getSubAnimationResPool();
    const SubAnimationRes* res = pool ? pool->getRes(static_cast<uint32_t>(animation->getTag())) : nullptr;
    return res && res->getPlayMode() == SubAnimationRes::kPlayInPlaceOfHero;
}

}  // namespace

BattleCard* BattleCard::create(Sprite* shadow, Sprite* bg, Sprite* hero, Sprite* charactor) {
    return stage::create<BattleCard>(shadow, bg, hero, charactor);
}

// Members are initialised in the order of their declaration, not of this list, and addNode needs a
// finished parent, so the class must declare each parent before its children.
BattleCard::BattleCard()
    : m_rootNode(addNode(this, kAnchorBottomLeft)),
      m_cardNode(addNode(m_rootNode, kAnchorMiddle)),
      m_shadowNode(addNode(m_cardNode, kAnchorBottomLeft)),
      m_shadowHolder(addNode(m_shadowNode, kAnchorMiddle)),
      m_bgNode(addNode(m_cardNode, kAnchorBottomLeft)),
      m_bgHolder(addNode(m_bgNode, kAnchorMiddle)),
      m_barLayer(addNode(this, kAnchorTopLeft)),
      m_heroNode(addNode(m_cardNode, kAnchorBottomLeft)),
      m_haloNode(addNode(this, kAnchorMiddle)),
      m_heroHolder(addNode(m_heroNode, kAnchorMiddleBottom)),
      m_charactorHolder(addNode(m_heroNode, kAnchorMiddle)),
      m_aniNode(addNode(this, kAnchorMiddle)) {}

bool BattleCard::init(Sprite* shadow, Sprite* bg, Sprite* hero, Sprite* charactor) {
    if (!Node::init()) return false;
    setAnchorPoint(kAnchorMiddle);
    initBarLayer();
    setShadow(shadow);
    // Comes before the hero and the badge, because those are placed by the card size that the
    // background sets.
    setBg(bg);
    setHero(hero);
    setCharactor(charactor);
    return true;
}

void BattleCard::initBarLayer() {
    m_barLayer->setPosition(0, -16);
    m_syncBar = addBar("battleField/tongbulv_hui.png", "battleField/tongbulv_lan.png", 0);
    m_hpBar = addBar("battleField/xuetiao_hong.png", "battleField/xuetiao_lv.png", 6);
    m_hpBar->setPercentage(100);
}

ProgressTimer* BattleCard::addBar(const char* background, const char* fill, float y) {
    ProgressTimer* bar = ProgressTimer::create(engine::RZEngine::getSprite(fill));
    if (Sprite* track = engine::RZEngine::getSprite(background)) {
        track->setPosition(track->getContentSize().center() + Vec2(0, y));
        m_barLayer->addChild(track);
        bar->setPosition(track->getPosition());
    }
    m_barLayer->addChild(bar);
    return bar;
}

void BattleCard::setShadow(Sprite* sprite) {
    replaceSprite(m_shadow, sprite, m_shadowHolder);
    fixShadowPosition();
}

void BattleCard::setBg(Sprite* sprite) {
    replaceSprite(m_bg, sprite, m_bgHolder);
    if (!sprite) return;
    sprite->setPosition(sprite->getContentSize().center());
    resetLayers(sprite->getContentSize());
}

void BattleCard::setHero(Sprite* sprite) {
    replaceSprite(m_hero, sprite, m_heroHolder);
    if (sprite) sprite->setPosition(m_cardNode->getContentSize().center());
}

void BattleCard::setCharactor(Sprite* sprite) {
    replaceSprite(m_charactor, sprite, m_charactorHolder);
    if (sprite) sprite->setPosition(m_cardNode->getContentSize().width - kBadgeInset, kBadgeInset);
}

void BattleCard::setStatus(BattleCardStatus status) {
    m_status = status;
    m_statusFrames = 0;
    m_walkRotation = 0;
    resetLayers(m_cardNode->getContentSize());
}

void BattleCard::resetLayers(const Size& size) {
    for (Node* node : {m_rootNode, m_shadowNode, m_bgNode, m_heroNode}) node->setRotation3D({});
    m_heroHolder->setScale(1);

    m_cardNode->setContentSize(size);
    // The nodes sit at the middle of the bottom edge and their holders carry the content, so
    // turning and scaling pivot at the foot of the card.
    m_bgNode->setPosition(size.width / 2, 0);
    m_heroNode->setPosition(size.width / 2, 0);
    place(m_bgHolder, size, {0, size.height / 2});
    place(m_heroHolder, size, {0, 0});
    place(m_charactorHolder, size, {0, size.height / 2});
    fixShadowPosition();

    const float maxWidth = getCardSize().width;
    // Wide cards shrink, narrow ones are not enlarged. If getCardSize allowed a width of 160, a
    // card of 200 by 250 would get 0.8 and take up 160 by 200.
    const float fit = size.width > maxWidth ? maxWidth / size.width : 1;
    m_cardNode->setScale(fit);
    setContentSize(size * fit);
    m_rootNode->setPosition(getContentSize().center());
}

Vec2 BattleCard::getShadowRestPosition() const {
    const float shadowHeight = m_shadow ? m_shadow->getContentSize().height : 0;
    // For a card of 160 by 220 and a shadow 200 high: (80, 110) - (0, 100) - (10, 10) = (70, 0).
    // The holder lifts the shadow by half its height again, so its centre ends 10 left of and 10
    // below the card's.
    return m_cardNode->getContentSize().center() - Vec2(0, shadowHeight / 2) + shadowNormalOffset();
}

void BattleCard::fixShadowPosition() {
    if (!m_shadow) return;
    const Size size = m_shadow->getContentSize();
    m_shadowNode->setPosition(getShadowRestPosition());
    place(m_shadowHolder, size, {0, size.height / 2});
    m_shadow->setPosition(size.center());
}

void BattleCard::set3DWalkRotation(float degrees) {
    // At 30 degrees the background turns by 30, the shadow by -30 and the hero by -10, and the
    // hero slides 1.5 to the right.
    m_walkRotation = degrees;
    m_shadowNode->setRotation3D({0, -degrees, 0});
    m_bgNode->setRotation3D({kWalkTilt, degrees, 0});
    m_heroNode->setRotation3D({kWalkTilt, degrees / -3, 0});
    m_heroNode->setPosition(m_cardNode->getContentSize().width / 2 + degrees * kWalkSlidePerDegree, 0);
}

void BattleCard::setCardScale(float scale) {
    m_cardScale = scale;
    m_bgNode->setScale(scale);
    m_heroNode->setScale(scale);
    // Above 1 the card seems to rise: at 1.2 the lift is 0.2, so the shadow stays at scale 1 and
    // moves 20 left and 20 down. Below 1 there is no lift and the shadow shrinks along.
    const float lift = std::max(scale - 1, 0.0f);
    m_shadowNode->setScale(scale - lift);
    m_shadowNode->setPosition(getShadowRestPosition() - Vec2(lift, lift) * kShadowShiftPerLift);
}

void BattleCard::update(float dt) {
    const int ticks = std::max(1, static_cast<int>(dt / kTickSeconds));
    m_frameCount += ticks;
    // Speed 1 advances the animations on multiples of 3 ticks, speed 2 on multiples of 2, other
    // speeds on each update.
    const int ticksPerFrame = m_aniFrameSpeed == 1 ? 3 : m_aniFrameSpeed == 2 ? 2 : 1;
    if (m_frameCount % ticksPerFrame == 0) updateAniNode(dt);

    if (m_status == kCardIdle) breathe(ticks);
    if (m_status == kCardHurt) jitter(ticks);
}

void BattleCard::breathe(int ticks) {
    m_statusFrames += ticks;
    if (m_statusFrames > kBreathTicks) m_statusFrames = 0;
    // Rises and falls as a triangle: 0 at tick 0, 20 at tick 20, 0 again at 40, so the hero swells
    // to 1.16 at most.
    const int swell = std::min(m_statusFrames, kBreathTicks - m_statusFrames);
    m_heroHolder->setScale(1 + kBreathPerTick * static_cast<float>(swell));
}

void BattleCard::jitter(int ticks) {
    m_statusFrames += ticks;
    if (m_statusFrames > kJitterTicks) m_statusFrames = 0;
    if (m_statusFrames % 2 != 0) return;
    m_heroHolder->setPosition(Vec2(engine::RZEngine::getRandomNumIn(-kJitterReach, kJitterReach), 0));
}

void BattleCard::updateAniNode(float dt) {
    for (const Node* parent : {m_aniNode, m_haloNode}) {
        for (Node* child : parent->getChildren()) {
            if (auto* animation = dynamic_cast<RZFrameAni*>(child)) animation->update(dt);
        }
    }
}

void BattleCard::addAniNode(Node* node) {
    m_aniNode->addChild(node);
    refreshHeroVisibility();
}

void BattleCard::removeAniNode(int tag) {
    removeAniNode(m_aniNode->getChildByTag(tag));
}

void BattleCard::removeAniNode(Node* node) {
    m_aniNode->removeChild(node);
    refreshHeroVisibility();
}

void BattleCard::refreshHeroVisibility() {
    const RefVector<Node>& animations = m_aniNode->getChildren();
    // Judged anew from the animations still attached, so when two of them stand in for the hero,
    // removing one doesn't bring the hero back too early.
    if (m_hero) m_hero->setVisible(std::none_of(animations.begin(), animations.end(), standsInForHero));
}

void BattleCard::addHaloNode(Node* node) {
    removeHaloNode();
    m_haloNode->addChild(node);
}

void BattleCard::setMaxHp(int maxHp) {
    if (maxHp == m_maxHp) return;
    m_maxHp = maxHp;
    refreshHpBar();
}

void BattleCard::setCurHp(int curHp) {
    if (curHp == m_curHp) return;
    m_curHp = curHp;
    refreshHpBar();
}

void BattleCard::refreshHpBar() {
    // The wider type matters: 30000000 * 100 overflows 32 bits. The lower bound below keeps a
    // sliver of 1 percent in the bar, even at 0 hit points or with a maximum of 0.
    const int64_t percent = m_maxHp > 0 ? int64_t{m_curHp} * 100 / m_maxHp : 0;
    m_hpBar->setPercentage(static_cast<float>(std::max<int64_t>(percent, 1)));
}

void BattleCard::setCurSync(int sync) {
    m_curSync = sync;
    m_syncBar->setPercentage(static_cast<float>(m_curSync));
}
