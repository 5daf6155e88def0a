// The town: a panorama in three depths that the player drags sideways, whose buildings open the game's screens.
#pragma once

#include <vector>

#include "stage/scene/Node.h"
#include "ui/hall/FramePoll.h"

namespace stage {
class Button;
class ScrollView;
}  // namespace stage

class WallMessageBTN;

class ScrollWall : public stage::Node {
public:
    static ScrollWall* create() { return stage::create<ScrollWall>(); }

    bool init() override;
    void onEnter() override;
    void update(float dt) override;
    void setDidPause();
    void setDidResume();
    // The mailbox's light.
    void setMessageNewRemind();
    void reSetMessageNewRemind();

private:
    // In per cent of the way from the town's left end to its right.
    static constexpr float kHomeView = 18.3f;

    // The panorama and where its buildings lead: ScrollWall.cpp
    void addDepths();
    stage::Node* addDepth(const std::string& tileName, int tiles, float y);
    void lookAt(float percent);
    void scrollViewEvent();
    static void storyTouchEvent();
    static void pubTouchEvent();
    static void altarTouchEvent();
    static void refineryTouchEvent();
    static void matrixTouchEvent();

    // The buildings: ScrollWallBuildings.cpp. Each takes its left edge and returns its right one.
    void addBuildings();
    float addPlaza(float left);
    float addMarket(float left);
    float addStory(float left);
    float addTavern(float left);
    float addArena(float left);
    float addAlchemyRoom(float left);
    float addFormation(float left);
    float addAltar(float left);
    float addGuild(float left);
    float addRanking(float left);
    void bounceStones();

    // The tutorial and the lessons of newly opened buildings: ScrollWallGuide.cpp
    void setGuide();
    void setLock();

    stage::ScrollView* m_scrollView = nullptr;
    stage::Node* m_middle = nullptr;
    stage::Node* m_front = nullptr;
    // Where the wall looks when it enters the scene.
    float m_view = kHomeView;

    stage::Button* m_story = nullptr;
    stage::Button* m_tavern = nullptr;
    stage::Button* m_arena = nullptr;
    stage::Button* m_alchemyRoom = nullptr;
    stage::Button* m_formation = nullptr;
    stage::Button* m_altar = nullptr;
    WallMessageBTN* m_mailbox = nullptr;
    std::vector<stage::Node*> m_stones;
    FramePoll m_poll;
};
