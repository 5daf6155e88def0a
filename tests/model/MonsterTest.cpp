/*
 * Builds heroes from monster rows and checks their ids, properties, skills and fight power. The
 * fixture adds one hero kind and one equipment row to the base configuration, and createMonster
 * looks the kind up by heroResId.
 */
#include "config/equip/EquResCfg.h"
#include "config/hero/HeroRes.h"
#include "config/story/MonsterRes.h"
#include "tests/model/SmallGame.h"

namespace {

constexpr uint32_t kKind = 1001;

class Monsters : public SmallGame {
protected:
    void openConfig() override {
        SmallGame::openConfig();
        writeRow(&ResManage::setEquResCfg, {.id = 5000});
        writeRow(&ResManage::setHeroRes, {.id = kKind, .skillId = {11, 12, 13, 14}, .sancResId = 8001});
    }
};

TEST_F(Monsters, BecomeHeroesWithTheSkillsOfTheirQuality) {
    const MonsterRes monster({.heroResId = kKind, .level = 30, .quality = kQualityGreen, .addProperty = {900, 80}});
    const auto hero = monster.createMonster();

    // Monster ids start at 5 * 65536 + 1 = 327681, and each monster built takes the next one.
    EXPECT_EQ(hero->getItemId(), 327681u);
    EXPECT_EQ(monster.createMonster()->getItemId(), 327682u);
    EXPECT_EQ(hero->getLv(), 30u);
    EXPECT_EQ(hero->getProBaseValue(kHeroAtk), 80u);
    EXPECT_EQ(hero->getProBaseValue(kHeroCrit), 0u);
    EXPECT_EQ(hero->getSanctity()->getResId(), 8001u);
    EXPECT_EQ(hero->getSanctity()->getLv(), 1u);
    EXPECT_TRUE(hero->getSkill(kSkillSlot2)->isLearn());
    // A skill the quality does not reach is still present with its resource id, just not learned.
    EXPECT_FALSE(hero->getSkill(kSkillSlot3)->isLearn());
    EXPECT_EQ(hero->getSkill(kSkillSlot3)->getResId(), 13u);
}

TEST_F(Monsters, OfAMissingKindAreNotBuilt) {
    // Has to exist before the monster is built, or the message about the missing kind would not be
    // captured.
    const CapturedLog log;
    EXPECT_FALSE(MonsterRes({.heroResId = kKind + 1}).createMonster());
    EXPECT_NE(log.text(), "");
}

TEST_F(Monsters, CountOnlyOwnedPiecesInTheirFightPower) {
    const auto piece = stage::makeRef<Equipment>();
    piece->setItemId(7);
    piece->setBaseProType(kHeroAtk);
    piece->setBaseValue(40);
    piece->setProValue(kHeroHp, 10);
    EquPool::getEquPool()->addEqu(piece);

    const auto hero = MonsterRes({.heroResId = kKind, .addProperty = {1000, 200}}).createMonster();
    hero->setEqu(kEquRing, 7);
    // Piece 8 is not in the pool, so wearing it must add nothing; piece 7 brings its base value of
    // 40 and 10 kHeroHp.
    hero->setEqu(kEquBelt, 8);
    EXPECT_EQ(ResPool::getHeroResCfg()->getHeroFightPower(hero.get()), 341);
}

}  // namespace
