// The popup with a page for each skill of a hero, where the player's own heroes upgrade them for scrolls and coins.
#pragma once

#include <vector>

#include "config/GameEnums.h"
#include "framework/notify/LoginNotify.h"
#include "framework/scene/RZDrawLayer.h"

class SkillPage;

namespace stage {
class PageView;
class Sprite;
}  // namespace stage

class SkillInfoView : public RZDrawLayer, public LoginNotify {
public:
    // Opens on the slot's page or, for a slot without a skill, on the nearest.
    static SkillInfoView* create(uint32_t heroId, SkillRef slot) {
        return stage::initialized(new SkillInfoView(heroId, slot));
    }

    bool init() override;
    int updateNotify(int code, int result, const void* data) override;

private:
    SkillInfoView(uint32_t heroId, SkillRef slot) : m_heroId(heroId), m_skillRef(slot) {}

    void addPages();
    void addDots(stage::Node* frame);
    void pageViewEvent();
    int getPageIndex(SkillRef slot) const;
    void upgrade(SkillRef slot);

    uint32_t m_heroId;
    // The slot to open on, and later that of the last upgrade asked for.
    SkillRef m_skillRef;
    stage::PageView* m_pageView = nullptr;
    std::vector<SkillPage*> m_pages;
    std::vector<stage::Sprite*> m_pageDots;
};
