// One page of the skill popup: a skill as it is, over its next level and what that costs.
#pragma once

#include <functional>

#include "config/GameEnums.h"
#include "stage/widget/Layout.h"
#include "ui/common/layout/Place.h"

class Skill;
class SkillRes;

class SkillPage : public stage::Layout {
public:
    static constexpr stage::Size kSize{535, 633};

    static SkillPage* create(uint32_t heroId, SkillRef slot, const SkillRes& res, std::function<void()> onUpgrade) {
        return stage::initialized(new SkillPage(heroId, slot, res, std::move(onUpgrade)));
    }

    // Counted from 0 and no higher than the top level; 0 for null.
    static SkillLevel getLevel(const Skill* skill);
    // Of the level's number in a skill's frame, clear of the corner's ornament.
    static kit::Place getLevelPlace() { return kit::Place::inside(stage::kAnchorBottomRight).moved(-16, 14); }

    bool init() override;

    SkillRef getSlot() const { return m_slot; }
    // The skills share their scrolls, so an upgrade shows on every page.
    void refresh();
    void showUpgraded();

private:
    SkillPage(uint32_t heroId, SkillRef slot, const SkillRes& res, std::function<void()> onUpgrade)
        : m_heroId(heroId), m_slot(slot), m_res(res), m_onUpgrade(std::move(onUpgrade)) {}

    const Skill* getSkill() const;
    bool isLearned() const;
    bool isPassive() const;
    void fillTopBox();
    void fillBottomBox();
    void addCost(SkillLevel level);

    uint32_t m_heroId;
    SkillRef m_slot;
    const SkillRes& m_res;
    std::function<void()> m_onUpgrade;
    stage::Node* m_topBox = nullptr;
    stage::Node* m_bottomBox = nullptr;
    bool m_upgraded = false;
};
