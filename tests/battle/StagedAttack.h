// One hero's first attack on three enemies who never strike back, with a skill made to measure, filmed frame by frame.
#pragma once

#include "battle/view/BattleCard.h"
#include "config/skill/KeepEffectRes.h"
#include "config/skill/SkillEffectRes.h"
#include "config/skill/SkillRes.h"
#include "config/story/LineupRes.h"
#include "framework/image/RZFrameAni.h"
#include "stage/scene/ColorLayer.h"
#include "stage/scene/Sprite.h"
#include "tests/battle/SampleBattle.h"

// Staging, filming and asking are three steps over one shared set of tracks. A test first adds
// strips and effects, whose ids it passes on in the skill; film() then builds a battle from them,
// and every frame goes through note() into m_tracks, where the queries below look it up by name. A
// second film in the same test replaces the first.
class StagedAttack : public SampleBattle {
protected:
    // One node in one frame.
    struct Sighting {
        // Counted from 0, which is the first frame after the staging, not the first of the battle.
        int frame;
        const stage::Node* node;  // only to tell nodes apart
        stage::Vec2 position;
        float rotation;
        float scale;
    };
    using Track = std::vector<Sighting>;

    static constexpr uint32_t kFormation = 900;
    static constexpr uint32_t kUnknownId = 4242;
    static constexpr stage::Vec2 kHome{360, 408};
    // In the order of the points in SetUp(). From {3, 2} to {1, 1} the column falls by 2 and x by
    // 168, the row falls by 1 and y grows by 120.
    static constexpr std::array<stage::Vec2, 3> kEnemyHomes{{{360, 872}, {192, 992}, {528, 1112}}};

    void SetUp() override {
        SampleBattle::SetUp();
        // Both sides stand in this formation. The three enemies fill its points as positions 0 to
        // 2, while the hero takes just the first.
        add(ResPool::getLineupResPool(), {.id = kFormation, .pointList = {{3, 2}, {1, 1}, {5, 0}}});
    }

    template <class Res>
    static uint32_t add(ResPoolTemplate<Res>* pool, typename Res::Row row) {
        // The pool takes ownership of the new entry. The id comes back so that a call can stand
        // right where an id is needed.
        pool->addRes(std::make_unique<Res>(row));
        return row.id;
    }

    // A strip of four frames, which is filmed under its id. That is also its frame height, and so tells it apart.
    uint32_t addStrip(SubAnimationRes::Row row) {
        // Overwrites whatever id and height the caller gave. The first strip gets 100 for both,
        // and note() later turns the height 100 back into the name "strip 100".
        row.id = row.frameHeight = m_nextStripId++;
        row.frameWidth = 37;
        row.scale = 100;
        if (row.imageName.empty()) row.imageName = kPicture;
        return add(ResPool::getSubAnimationResPool(), row);
    }

    // Without a value it deals 100 damage.
    uint32_t addEffect(SkillEffectRes::Row effect, AnimationRes::Row animation = {}) {
        // One number can serve both rows because they go into different pools.
        effect.id = animation.id = m_nextId++;
        // An animation named by the caller wins, and the animation row passed in is then ignored.
        if (effect.animationId == 0) effect.animationId = add(ResPool::getAnimationResPool(), animation);
        // A first value of 0 counts as none, and the fight type is then replaced too. The value 10
        // comes to 100 damage against the attack of 1000 set in makeTeam().
        if (effect.skillValue[0] == 0) {
            effect.fightType = kEffectDamage;
            effect.skillValue = {10};
        }
        return add(ResPool::getSkillEffectResPool(), effect);
    }

    uint32_t addKeepEffect(KeepEffectRes::Row row) {
        row.id = m_nextId++;
        return add(ResPool::getKeepEffectResPool(), row);
    }

    // Plays up to the moment at which the hero's attack has been built.
    void stageAttack(SkillRes::Row skill, uint32_t speed = 1) {
        skill.id = m_nextId++;
        skill.probability = {100};
        // Unless told otherwise, the effects play in turn.
        IdList& groups = skill.skillEffectIndexList;
        while (groups.size() < skill.skillEffectList.size()) groups.push_back(static_cast<uint32_t>(groups.size()));
        // Works on a copy of the current row, so that the rules other than hurtAddition keep their
        // values.
        HeroResCfg::Row rules = ResPool::getHeroResCfg()->row();
        rules.hurtAddition.fill(100);
        *ResPool::getHeroResCfg() = HeroResCfg(rules);

        BattleControl::init();
        control()->initBattleField(0, 1, 30, 3, speed, BattleStatus::kBattleStory);
        // The skill goes into its pool only here, after its id, probability and groups have been
        // filled in.
        control()->setPlayerTeam(makeTeam(1, add(ResPool::getSkillPool(), skill), false));
        // Skill id 0 leaves the enemies without a skill of their own.
        control()->addEnemyTeam(makeTeam(3, 0, true));
        director().step();
        director().replaceScene(control()->buildScene());
        // The limit keeps a battle that does not reach the state from running forever.
        for (int frame = 0; frame < kLongestFilm && field().getState() != kStatePrepareAttack; ++frame) stepFrame();
        m_tracks.clear();
        m_frame = 0;
    }

    // The state is checked before a step, so the frame that brings it about is still filmed, and a
    // call made in that state films nothing. The frame count runs on over several calls, which
    // lets a test film one attack in parts with different frame times; the limit applies to their
    // sum.
    void filmUntil(BattleFieldState state, float dt = stage::Director::kFrameTime) {
        for (; field().getState() != state; ++m_frame) {
            ASSERT_LT(m_frame, kLongestFilm) << "stalled";
            stepFrame(dt);
            for (const stage::Node* node : director().getRunningScene()->listInDrawOrder()) note(*node);
        }
    }

    void film(const IdList& effects, uint32_t speed = 1) {
        stageAttack({.skillEffectList = effects}, speed);
        filmUntil(kStateAttackResult);
    }

    // Texts are filmed under themselves, pictures under their file names; and there are "hero" and "dark".
    const Track& track(const std::string& name) { return m_tracks[name]; }
    // Must build the same name as note() does for a strip.
    const Track& track(uint32_t stripId) { return track("strip " + std::to_string(stripId)); }
    // Sightings are appended as the frames go by, so the front is the earliest and the back the
    // latest. -1 means not seen at all.
    int firstFrame(const auto& name) { return track(name).empty() ? -1 : track(name).front().frame; }
    int lastFrame(const auto& name) { return track(name).empty() ? -1 : track(name).back().frame; }
    // What was seen of it in one frame.
    Track inFrame(const auto& name, int frame) {
        // A copy, as the filter must not thin out the stored track.
        Track seen = track(name);
        std::erase_if(seen, [&](const Sighting& sighting) { return sighting.frame != frame; });
        return seen;
    }

    static BattleHero& hero() { return *field().getPlayerTeam()->getMemberAt(0); }
    static BattleHero& enemy(int pos) { return *field().getEnemyTeam(1)->getMemberAt(pos); }

    // Has to be set before the attack is staged, because makeTeam() reads it there.
    bool m_isUltimate = false;

private:
    static constexpr int kLongestFilm = 2000;
    static constexpr const char* kPicture = "resUpdate/hero_001_card0.png";

    stage::RefPtr<BattleTeam> makeTeam(uint32_t count, uint32_t skillId, bool isEnemy) {
        Hero model;
        // The whole team shares one kind, and its id comes from the same counter as those of
        // skills and effects.
        HeroRes::Row kind{.id = m_nextId++, .normalSkillId = skillId};
        if (m_isUltimate) kind.skillId[kSkillSlotUltimate] = skillId;
        model.setResId(add(ResPool::getHeroPool(), kind));
        model.setProBaseValue(kHeroHp, 1000);
        model.setProBaseValue(kHeroAtk, 1000);
        const auto team = stage::makeRef<BattleTeam>(kFormation);
        for (uint32_t pos = 0; pos < count; ++pos) {
            const auto fighter = stage::makeRef<BattleHero>(&model);
            fighter->setItemId(pos);
            fighter->setEnemy(isEnemy);
            fighter->setSprite(
                BattleCard::create(nullptr, nullptr, engine::RZEngine::getSprite(kPicture, true), nullptr));
            team->addFightMember(fighter, pos, true);
        }
        return team;
    }

    void note(const stage::Node& node) {
        Sighting sighting{m_frame, &node, node.getPosition(), node.getRotation(), node.getScale()};
        std::string name = node.getShownText().empty() ? node.getShownPicture() : node.getShownText();
        // The strip is tested before the other cases and overrides a name taken from its picture,
        // since strips share kPicture unless told otherwise.
        if (const auto* strip = dynamic_cast<const RZFrameAni*>(&node)) {
            name = "strip " + std::to_string(static_cast<int>(strip->getFrameHeight()));
        } else if (dynamic_cast<const stage::ColorLayer*>(&node)) {
            name = "dark";
        } else if (&node == hero().getSprite()) {
            // The hero's card and the enemies' are created from the same picture, so only the
            // address tells him apart. His size is the card's own scale, not that of the node.
            name = "hero";
            sighting.scale = hero().getSprite()->getCardScale();
        }
        // One infinite or undefined part spoils the whole sum, so a single check covers position,
        // rotation and scale. It comes before the test for visibility and thus holds for hidden
        // nodes as well.
        ASSERT_TRUE(std::isfinite(sighting.position.length() + sighting.rotation + sighting.scale)) << name;
        if (!name.empty() && node.isVisibleInTree()) m_tracks[name].push_back(sighting);
    }

    std::map<std::string, Track> m_tracks;
    int m_frame = 0;
    // Starts above kFormation, and stays clear of kUnknownId as long as a test adds fewer than
    // some three thousand rows.
    uint32_t m_nextId = 1000;
    uint32_t m_nextStripId = 100;
};
