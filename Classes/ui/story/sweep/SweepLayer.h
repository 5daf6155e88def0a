#pragma once

#include <string>

#include "framework/notify/GameNotify.h"
#include "framework/notify/LoginNotify.h"
#include "framework/scene/RZDrawLayer.h"
#include "model/story/SectionRecord.h"
#include "ui/common/item/BagFlow.h"

namespace stage {
class Button;
class ListView;
}  // namespace stage

// Replays a mastered section without fighting, once or several times, and reveals one run a second.
class SweepLayer : public RZDrawLayer, public GameNotify, public LoginNotify {
public:
    static SweepLayer* create(uint32_t storyId, uint32_t sectionId) {
        return stage::initialized(new SweepLayer(storyId, sectionId));
    }

    bool init() override;
    void didResume() override;
    int updateNotify(int code, int result, const void* data) override;
    int updateForm(uint32_t tag, uint32_t sub, uint32_t type, uint32_t value, const void* data) override;

private:
    SweepLayer(uint32_t storyId, uint32_t sectionId) : m_storyId(storyId), m_sectionId(sectionId) {}

    void addPanel();
    void initUserInterface();
    void setRemindData(const std::string& title);
    void setSweepNtimeButton();

    void nTimeTouchEvent();
    void onceTouchEvent();
    void sweepBegin(uint32_t count);
    void setViewNode();
    void startReveal();
    void setSweepRes();
    // Hands the screen back once every run has been shown and the server has answered.
    void updateUserInterface();
    // Shows nothing of the runs, which are not the player's.
    void dropRuns();
    void enableButtons(bool enabled);

    uint32_t m_storyId;
    uint32_t m_sectionId;
    stage::Node* m_infoFrame = nullptr;
    stage::Node* m_viewNode = nullptr;
    stage::Node* m_banner = nullptr;
    stage::Button* m_nTimeButton = nullptr;
    stage::Button* m_onceButton = nullptr;
    stage::Button* m_closeButton = nullptr;
    stage::ListView* m_resultList = nullptr;
    // What the left button offers.
    uint32_t m_nTimes = 0;
    // Of the request under way.
    uint32_t m_sweepCount = 0;
    uint32_t m_sweepsShown = 0;
    // As it stood before the request went.
    SectionRecord m_before;
    BagFlow m_bags{this};
};
