#pragma once

#include <vector>

#include "config/GameEnums.h"
#include "framework/notify/GameNotify.h"
#include "framework/notify/LoginNotify.h"
#include "framework/notify/WidgetNotify.h"
#include "framework/scene/RZDrawLayer.h"
#include "ui/common/item/BagFlow.h"
#include "ui/story/assist/AssistGathering.h"

class ScriptList;
class SectionRes;

// The sections of one story that can be played, newest first. A tap starts the way into a battle, or a sweep.
class SectionLayer : public RZDrawLayer, public GameNotify, public LoginNotify, public WidgetNotify {
public:
    static SectionLayer* create(uint32_t storyId, StoryType type) {
        return stage::initialized(new SectionLayer(storyId, type));
    }
    ~SectionLayer() override;

    bool init() override;
    int updateWidget(uint32_t what, uint32_t index, uint32_t arg, const void* data) override;
    int updateNotify(int code, int result, const void* data) override;
    int updateForm(uint32_t tag, uint32_t sub, uint32_t type, uint32_t value, const void* data) override;

private:
    SectionLayer(uint32_t storyId, StoryType type) : m_storyId(storyId), m_type(type) {}

    void addTabBar();
    void createStoryList();
    void addSection(const SectionRes& section);
    // Puts the section's boss into the hero pool, for its portrait and details; 0 when there is none.
    uint32_t createBoss(const SectionRes& section);
    uint32_t getStars(uint32_t sectionId) const;
    void setGuide();

    void enterSection(uint32_t sectionId);
    void sweepSection(uint32_t sectionId) const;
    // Opens the assist chooser on the lists as the server gives them now.
    void gatherAssists();
    static void startGuidedBattle();

    uint32_t m_storyId;
    StoryType m_type;
    ScriptList* m_list = nullptr;
    std::vector<uint32_t> m_bossHeroIds;
    BagFlow m_bags{this};
    AssistGathering m_assists{this};
};
