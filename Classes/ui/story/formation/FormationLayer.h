#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/notify/LoginNotify.h"
#include "framework/scene/RZDrawLayer.h"
#include "ui/story/formation/FormatCarBG.h"

class LineupRes;

// The last screen before a story battle: the player arranges his cards on a formation and its bench, and starts.
class FormationLayer : public RZDrawLayer, public LoginNotify {
public:
    static FormationLayer* create() { return stage::create<FormationLayer>(); }

    bool init() override;
    void didResume() override;
    int updateNotify(int code, int result, const void* data) override;

private:
    struct Choice {
        const LineupRes* formation;
        std::optional<uint32_t> level;  // as shown; none for the formation of a small team
    };

    void addFrame();
    void addArrows();
    void getAllLineup();
    void getFormationData();
    void readStanding();
    void showStanding();
    void setFightFormation(const Choice& choice);
    void setWaitFormatiion();
    void switchFormation(int step);
    void goTouchEvent();

    // Dragging: FormationLayerDrag.cpp
    FormatCarNode* makeCard(uint32_t heroId);
    // Puts a card, or none, on a slot at once, with that slot's look.
    void seat(FormatCarNode* card, FormatCarBG* slot);
    void flyTo(FormatCarNode* card, FormatCarBG* slot);
    FormatCarBG* findSlotOf(const FormatCarNode* card) const;
    FormatCarBG* findDropTarget(const FormatCarNode* card) const;
    void drop(FormatCarNode* card, FormatCarBG* target);
    // Closes the gaps on the bench.
    void resetWaitHero();

    stage::Node* m_panel = nullptr;
    stage::Node* m_cardLayer = nullptr;
    std::vector<Choice> m_choices;
    size_t m_index = 0;
    // As the screen opened; null for an empty fighter's slot.
    stage::RefVector<FormatCarNode> m_fightCards;
    stage::RefVector<FormatCarNode> m_waitCards;
    std::vector<FormatCarBG*> m_fightSlots;
    std::vector<FormatCarBG*> m_waitSlots;
    uint32_t m_friendHeroId = 0;
    size_t m_openBenchSlots = 0;
    int m_topZOrder = 1;
    // No card is being dragged, or flying.
    bool m_free = true;
    // The lineup sent with the latest start was refused.
    bool m_lineupRefused = false;
};
