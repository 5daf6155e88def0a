#pragma once

// The lineup screen: the team or the bench in a strip, and below it one member, who can be equipped, raised or
// replaced.
#include <array>
#include <vector>

#include "config/GameEnums.h"
#include "framework/notify/GameNotify.h"
#include "framework/notify/LoginNotify.h"
#include "framework/scene/RZDrawLayer.h"
#include "stage/widget/Widget.h"

class MemberPanel;
namespace stage {
class Label;
}

class HeroSquad : public RZDrawLayer, public LoginNotify, public GameNotify {
public:
    static HeroSquad* create() { return stage::create<HeroSquad>(); }
    bool init() override;
    void update(float dt) override;
    void didResume() override;
    int updateNotify(int code, int result, const void* data) override;
    int updateForm(uint32_t tag, uint32_t sub, uint32_t type, uint32_t value, const void* data) override;

private:
    static constexpr size_t kSlotCount = 5;

    // A neighbour's panel being pulled in from the side.
    struct Swipe {
        MemberPanel* nextInfoNode = nullptr;
        uint32_t nextHeroId = 0;
        // 1 to the right, -1 to the left.
        float direction = 0;
        bool isSliding = false;
        bool isChanged = false;
    };

    void initLayerNode();
    void addTotals();
    void addInfoArea();
    void addButtons();
    MemberPanel* createHeroInfoNode(uint32_t heroId);
    void selectCaptainAndRebuild();
    void chooserClosed(bool withResult);
    void showResynced();
    void updateEqu();
    // The ids in the strip's slots.
    std::vector<uint32_t> getShownList() const;
    // The action, made deaf while a panel slides.
    std::function<void()> unlessSliding(std::function<void()> action);

    void tapEquipment(EquipPos slot);
    void tapWeapon();
    void tapReplace();
    void tapOneKey();

    // HeroSquadStrip.cpp
    void addStrip();
    void createMasterHeroList();
    void createSlaveHeroList();
    void fillSlot(size_t slot, uint32_t heroId);
    void lockSlot(size_t slot, const std::string& text);
    void freshSelectFrame();
    void tapSlot(size_t slot);
    void tapSwitch();

    // HeroSquadSwipe.cpp
    void addSwipeArea();
    void widgetTouchEvent(stage::Widget* sender, stage::TouchPhase phase);
    void dragTo(float x);
    void beginSwipe(float direction);
    void placePanels(float x);
    void endSwipe();

    // HeroSquadGuide.cpp
    void setGuide();
    void setLock();

    stage::Node* m_rootNode = nullptr;
    stage::Node* m_strip = nullptr;
    std::array<stage::Widget*, kSlotCount> m_slots{};
    stage::Node* m_switchButton = nullptr;
    stage::Node* m_selectFrame = nullptr;
    stage::Label* m_fightPowerLabel = nullptr;
    stage::Node* m_infoArea = nullptr;
    MemberPanel* m_heroInfoNode = nullptr;

    bool m_isMaster = true;
    uint32_t m_heroId = 0;
    // The team and the bench as they were when the layout was built.
    std::vector<uint32_t> m_shownTeam;
    std::vector<uint32_t> m_shownBench;
    float m_touchBeganX = 0;
    Swipe m_swipe;
};
