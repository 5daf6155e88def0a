// The popup with everything about one hero of the hero pool: card and figures, skills, weapon, talent and story. The
// player's own heroes are protected and released here.
#pragma once

#include <map>

#include "config/GameEnums.h"
#include "framework/notify/GameNotify.h"
#include "framework/notify/LoginNotify.h"
#include "framework/scene/RZDrawLayer.h"

class Hero;
class HeroRes;
class Sanctity;

namespace stage {
class Label;
class Sprite;
}  // namespace stage

class HeroPropertyInfo : public RZDrawLayer, public LoginNotify, public GameNotify {
public:
    static HeroPropertyInfo* create(uint32_t heroId) { return stage::initialized(new HeroPropertyInfo(heroId)); }

    bool init() override;
    int updateNotify(int code, int result, const void* data) override;
    int updateForm(uint32_t tag, uint32_t sub, uint32_t type, uint32_t value, const void* data) override;

    // The two pages: HeroPropertyInfoPages.cpp
    void setProNode();
    // Nothing shows this page while relations are not open.
    void setRelationNode();

private:
    static constexpr stage::Color3 kTextColor{237, 231, 210};
    static constexpr float kFontSize = 26;
    static constexpr const char* kNotOpenText = "功能尚未开放";

    explicit HeroPropertyInfo(uint32_t heroId) : m_heroId(heroId) {}

    void addContent();
    void showResynced();

    void addTopBlock(const Hero& hero, const HeroRes& res);
    void addButtons();
    void addRelationTab();
    void protectTouchEvent();
    void adgeTouchEvent();
    bool isProtected() const;
    void showProtection();

    void resetPage(stage::Node* page);
    // Returns where the row's contents begin.
    float addRowHeader(const char* title, float top);
    void addSkillSlot(const Hero& hero, uint32_t skillId, SkillRef slot, const stage::Vec2& rowStart);
    void addWeapon(const Sanctity* weapon, const stage::Vec2& rowStart);
    // A tap on a skill's or the weapon's frame, told apart by the frame's tag.
    void spriteTouchEvent(int tag);
    void showSkillLevels();

    uint32_t m_heroId;
    stage::Node* m_frame = nullptr;
    stage::Node* m_proNode = nullptr;
    stage::Node* m_relationNode = nullptr;
    // Null for a hero who is not the player's.
    stage::Sprite* m_protectWord = nullptr;
    std::map<SkillRef, stage::Label*> m_skillLvLabels;
};
