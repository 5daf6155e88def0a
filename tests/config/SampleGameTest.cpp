// Checks the shipped tables for what the tutorial, the screens and the battle take for granted.
#include <set>

#include "config/device/DeviceInit.h"
#include "config/drop/ConsumeRes.h"
#include "config/drop/DropConsumeRes.h"
#include "config/drop/DropEquRes.h"
#include "config/drop/DropHeroRes.h"
#include "config/drop/DropListRes.h"
#include "config/drop/GifBagRes.h"
#include "config/equip/EquRes.h"
#include "config/equip/EquResCfg.h"
#include "config/hero/HeroEvolvePool.h"
#include "config/hero/HeroRes.h"
#include "config/hero/HeroResCfg.h"
#include "config/media/SoundRes.h"
#include "config/mission/MissionRes.h"
#include "config/player/PlayerLevelRes.h"
#include "config/player/UnlockFunctionRes.h"
#include "config/pool/ResIdCfgPool.h"
#include "config/shop/MallRes.h"
#include "config/shop/VIPRes.h"
#include "config/skill/KeepEffectRes.h"
#include "config/skill/SkillEffectRes.h"
#include "config/skill/SkillRes.h"
#include "config/story/MonsterRes.h"
#include "config/story/SectionRes.h"
#include "config/story/StoryRes.h"
#include "config/story/StoryResCfg.h"
#include "config/story/TroopRes.h"
#include "config/welfare/RotaryTableRes.h"
#include "config/welfare/SignRes.h"
#include "tests/config/ConfigFixture.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

namespace {

// The opening test proves that this is the first section of the first normal story. The check of
// the battle's coins relies on that.
constexpr uint32_t kFirstSection = 29001001;
// The weight at which certainDrops counts a monster's first drop entry as guaranteed. The
// comparison is for equality, so an entry of weight 9999 is left out.
constexpr uint32_t kCertain = 10000;
// The order matters: the copies dropped in the first battle are compared with this list element by
// element.
const IdList kStartingHeroes{13001000, 13002000, 13003000};

// Loads the built package before each test and offers short ways into its tables. The helpers
// dereference what the pools return without a null check, so they may be called only after init
// has succeeded and with ids that exist in the tables.
class SampleGame : public ConfigFixture {
protected:
    void SetUp() override {
        DeviceInit::init();
        // A fatal failure in SetUp keeps the test body from running, so without a built package
        // the tests stop here with the hint instead of dereferencing null pools.
        ASSERT_TRUE(ResPool::init()) << "build the package first";
    }

    static const StoryResCfg& campaign() { return *ResPool::getStoryResCfg(); }
    static const SectionRes& section(uint32_t id) { return *ResPool::getSectionResPool()->getRes(id); }
    static ResItemType typeOf(uint32_t id) { return ResPool::getResIdCfgPool()->getResType(id); }

    // The drop lists of a section's monsters that always yield their first entry.
    static std::vector<IdList> certainDrops(uint32_t sectionId) {
        // The walk goes from the section to its troops and from each troop to its monsters. The
        // result holds one list per matching monster in that order, and a monster that stands in
        // two troops appears twice. Callers depend on this when they read drops[0] and drops[1] as
        // particular rewards.
        std::vector<IdList> lists;
        for (const uint32_t troopId : section(sectionId).getTroopId()) {
            for (const uint32_t id : ResPool::getTroopResPool()->getRes(troopId)->getMonsterList()) {
                const MonsterRes& monster = *ResPool::getMonsterResPool()->getRes(id);
                // The first weight decides, but the whole drop list is kept, because the
                // first-battle test also reads the entries after the first.
                if (entryAt(monster.getPerItemWeightList(), 0) == kCertain) lists.push_back(monster.getDropItemList());
            }
        }
        return lists;
    }
};

// Both the result and the log are checked, so a complaint that is merely logged fails the test
// too.
TEST_F(SampleGame, ValidatesWithoutAComplaint) {
    EXPECT_EQ(ResPool::checkRes(), 0);
    EXPECT_THAT(m_log.text(), Not(HasSubstr("ERROR")));
}

// The lent heroes are the monster list of the guide troop, and the waves are the troops of the
// guide section, hence the two sizes of 5 and 3.
TEST_F(SampleGame, OpensWithFiveLentHeroesAndThreeWaves) {
    EXPECT_EQ(ResPool::getTroopResPool()->getRes(campaign().getGuideHeroTroopId())->getMonsterList().size(), 5u);
    EXPECT_EQ(section(campaign().getGuideAniSectionId()).getTroopId().size(), 3u);
    EXPECT_GT(ResPool::getStoryResPool()->getRes(campaign().getGuideStoryId())->getSectionCount(), 0u);
    EXPECT_EQ(campaign().getNormalStoryId(0), 30001000u);
    // Ties the fixed id to the data: if the first story is given another opening section, the
    // constant at the top has to change with it.
    EXPECT_EQ(ResPool::getStoryResPool()->getRes(30001000)->getSectionResId(0), kFirstSection);
}

// Follows what the player owns after the guided battle. One guaranteed drop must feed the captain
// up to the level limit of the step, the other must supply the copy which the evolution consumes,
// and the coins of the first section must pay for both.
TEST_F(SampleGame, TheFirstBattlePaysForTheCaptainsUpgradeAndEvolution) {
    const HeroResCfg& rules = *ResPool::getHeroResCfg();
    // The step that starts at green with exceed level 0. Its row supplies the level limit, the
    // kind and number of cards to consume, the coins and the souls used below.
    const HeroEvolveCfg& step = *ResPool::getHeroEvolvePool()->getRes(kQualityGreen, 0);
    const int expNeeded = rules.getHeroUpgradeToExp(1, step.getMaxLv());
    const std::vector<IdList> drops = certainDrops(campaign().getGuideDropSectionId());
    // Fatal on purpose, since the code below indexes both lists. A third guaranteed drop would
    // fail here as well.
    ASSERT_EQ(drops.size(), 2u);

    const DropHeroRes& food = *ResPool::getDropHeroResPool()->getRes(drops[0][0]);
    EXPECT_EQ(food.getQuality(), kQualityPurple);
    EXPECT_THAT(HeroResCfg::getExpHeroResId(), Contains(food.getHeroResId()));
    // One food card has to be enough by itself. Its experience is worked out from its own quality
    // and level at exceed level 0, and must reach the total from level 1 to the limit of the step.
    EXPECT_GE(rules.getHeroAbsorbExp(food.getHeroResId(), food.getQuality(), 0, food.getLevel()), expNeeded);

    IdList copies;
    // This list offers one copy for each starting hero, so the check holds whichever of the three
    // is the captain.
    for (const uint32_t id : drops[1]) {
        const DropHeroRes& copy = *ResPool::getDropHeroResPool()->getRes(id);
        // The step type holds two facts in one number: the base value stands for a card of the
        // hero's own kind, and the quality that card must have is added to it. A copy of another
        // quality gives a different sum and could not be consumed.
        EXPECT_EQ(step.getType(), HeroEvolveCfg::kConsumeOwnKind + uint32_t{copy.getQuality()});
        copies.push_back(copy.getHeroResId());
    }
    EXPECT_EQ(copies, kStartingHeroes);
    EXPECT_EQ(step.getCount(), 1u);
    EXPECT_EQ(step.getSoul(), 0u);
    // The upgrade and the evolution are paid from the same purse, so their costs are added before
    // the comparison.
    EXPECT_GE(section(kFirstSection).getCoin(), rules.getHeroUpgradeCoin(expNeeded) + step.getCoin());
}

// Takes the leadership of the first player level record and the cards of the first drop list, so
// the test depends on which record getAll puts first in each table. The captain is counted as blue
// with exceed level 0, and for each card his lead cost plus that of the card must stay within the
// leadership.
TEST_F(SampleGame, AnySummonedHeroFitsBesideTheEvolvedCaptain) {
    const HeroResCfg& rules = *ResPool::getHeroResCfg();
    const uint32_t leadership = ResPool::getPlayerLevelResPool()->getAll().front()->getLeadership();
    for (const uint32_t id : ResPool::getDropListResPool()->getAll().front()->getDropItemList()) {
        const DropHeroRes* card = ResPool::getDropHeroResPool()->getRes(id);
        // Stops before the lines below dereference a card that the pool does not hold, and names
        // its id.
        ASSERT_NE(card, nullptr) << id;
        EXPECT_EQ(ResPool::getHeroPool()->getRes(card->getHeroResId())->getHeroType(), HeroRes::kHeroFighter);
        EXPECT_LE(rules.getQualityExceedLead(kQualityBlue, 0) + rules.getQualityExceedLead(card->getQuality(), 0),
                  leadership);
    }
}

// The drop must be usable at once: clothes, of the wearable race, and of a quality whose required
// level is at most 1.
TEST_F(SampleGame, TheEquipmentLessonGetsClothesThatAnyoneMayWear) {
    const std::vector<IdList> drops = certainDrops(campaign().getGuideDropEquSectionId());
    ASSERT_EQ(drops.size(), 1u);
    // A drop id is not an equipment id. It leads to a DropEquRes record, and the equipment id
    // stored there leads to the piece itself.
    const EquRes& piece =
        *ResPool::getEquPool()->getRes(ResPool::getDropEquResPool()->getRes(drops[0][0])->getEquResId());
    EXPECT_EQ(piece.getType(), kEquClothes);
    EXPECT_EQ(piece.getEquRace(), EquRes::kRaceWearable);
    EXPECT_LE(ResPool::getEquResCfg()->getQualityNeedLv(piece.getQuality()), 1u);
}

// Collects two views of the unlock table: which function opens at which level, and which functions
// occur at all. The first is matched against the lessons, the second against functions that need a
// record whatever their condition is.
TEST_F(SampleGame, FunctionsOpenOneToALevelAndWhenTheLessonsSay) {
    std::map<uint32_t, uint32_t> functionAt;
    std::set<uint32_t> functions;
    for (const UnlockFunctionRes* unlock : ResPool::getUnlockResPool()->getAll()) {
        // Recorded before the conditions are looked at, so a function that opens by something
        // other than level still counts as present.
        functions.insert(unlock->getFunctionType());
        for (const auto& [type, value] : unlock->getDesVet()) {
            if (type != UnlockFunctionRes::kUnlockByLevel) continue;
            // emplace does not overwrite. If two functions opened at level 10, the second call
            // would return false and the test would fail with 10 in its message.
            EXPECT_TRUE(functionAt.emplace(value, unlock->getFunctionType()).second) << value;
        }
    }
    // Pairs of level and function type: function 8 must open at level 10, function 3 at 15. As the
    // match is for a superset, further levels may be added to the table freely, but moving one of
    // these breaks a lesson.
    const std::map<uint32_t, uint32_t> lessons{{10, 8}, {15, 3}, {20, 5}, {25, 11}, {30, 23}, {50, 15}};
    EXPECT_THAT(functionAt, IsSupersetOf(lessons));
    EXPECT_THAT(functions, IsSupersetOf({9, 10, 13, 14, 16, 17, 18, 19, 20, 21, 25, 26, 27}));
}

// Three separate checks for gaps: the consumable types, the sound types with their files, and the
// chain of evolution steps.
TEST_F(SampleGame, HasEveryCounterSoundAndEvolutionStep) {
    std::set<uint32_t> counters;
    for (const ConsumeRes* item : ResPool::getConsumeResPool()->getAll()) counters.insert(item->getConsumeType());
    for (uint32_t type = kPropsCoin; type < kPropsNone; ++type) {
        // The exceptions are strict in both directions. Types 5, 6, 14 and 27 must have no item,
        // so adding one fails the test until the set is changed, just as removing the item of
        // another type does. The end value kPropsNone is not itself checked.
        EXPECT_EQ(counters.contains(type), !std::set({5u, 6u, 14u, 27u}).contains(type)) << type;
    }

    std::set<uint32_t> sounds;
    for (const SoundRes* sound : ResPool::getSoundResPool()->getAll()) {
        sounds.insert(sound->getMusicType());
        // A file is looked up for every record, even where several share one sound type.
        EXPECT_TRUE(stage::Files::exists(sound->getFileName())) << sound->getFileName();
    }
    // Looser than the check of the counters: a listed exception may have a sound or lack one. The
    // last type is included in the range here.
    for (uint32_t type = 0; type <= SoundRes::kSoundWheel; ++type) {
        EXPECT_TRUE(sounds.contains(type) || std::set({8u, 14u, 27u, 28u, 30u, 31u}).contains(type)) << type;
    }

    // Walks the chain from white with exceed level 0. The same two variables serve as input and
    // output, so each call replaces them with the next stage, and a result other than 0 ends the
    // walk. The test stands before the call, which means the last stage reached has been checked
    // too.
    HeroQuality quality = kQualityWhite;
    uint32_t exceedLv = 0;
    do {
        EXPECT_NE(ResPool::getHeroEvolvePool()->getRes(quality, exceedLv), nullptr);
    } while (ResPool::getHeroResCfg()->getNextQualityExceedLv(quality, exceedLv, quality, exceedLv) == 0);
}

// The validation does not follow these references.
TEST_F(SampleGame, GoodsBossesAndPrizesExist) {
    // Indexed by the goods type and parallel to poolOfGoods below. The two must keep the same
    // order: type 2, for example, selects kResDropHero here and the hero drop pool there.
    constexpr std::array kTypeOfGoods{kResDropConsume, kResGifBag,   kResDropHero,
                                      kResDropEqu,     kResDropFrag, kResPresent};
    // The pools hold different record types, so they are kept as BasePool pointers, through which
    // their keys can still be read.
    const std::array<const BasePool*, 6> poolOfGoods{ResPool::getDropConsumeResPool(), ResPool::getGifBagResPool(),
                                                     ResPool::getDropHeroResPool(),    ResPool::getDropEquResPool(),
                                                     ResPool::getDropFragResPool(),    ResPool::getPresentResPool()};
    std::set<uint32_t> places;
    for (const MallRes* goods : ResPool::getMallResPool()->getAll()) {
        // An id can lie in the right range without having a record, so the range is checked here
        // and the record itself on the next line. A goods type beyond the arrays makes at() throw,
        // which fails the test instead of reading past the end.
        EXPECT_EQ(typeOf(goods->getItemId()), kTypeOfGoods.at(goods->getGoodsType()));
        EXPECT_THAT(poolOfGoods.at(goods->getGoodsType())->getKey(), Contains(goods->getItemId()));
        // The supply list has one entry more than there are VIP records, so adding a VIP level
        // means lengthening this list for each item in the mall.
        EXPECT_EQ(goods->getTotalSupply().size(), ResPool::getVIPResPool()->getKey().size() + 1);
        // insert reports false for a place already taken, so two goods may not share a position.
        EXPECT_TRUE(places.insert(goods->getSeqNumMall()).second);
    }
    for (const SectionRes* each : ResPool::getSectionResPool()->getAll()) {
        EXPECT_NE(ResPool::getMonsterResPool()->getRes(each->getBossResId()), nullptr) << each->getResId();
    }
    for (const RotaryTableRes* slot : ResPool::getRotaryTableResPool()->getAll()) {
        EXPECT_TRUE(stage::Files::exists(slot->getImage())) << slot->getImage();
    }
    for (const SignRes* month : ResPool::getSignResPool()->getAll()) {
        // The month's reward list is as long as its number of days; a shorter one would leave days
        // without an entry.
        EXPECT_EQ(month->getDayDropItemId().size(), month->getDay());
    }
    // The number of drop lists grows with the gift bags: each new bag needs one more list, next to
    // four that do not depend on them.
    EXPECT_EQ(ResPool::getDropListResPool()->getResCount(), 4 + ResPool::getGifBagResPool()->getResCount());
}

// The map sorts places from high to low, so the chest worth 40 points must have the highest
// sequence number and the one worth 100 the lowest. Places 3, 2, 1 with 40, 80, 100 would pass.
// Two chests with the same place overwrite each other, leave fewer than three entries and fail.
TEST_F(SampleGame, ListsTheThreeActivityChestsInOrder) {
    std::map<uint32_t, uint32_t, std::greater<>> pointsByPlace;
    for (const MissionRes* mission : ResPool::getMissionResPool()->getAll()) {
        if (mission->getMissionType() == MissionRes::kMissionActivityChest)
            pointsByPlace[mission->getSeqNum()] = mission->getProgress();
    }
    EXPECT_THAT(pointsByPlace, ElementsAre(testing::Pair(testing::_, 40), testing::Pair(testing::_, 80),
                                           testing::Pair(testing::_, 100)));
}

// The normal attack is what a hero can fall back on, so its first level may have no cooldown and
// must have a probability of 100. Comparing the three values as one tuple shows them together,
// with the hero's name, when one is off.
TEST_F(SampleGame, EveryHeroCanAlwaysAttack) {
    for (const HeroRes* hero : ResPool::getHeroPool()->getAll()) {
        const SkillRes& attack = *ResPool::getSkillPool()->getRes(hero->getNormalSkillId());
        EXPECT_EQ(std::tuple(attack.getSync(), attack.getCoolRound(0), attack.getProbability(0)),
                  std::tuple(0u, 0u, 100u))
            << hero->getName();
    }
}

// Counts distinct values and not records, so the totals change only when a kind is used for the
// first time or loses its last use.
TEST_F(SampleGame, SkillsUseEveryTargetRuleActionAndEffect) {
    std::set<uint32_t> targets;
    std::set<uint32_t> actions;
    std::set<uint32_t> effects;
    for (const SkillEffectRes* step : ResPool::getSkillEffectResPool()->getAll()) {
        targets.insert(step->getSkillTargetType());
        // The actions of attacker and victim go into one set, so a value used on both sides counts
        // once.
        actions.insert({step->getAttackAction(), step->getVictimAction()});
        effects.insert(step->getFightType());
    }
    // Lasting effects share their numbering with the immediate ones, and a kind that occurs in
    // either table is enough.
    for (const KeepEffectRes* keep : ResPool::getKeepEffectResPool()->getAll()) effects.insert(keep->getFightEffect());

    // The totals are exact. A skill that brings in a new kind fails here just as a kind no longer
    // used does, and the number then has to follow the data.
    EXPECT_EQ(targets.size(), 16u);
    EXPECT_EQ(actions.size(), 11u);
    EXPECT_EQ(effects.size(), 2 * kHeroPropertyCount + 8);
}

}  // namespace
