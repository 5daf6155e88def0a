// The alchemy room's refining pane: six slots around a cauldron show the chosen heroes or fragments, never both, and
// the souls that they would give. More than six may be chosen, and all of them count.
#pragma once

#include <array>
#include <vector>

#include "model/item/Fragment.h"
#include "stage/scene/Node.h"

class RZPannelFrame;
class RZSelectFrame;
struct ResyncNotice;

namespace stage {
class Sprite;
}

class HeroRefiningLayer : public stage::Node {
public:
    static constexpr size_t kSlotCount = 6;

    static HeroRefiningLayer* create() { return stage::create<HeroRefiningLayer>(); }

    bool init() override;

    // Each replaces the whole choice, and decides on which tab the chooser opens next.
    void setHeroList(const std::vector<uint32_t>& heroIds);
    void setFragList(const std::vector<Fragment>& fragments);

    // The cards whirl into the cauldron, and the pane comes back empty.
    void refiningAni();
    // A refining left unanswered has taken the choice, or never will: the pane comes back empty, as after an answer.
    // Otherwise it keeps of the choice what the player still owns. Either way it shows the fetched souls.
    void showResynced(const ResyncNotice& notice, const stage::Ref* screen);

private:
    void initLayer();
    void addSlots();
    void freshSelectHero();
    void freshSelectFrag();
    void emptySlots();
    void showSouls(uint32_t gain);
    void confirm();
    void whirlCard(const RZSelectFrame& slot, const stage::Vec2& target);

    std::array<RZSelectFrame*, kSlotCount> m_selectFrames{};
    RZPannelFrame* m_soulPannel = nullptr;
    stage::Node* m_hints = nullptr;
    std::vector<uint32_t> m_heroList;
    std::vector<Fragment> m_fragList;
    bool m_isHero = true;
};
