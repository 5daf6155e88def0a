// The upgrade pane: six slots for the heroes to be swallowed, around the hero's card and a preview of what they give.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "stage/scene/Layer.h"

class HeroSimpleCar;
class RZPannelFrame;
class RZProgressFrame;
class RZSelectFrame;

namespace stage {
class Button;
class Label;
}  // namespace stage

class HeroUpGradeLayer : public stage::Layer {
public:
    using IdList = std::vector<uint32_t>;

    // Null when the player has no such hero.
    static HeroUpGradeLayer* create(uint32_t heroId) { return stage::initialized(new HeroUpGradeLayer(heroId)); }
    explicit HeroUpGradeLayer(uint32_t heroId) : m_heroId(heroId) {}

    bool init() override;

    // Builds the whole pane anew for these materials. Only six are shown, but all count.
    void initAfterSwallow(IdList materials);
    const IdList& getMaterials() const { return m_materialIds; }
    // For when the model holds the upgraded hero and the materials are gone: the lesson goes on too.
    void upgraded();
    // The lesson goes past its upgrade button, when it stands there; also after a resync whose fetched state shows the
    // upgrade done, though its answer went with the link. Tells whether it did.
    static bool catchUpLesson();

private:
    static constexpr size_t kSlotCount = 6;

    void addSlots();
    void addHero();
    void addFigures();
    void addButtons();
    void showValues(const IdList& materials);
    void freshSelectHero();

    void selectFrameEvent();
    void selectWhiteCardEvent();
    void upgradeTouchEvent();
    // Tells the player when the hero is at its cap.
    bool checkBelowCap() const;

    void upgradeAni();
    void flyMaterialsIntoCard();
    void upgradeEffEndCall();
    void setGuide();

    // The left column from the top, then the right one.
    std::array<RZSelectFrame*, kSlotCount> m_materialFrames{};
    uint32_t m_heroId;
    IdList m_materialIds;
    RZPannelFrame* m_atkPannel = nullptr;
    RZPannelFrame* m_hpPannel = nullptr;
    RZProgressFrame* m_progressFrame = nullptr;
    HeroSimpleCar* m_heroCard = nullptr;
    stage::Label* m_nextLvExpLabel = nullptr;
    stage::Label* m_coinLabel = nullptr;
    stage::Label* m_maxLvExpLabel = nullptr;
    stage::Label* m_absorbExpLabel = nullptr;
    stage::Button* m_upgradeButton = nullptr;
    // Holds the effect, the flying cards and the touch blocker while they last.
    stage::Node* m_animation = nullptr;
};
