// The cards of the result screen: one that flips over, or a grid that flies in.
#include <optional>
#include <utility>

#include "config/equip/EquRes.h"
#include "stage/action/Animate.h"
#include "stage/action/Callback.h"
#include "stage/action/Eases.h"
#include "stage/action/Tweens.h"
#include "ui/altar/SummonSuccessLayer.h"
#include "ui/common/effect/Loops.h"
#include "ui/common/hero/HeroLookup.h"
#include "ui/common/hero/HeroSimpleCar.h"
#include "ui/common/layout/Builders.h"
#include "ui/equipment/EquipParts.h"

using namespace stage;
using kit::Place;

namespace {

constexpr const char* kHeadFrame = "UICommonFile/yingxiongjiemian_touxiangdikuang.png";
constexpr const char* kDealTimer = "showItem";
constexpr Color4 kOutline{0, 0, 0, 180};
// Marks a burst that is still playing, so that didResume can tell which cards have yet to get
// their lasting effects.
constexpr int kTagBurst = 1;

constexpr float kFlipSeconds = 0.5f;
// Both the length of a flight and the interval between take-offs, so a card lands about when the
// next one starts.
constexpr float kFlightSeconds = 0.2f;
constexpr float kFrameSeconds = 0.06f;
constexpr size_t kCardsInFirstRow = 5;
constexpr Vec2 kGridStep{130, 230};
constexpr Vec2 kFlyStart{0, 0};

struct Prize {
    const char* frame = kHeadFrame;
    std::string picture;
    std::string name;
    bool isFragment = false;
    bool isPurpleHero = false;
};

// Gives nothing when the key isn't configured or the kind is unknown. The callers then leave the
// prize out instead of showing an empty frame.
std::optional<Prize> lookUpPrize(uint32_t key, uint32_t kind) {
    if (kind == kSummonedHero) {
        if (const auto [hero, res] = kit::lookUpHero(key); res) {
            return Prize{.picture = res->getIconName(hero->getQuality()),
                         .name = res->getName(),
                         .isPurpleHero = hero->getQuality() == kQualityPurple};
        }
    } else if (kind == kSummonedEquipment) {
        if (const EquRes* res = equip::lookUpPiece(key).res) {
            // A fragment's kind carries its quality as an offset: kSummonedFragment + 2 is a
            // fragment of quality 2 and gets the icon for it. The upper bound keeps the offset
            // within the qualities up to purple.
            return Prize{.frame = equip::kPieceFrame, .picture = res->getImageName(), .name = res->getName()};
        }
    } else if (kind >= kSummonedFragment && kind <= kSummonedFragment + kQualityPurple) {
        if (const HeroRes* res = ResPool::getHeroPool()->getRes(key)) {
            // isPurpleHero stays false even for a purple fragment, so fragments get no burst in
            // the grid.
            return Prize{.picture = res->getIconName(kind - kSummonedFragment),
                         .name = res->getName() + "碎片",
                         .isFragment = true};
        }
    }
    log("no data");
    return std::nullopt;
}

Node* addSmallCard(Node* parent, const Prize& prize, const Place& place) {
    Node* frame = kit::addPicture(parent, prize.frame, place);
    Node* art = kit::addArt(frame, prize.picture);
    if (prize.isFragment) kit::addPicture(art, "UICommonFile/suipiankuang.png");
    return frame;
}

// Cuts the sprite's picture into equal frames, shows the first and gives the animation of them all.
Action* cutIntoFrames(Sprite* sprite, int columns, int rows) {
    // Read before the first frame is set, because from then on the sprite has the size of one
    // cell.
    const Size whole = sprite->getContentSize();
    const Size cell{whole.width / static_cast<float>(columns), whole.height / static_cast<float>(rows)};
    RefVector<SpriteFrame> frames;
    for (int i = 0; i < columns * rows; ++i) {
        // Frames run along a row and then on to the next. With 6 columns and 1 row, frame 4 starts
        // four cell widths in; with 1 column and 16 rows, frame 5 starts five cell heights down
        // the picture's y axis.
        const Vec2 corner{cell.width * static_cast<float>(i % columns), cell.height * static_cast<float>(i / columns)};
        frames.push_back(SpriteFrame::createWithTexture(sprite->getTexture(), {corner, cell}));
    }
    sprite->setSpriteFrame(frames.front());
    return Animate::create(frames, kFrameSeconds);
}

void addFlash(Node* card, const Vec2& scale, int zOrder) {
    Sprite* flash = kit::addPicture(card, "SimpleEff/e39600001.png", Place().z(zOrder));
    flash->setScale(scale.x, scale.y);
    // Sixteen frames of 0.06 seconds make one round of 0.96 seconds, repeated without end.
    kit::runLoop(flash, cutIntoFrames(flash, 1, 16));
}

void addSpinningRays(Node* card, const char* picture, float scale, float secondsPerTurn) {
    Sprite* rays = kit::addPicture(card, picture, Place().z(-1));
    rays->setScale(scale);
    kit::runLoop(rays, RotateBy::create(secondsPerTurn, 360));
}

// Ends at scale 1 from whatever scale the node has, so the caller sets the small starting scale
// first.
Action* bounceToFullSize(float seconds) {
    return EaseBounceOut::create(ScaleTo::create(seconds, 1));
}

void putStraight(Node* card) {
    card->setScale(1);
    card->setRotation3D({});
}

}  // namespace

void SummonSuccessLayer::revealOne() {
    // Without a result or a known prize m_singleCard stays null and only the backdrop and its
    // controls are seen. didResume tests for that.
    if (m_results.empty()) return;
    const auto [key, kind] = *m_results.begin();
    const std::optional<Prize> prize = lookUpPrize(key, kind);
    if (!prize) return;

    const Place place = Place().moved(0, 100);
    const bool isHero = kind == kSummonedHero;
    // For a hero this is only the backing that turns, with the hero's card added inside it below.
    // Other prizes are the small card itself.
    m_singleCard = isHero ? kit::addPicture(m_backdrop, "UIAltar/zhaomuchenggongjiemian_kapaifaguang.png", place)
                          : addSmallCard(m_backdrop, *prize, place);
    Label* name = kit::addLabel(m_backdrop, prize->name, 26);
    name->enableOutline(kOutline, 3);
    // Measured while the card still has its full size. After the setScale calls below, the
    // bounding box would be that of the shrunken card and the name would end up underneath the
    // grown one.
    name->setPositionY(m_singleCard->getBoundingBox().getMinY() - name->getContentSize().height);

    // Other prizes only bounce up. They get their rays at once and leave m_flippingHero null, so
    // nothing waits for them.
    if (!isHero) {
        m_singleCard->setScale(0.5f);
        m_singleCard->runAction(bounceToFullSize(0.7f));
        return oneCardEffect(m_singleCard, nullptr);
    }
    HeroSimpleCar* hero = kit::add(m_singleCard, HeroSimpleCar::create(key, true, true, true), Place().z(1));
    hero->setButtonEnable(false);
    m_flippingHero = hero;
    m_singleCard->setScale(0.2f);
    // 720 degrees are two whole turns about the vertical axis, so the card ends facing the player.
    Action* flip = Spawn::create(bounceToFullSize(kFlipSeconds), RotateBy::create(kFlipSeconds, Vec3{0, 720, 0}));
    m_singleCard->runAction(Sequence::create(flip, Callback::create([this] { finishFlip(); })));
}

// Reached from the end of the flip or, when the screen was covered meanwhile, from didResume.
// Clearing m_flippingHero records that the flip is done, so a later resume doesn't finish it
// again.
void SummonSuccessLayer::finishFlip() {
    GuideShowCallBack();
    oneCardEffect(m_singleCard, std::exchange(m_flippingHero, nullptr));
}

void SummonSuccessLayer::oneCardEffect(Node* card, Node* heroCard) {
    if (heroCard) addFlash(heroCard, {2, 2.55f}, 3);
    // Without a hero card the rays are a little smaller, to suit the small card.
    addSpinningRays(card, "SimpleEff/41400001.png", heroCard ? 3.5f : 3, 1.5f);
}

void SummonSuccessLayer::createItem(Node* backdrop) {
    const Size size = backdrop->getContentSize();
    // Two steps left of the middle, which centres a row of five: on a backdrop 640 wide the cards
    // stand at 60, 190, 320, 450 and 580.
    const Vec2 first{size.width / 2 - 2 * kGridStep.x, size.height - 180};
    Vec2 home = first;
    for (const auto& [key, kind] : m_results) {
        const std::optional<Prize> prize = lookUpPrize(key, kind);
        // home moves on only after a card was added, so a skipped prize leaves no gap in the grid.
        if (!prize) continue;
        Node* card = addSmallCard(backdrop, *prize, Place(home).z(1));
        card->setVisible(false);
        // The name hangs on the backdrop and not on the card, so it neither spins nor grows with
        // the flight.
        Label* name = kit::addLabel(backdrop, prize->name, 20, home - Vec2(0, 100));
        name->enableOutline(kOutline, 1);
        name->setAdditionalKerning(-1);
        name->setVisible(false);
        m_grid.push_back({card, name, home, prize->isPurpleHero});
        // The fifth card sends home back to the left edge, one row down. Only that one size starts
        // a new row, so the sixth and later cards all go into the second.
        home = m_grid.size() == kCardsInFirstRow ? first - Vec2(0, kGridStep.y) : home + Vec2(kGridStep.x, 0);
    }
    dealCards();
}

void SummonSuccessLayer::dealCards() {
    // showItem reads its card without a check and stops the timer only when the index meets the
    // grid's size, so the timer must not start with an empty or fully dealt grid.
    if (m_showIndex < m_grid.size()) schedule(kDealTimer, kFlightSeconds, [this](float) { showItem(); });
}

void SummonSuccessLayer::showItem() {
    // Counts take-offs, not landings. The callback keeps this card's own index, as m_showIndex may
    // have moved on by the time it lands.
    const size_t index = m_showIndex++;
    if (m_showIndex == m_grid.size()) unschedule(kDealTimer);
    Node* card = m_grid[index].sprite;
    card->setVisible(true);
    card->setPosition(kFlyStart);
    card->setScale(0.2f);
    Action* flight = Spawn::create(bounceToFullSize(kFlightSeconds), RotateBy::create(kFlightSeconds, 720),
                                   MoveTo::create(kFlightSeconds, m_grid[index].home));
    card->runAction(Sequence::create(flight, Callback::create([this, index] { showLabel(index); })));
}

void SummonSuccessLayer::showLabel(size_t index) {
    // Cards fly equally long and so land in the order in which they left. That lets one number
    // tell the landed cards from those still in the air.
    ++m_labelIndex;
    const GridCard& card = m_grid[index];
    card.nameLabel->setVisible(true);
    if (!card.isPurpleHero) return;
    Sprite* burst = kit::addPicture(card.sprite, "SimpleEff/e39500001.png");
    burst->setTag(kTagBurst);
    burst->setScale(1.5f);
    // Plays once, six frames in 0.36 seconds, and then makes way for the lasting effects.
    burst->runAction(
        Sequence::create(cutIntoFrames(burst, 6, 1), Callback::create([this, index] { clearTheEffect(index); })));
}

void SummonSuccessLayer::clearTheEffect(size_t index) {
    Node* card = m_grid[index].sprite;
    // Found by tag, so that the burst's own callback and didResume can both end it. Once it is
    // gone, a later resume doesn't add the effects again.
    card->removeChildByTag(kTagBurst);
    addFlash(card, {1.43f, 1.43f}, 0);
    addSpinningRays(card, "SimpleEff/e39700001.png", 3.8f, 1);
}

// Being covered has stopped the cards wherever they were.
void SummonSuccessLayer::didResume() {
    if (m_singleCard) putStraight(m_singleCard);
    if (m_flippingHero) finishFlip();
    // Only cards that have taken off are put in place; the others stay hidden until they are
    // dealt.
    for (size_t index = 0; index < m_showIndex; ++index) {
        Node* card = m_grid[index].sprite;
        putStraight(card);
        card->setPosition(m_grid[index].home);
        // showLabel raises m_labelIndex as the loop goes. With four cards off and two landed,
        // cards 2 and 3 are labelled here, and cards 0 and 1 keep what they have.
        if (index >= m_labelIndex) showLabel(index);
        // Also catches the burst that showLabel has just added, so a purple hero goes straight to
        // its lasting effects.
        if (card->getChildByTag(kTagBurst)) clearTheEffect(index);
    }
    // Dealing goes on with the first card that hasn't taken off.
    dealCards();
}
