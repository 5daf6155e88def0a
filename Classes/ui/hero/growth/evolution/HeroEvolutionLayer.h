// The evolution pane: a hero as it is and as its next step makes it, the cards that this takes, and its price.
// HeroEvolutionLayerLayout.cpp builds it, and HeroEvolutionLayerAni.cpp plays a success.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "stage/scene/Layer.h"

class Hero;
class HeroEvolveCfg;
class HeroRes;
class RZLabelPannel;
class RZPannelFrame;
struct SentRequest;

namespace stage {
class Button;
class Label;
class Sprite;
}  // namespace stage

class HeroEvolutionLayer : public stage::Layer {
public:
    // Every hero that could be consumed, with whether it is chosen.
    using Selection = std::map<uint32_t, bool>;

    // Null when the player has no such hero.
    static HeroEvolutionLayer* create(uint32_t heroId) { return stage::initialized(new HeroEvolutionLayer(heroId)); }
    explicit HeroEvolutionLayer(uint32_t heroId) : m_heroId(heroId) {}

    bool init() override;

    // Passes over null.
    void setMaterialList(const Selection* materials);
    std::vector<uint32_t> getChosenMaterials() const;
    // Every candidate, with the choice.
    const Selection& getMaterials() const { return m_materials; }
    uint32_t getNeededCount() const { return m_neededCount; }
    // Chooses these of the candidates instead, unless none of them is one.
    void keepChoice(const std::vector<uint32_t>& chosen);
    // For when the model holds the evolved hero and the materials are gone: the lesson goes on too.
    void evolved();
    // After a resync: whether the pane stays as the answer to its evolution leaves it, because the fetched state shows
    // that evolution done. One whose answer went with the link (`sent`, or null) comes to rest at once.
    bool keepEvolution(const SentRequest* sent);
    // The lesson goes past its evolution button, when it stands there; also after a resync whose fetched state shows
    // the evolution done, though its answer went with the link. Tells whether it did.
    static bool catchUpLesson();
    // The lesson's evolution was refused, on the device or by the server: the lesson ends without its praise and leaves
    // the player free, rather than wait at a button that may never give way.
    static void leaveLesson();
    // Covering the pane stops the animation, which then skips to its end.
    void didResume();

private:
    struct Form {
        uint32_t quality;
        uint32_t exceedLv;
        uint32_t level;
        uint32_t levelCap;
    };
    // From the bottom up: leadership, attack, life and level.
    using ValueColumn = std::array<RZPannelFrame*, 4>;

    void initLayer(const Hero& hero, const HeroRes& kind);
    void addPresentForm(const Hero& hero, const HeroRes& kind);
    void addNextForm(const HeroRes& kind, const HeroEvolveCfg& next);
    stage::Node* addCard(stage::Node* base, bool isPresent, uint32_t quality);
    ValueColumn addValueColumn(float centerX, const HeroRes& kind, const Form& form);
    void addMaterialSlot();
    void addMaterials(const Hero& hero, const HeroEvolveCfg& step);
    void addCosts(uint32_t coins, uint32_t souls);
    void addRefusal(const std::string& reason);

    // Empty when the hero may evolve.
    std::string findObstacle() const;
    void evolutionTouchEvent();
    void setGuide();

    void evolutionAni();
    void sendSparks(float delay, void (HeroEvolutionLayer::*onArrival)());
    void evoluEff();
    void reSetBeforeCar();
    void endAnimation();
    void showEvolvedForm();

    uint32_t m_heroId;
    Form m_present{};
    bool m_evolved = false;
    uint32_t m_neededCount = 0;
    Selection m_materials;

    stage::Button* m_beforeBase = nullptr;
    stage::Node* m_beforeCard = nullptr;
    ValueColumn m_beforeValues{};
    stage::Button* m_materialSlot = nullptr;
    stage::Sprite* m_materialIcon = nullptr;
    RZLabelPannel* m_currentSoul = nullptr;
    RZLabelPannel* m_soulCost = nullptr;
    RZLabelPannel* m_coinCost = nullptr;
    // These three are null for a hero that cannot evolve.
    stage::Node* m_afterBase = nullptr;
    stage::Label* m_countLabel = nullptr;
    stage::Button* m_evolveButton = nullptr;
    // Holds the effects, the sparks and the touch blocker while they last.
    stage::Node* m_animation = nullptr;
};
