// The arena's first tab: the player's lineup, a sample standing and the match button. The attack team and the defence
// team are both the lineup as it was when the view was built.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "stage/text/Label.h"
#include "stage/widget/Button.h"

class PVPView : public stage::Node {
public:
    enum TeamType : uint32_t { kAttackMain, kAttackBench, kDefenceMain, kDefenceBench };

    static PVPView* create(uint32_t teamType) { return stage::create<PVPView>(teamType); }

    using Node::init;
    bool init(uint32_t teamType);
    uint32_t getTeamType() const;

private:
    stage::Node* addTopFrame();
    void addValueBar(const stage::Node* topFrame);
    void addStanding();

    void showTeam(bool defence, bool bench);
    void setAttackButtonStatus(bool selectable);
    void setDefenButtonStatus(bool selectable);
    void createTeam();
    void showValueLabel();

    stage::Button* m_attackTab = nullptr;
    stage::Button* m_defenceTab = nullptr;
    stage::Button* m_toBench = nullptr;
    stage::Button* m_toMain = nullptr;
    stage::Button* m_captainFrame = nullptr;
    std::array<stage::Button*, 4> m_slots{};
    stage::Label* m_leadLabel = nullptr;
    stage::Label* m_powerLabel = nullptr;

    bool m_showsDefence = false;
    bool m_showsBench = false;
    uint32_t m_captain = 0;
    std::vector<uint32_t> m_main;  // the captain first
    std::vector<uint32_t> m_bench;
};
