// How fighters come on: the player's hand of cards, an enemy wave, a hero from the bench; and the march between waves.
#include "battle/BattleControl.h"

#include "battle/simulation/BattleLayout.h"
#include "battle/view/BattleCard.h"
#include "battle/view/BattleLayer.h"
#include "framework/scene/Placement.h"

using namespace stage;

namespace {

// Played as the herald of each fighter from the bench, ahead of the join of its card.
constexpr uint32_t kBenchEntryAniId = 49001114;

constexpr Vec2 kFanStep = {20, 10};
constexpr float kFanAngleStep = 20;
// One step of the fan takes 5 ticks in x (20 / 4), in y (10 / 2) and in the turn (20 / 4), so a
// card's slide and turn end at about the same time. Change these four values together.
constexpr Vec2 kFanSpeed = {4, 2};
constexpr float kFanTurnSpeed = 4;
constexpr float kDealTicks = 20;
constexpr float kHoverHeight = 200;
constexpr float kFrontRowScale = 1.2f;
constexpr float kDropScale = 2;

constexpr float kEnemyEntryTicks = 10;

constexpr float kWalkAngle = 36;
constexpr float kWalkSpeed = 3;
constexpr float kScrollSpeed = 3;

Vec2 truncated(Vec2 point) {
    return {std::trunc(point.x), std::trunc(point.y)};
}

// The first card of a fan of so many, around the centre of the screen.
Vec2 getFanStart(size_t count) {
    // Needs a count of at least 1, as the subtraction is unsigned; the callers loop over the
    // cards, so it holds. Three cards start at the centre minus (20, 10), four at the centre minus
    // (30, 15).
    return truncated(getDesignSize().center() - kFanStep * static_cast<float>(count - 1) / 2);
}

float getFanAngle(size_t index, size_t count) {
    // The angles lie evenly around 0: three cards get -20, 0 and 20, four get -30, -10, 10 and 30.
    return kFanAngleStep * (static_cast<float>(index) - static_cast<float>(count - 1) / 2);
}

}  // namespace

// The parallel nodes of the player's entry, in playing order; each card adds its part to them.
struct BattleControl::EntryPhases {
    // The pointers are borrowed: the tree under the root script owns the nodes.
    RZScript* appear;
    RZScript* rise;
    RZScript* grip;
    RZScript* fanOut;
    RZScript* fanIn;
    RZScript* release;
    RZScript* growFrontRow;
    RZScript* deal;
    RZScript* drop;
};

// The team comes on as a hand of cards: it rises, fans out, closes again and is dealt to its places.
void BattleControl::buildPlayerAppearScripts() {
    const auto& heroes = m_field->getPlayerTeam()->getFightMembers();
    // Each call appends to the root at once, so the order of the calls below is the order of play,
    // although the nodes are filled only later.
    const auto nextPhase = [this] { return m_rootScript->addSubScript(parallel()); };
    const auto pause = [this](float seconds) { m_rootScript->addSubScript(buildStayScript(seconds)); };

    EntryPhases phases;
    phases.appear = nextPhase();
    phases.rise = nextPhase();
    phases.grip = nextPhase();
    phases.fanOut = nextPhase();
    pause(1.0f / 6);
    phases.fanIn = nextPhase();
    phases.release = nextPhase();
    phases.growFrontRow = nextPhase();
    phases.deal = nextPhase();
    pause(1.0f / 3);
    phases.drop = nextPhase();
    m_rootScript->addSubScript(parallel(buildShakeSceneScript(-10, -10, 10, 10, 30), buildMusicPlay(kSoundLanding)));
    pause(1.0f / 12);

    for (size_t i = 0; i < heroes.size(); ++i) {
        // Clears the mark that buildNewFighterEntries looks for, or the hero would come on a
        // second time as if from the bench.
        heroes[i]->setNewFighter(false);
        addFanEntry(phases, *heroes[i], i, heroes.size());
        addDealEntry(phases, *heroes[i]);
    }
}

// Each card adds its own nodes to the shared phases, so all cards go through a phase side by side
// and none runs ahead.
void BattleControl::addFanEntry(const EntryPhases& phases, const BattleHero& hero, size_t index, size_t count) {
    const FighterAddress fighter = getHeroLayout(&hero);
    const Vec2 centre = getDesignSize().center();
    const Vec2 bottom = {centre.x, 0};
    const float angle = getFanAngle(index, count);
    // The position moves with the anchor, so that the card stays where it is.
    const auto holdAt = [&](Vec2 anchor, Vec2 point) {
        return parallel(buildModifyAnchorScript(fighter, anchor), buildHeroMoveScript(fighter, point, point, {0, 10}));
    };

    phases.appear->addSubScript(buildHeroJoinScript(kSidePlayer, 0, static_cast<int>(hero.getItemId()), bottom));
    // The way divided by the ticks gives the speed: with the centre at height 320 the card rises
    // 16 a tick for 20 ticks.
    phases.rise->addSubScript(buildHeroMoveScript(fighter, bottom, centre, {0, centre.y / kDealTicks}));
    // The anchor goes to the middle of the lower edge, and the point goes down by half the card's
    // height to make up for it. The fan then turns about the lower edge, as in a hand.
    phases.grip->addSubScript(holdAt({0.5f, 0}, centre - Vec2(0, hero.getSprite()->getContentSize().height / 2)));
    // All cards start at the angle of the first one. With three cards the first stays at -20, the
    // second turns to 0 and the last to 20.
    phases.fanOut->addSubScript(parallel(buildHeroRotationScript(fighter, getFanAngle(0, count), angle, kFanTurnSpeed),
                                         buildFanSlide(fighter, index, count)));
    // The speed is the whole angle, so the fan closes in a single tick: from 20 to 0 at 20 a tick.
    phases.fanIn->addSubScript(buildHeroRotationScript(fighter, angle, 0, std::trunc(std::abs(angle))));
    // Puts the anchor back and sets every card on the centre, which also undoes the slide of the
    // fan. The deal starts from this point.
    phases.release->addSubScript(holdAt(kAnchorMiddle, centre));
}

// The fan is an arch: the cards of its right half climb to the centre and then slide down again.
Script BattleControl::buildFanSlide(const FighterAddress& fighter, size_t index, size_t count) {
    const Vec2 centre = getDesignSize().center();
    const Vec2 start = getFanStart(count);
    const Vec2 end = start + kFanStep * static_cast<float>(index);
    // Heights grow upwards, so an end at or below the centre belongs to the left half or the
    // middle, and one straight move is enough.
    if (end.y <= centre.y) return sequence(buildHeroMoveScript(fighter, start, end, kFanSpeed));

    // The end is mirrored at the height of the centre. With the centre at (480, 320) and three
    // cards, the last one would end at (500, 330); it goes through the centre to (500, 310), level
    // with the first.
    return sequence(buildHeroMoveScript(fighter, start, centre, kFanSpeed),
                    buildHeroMoveScript(fighter, centre, {end.x, 2 * centre.y - end.y}, kFanSpeed));
}

void BattleControl::addDealEntry(const EntryPhases& phases, const BattleHero& hero) {
    const FighterAddress fighter = getHeroLayout(&hero);
    const Vec2 centre = getDesignSize().center();
    const Vec2 home = getCoordinate(fighter);
    const Vec2 hover = home + Vec2(0, kHoverHeight);
    const bool inFront = BattleLayout::isFrontRow(hero.getBelongLayout(), hero.getLayoutPos());

    if (inFront) phases.growFrontRow->addSubScript(buildHeroScaleScript(fighter, kFrontRowScale, kFrontRowScale, 0));
    // The speed follows from the distance, so near and far cards reach their hover points together
    // after 20 ticks.
    phases.deal->addSubScript(buildHeroMoveScript(fighter, centre, hover, (hover - centre) / kDealTicks));

    // Starts from the scale that growFrontRow left, or the card would jump in size. From 1 it
    // takes 10 ticks up to 2 and 20 down to 1, while the fall takes 20, so the card is still
    // shrinking after it lands.
    Script swell = sequence(buildHeroScaleScript(fighter, inFront ? kFrontRowScale : 1, kDropScale, 0.1f),
                            buildHeroScaleScript(fighter, kDropScale, 1, 0.05f));
    phases.drop->addSubScript(
        parallel(std::move(swell), buildHeroMoveScript(fighter, hover, home, (home - hover) / kDealTicks)));
    // This phase is parallel, so the card turns idle as the fall begins and not when it ends.
    phases.drop->addSubScript(buildSetCardStatusScript(fighter, BattleCard::kCardIdle));
}

// A wave comes down from the top as one stack and then spreads to its places.
void BattleControl::buildEnemyAppearScripts() {
    const BattleTeam* team = m_field->getEnemyTeam(m_field->getCurWave());
    if (!team) return;

    RZScript* appear = m_rootScript->addSubScript(parallel());
    RZScript* descend = m_rootScript->addSubScript(parallel());
    RZScript* spread = m_rootScript->addSubScript(parallel());

    const Size screen = getDesignSize();
    const Vec2 start = {screen.width / 2, screen.height - 100};
    // Counts on a wave with at least one fighter, since 0 - 1 would wrap around.
    const uint32_t lastPos = team->getFightMemberCount() - 1;
    // The stack stops in the middle of the screen, at the height of the team's last place.
    const Vec2 gather = {start.x, BattleLayout::getEnemyCoordinate(team->getLayoutType(), lastPos).y};

    for (BattleHero* hero : team->getFightMembers()) {
        hero->setNewFighter(false);
        const FighterAddress fighter = getHeroLayout(hero);
        const Vec2 home = getCoordinate(fighter);
        appear->addSubScript(buildHeroJoinScript(kSideEnemy, fighter.wave, static_cast<int>(hero->getItemId()), start));
        // Both moves take 10 ticks whatever the distance, so the stack stays together and all
        // cards arrive at once.
        descend->addSubScript(buildHeroMoveScript(fighter, start, gather, (gather - start) / kEnemyEntryTicks));
        spread->addSubScript(buildHeroMoveScript(fighter, gather, home, (home - gather) / kEnemyEntryTicks));
        spread->addSubScript(buildSetCardStatusScript(fighter, BattleCard::kCardIdle));
    }
}

void BattleControl::buildSwapHeroScripts() {
    for (BattleTeam* team : m_field->getCurrentTeams()) {
        // The list is cleared only after the loop that walks it. Left uncleared, it would swap the
        // same dead again at the next call.
        for (const BattleHero* dead : team->getDeadPos()) team->swapWaitToFight(dead);
        team->clearDeadPos();
    }
    // Comes after the swaps of both teams, because the newcomers are found by their mark. With no
    // newcomer the script is null and nothing is appended.
    m_rootScript->addSubScript(buildNewFighterEntries());
}

Script BattleControl::buildNewFighterEntries() {
    Script entries;
    for (const BattleTeam* team : m_field->getCurrentTeams()) {
        for (BattleHero* hero : team->getFightMembers()) {
            if (!hero->isNewFighter()) continue;
            hero->setNewFighter(false);
            // The node is made for the first newcomer only, so that an empty result stays null.
            if (!entries) entries = parallel();
            _buildSwapHeroScripts(entries.get(), hero->isEnemy() ? kSideEnemy : kSidePlayer, hero);
        }
    }
    return entries;
}

void BattleControl::_buildSwapHeroScripts(RZScript* parent, BattleSide side, BattleHero* hero) {
    const FighterAddress fighter = getHeroLayout(hero);
    const Vec2 home = getCoordinate(fighter);
    // The herald animation plays where the card is, before the card shows.
    hero->getSprite()->setPosition(home);

    Script join = buildHeroJoinScript(side, fighter.wave, static_cast<int>(hero->getItemId()), home);
    // The steps of one hero follow each other, while several heroes enter side by side under the
    // parent. The status and the lasting effects come after the join that brings the card on.
    parent->addSubScript(sequence(buildSubAnimationScript(kBenchEntryAniId, fighter, fighter, 0),
                                  parallel(std::move(join), buildMusicPlay(kSoundBenchEntry)),
                                  buildSetCardStatusScript(fighter, BattleCard::kCardIdle),
                                  buildNewHeroKeepEffectScript(hero)));
}

// The team walks on the spot while the ground scrolls by half a screen.
void BattleControl::buildMoveForwardScripts() {
    const FighterList heroes = m_field->getPlayerTeam()->getLivingFighters();
    const auto setStatusOfAll = [&](BattleCard::BattleCardStatus status) {
        for (const BattleHero* hero : heroes) {
            // These nodes go straight under the root, so the whole team changes status before the
            // march starts and again after it ends.
            m_rootScript->addSubScript(buildSetCardStatusScript(getHeroLayout(hero), status));
        }
    };

    const float distance = getDesignSize().height / 2;
    // A cycle swings 0, 36, -36, 0, which is 144 in all, or 48 ticks at 3 a tick.
    const float ticksPerCycle = 4 * kWalkAngle / kWalkSpeed;
    // Only whole cycles count, so the cards end upright. On a screen 960 high the ground scrolls
    // for 160 ticks, which gives 3 cycles, and the walk ends 16 ticks before the scroll.
    const auto cycles = static_cast<int>(distance / kScrollSpeed / ticksPerCycle);
    const Vec2 ground = m_battleLayer->getScenePos();

    setStatusOfAll(BattleCard::kCardMoving);
    RZScript* march = m_rootScript->addSubScript(parallel());
    march->addSubScript(buildMoveSceneScript(ground, ground - Vec2(0, distance), {0, kScrollSpeed}));
    for (const BattleHero* hero : heroes) {
        // Only the first fighter carries the sound, or it would play once per fighter at every
        // stride.
        march->addSubScript(buildWalkCycles(getHeroLayout(hero), cycles, hero == heroes.front()));
    }
    setStatusOfAll(BattleCard::kCardIdle);
}

Script BattleControl::buildWalkCycles(const FighterAddress& fighter, int cycles, bool withSound) {
    const auto stride = [&](float from, float to) {
        return parallel(buildHeroWalkScript(fighter, from, to, kWalkSpeed),
                        withSound ? buildMusicPlay(kSoundMarch) : nullptr);
    };

    Script loop = makeNode(RZScript::kScriptWhile);
    // For the loop node the steps are the number of rounds through its children.
    loop->setMaxStep(cycles);
    // The last leg only brings the card back to 0, so a cycle has two footfalls and the next one
    // starts where this one ended.
    return withChildren(std::move(loop), stride(0, kWalkAngle), stride(kWalkAngle, -kWalkAngle),
                        buildHeroWalkScript(fighter, -kWalkAngle, 0, kWalkSpeed));
}
