// Shows what a summon brought, one card or a grid of them, and offers the same summon again.
#pragma once

#include <string>
#include <vector>

#include "control/protocol/ReplyData.h"
#include "framework/notify/GameNotify.h"
#include "framework/notify/LoginNotify.h"
#include "framework/scene/RZDrawLayer.h"
#include "ui/altar/SummonFlow.h"

namespace stage {
class Label;
}

class SummonSuccessLayer : public RZDrawLayer, public LoginNotify, public GameNotify {
public:
    // `mustDropFive` is the count of rare summons to the sure purple card, as it stood before this one.
    static SummonSuccessLayer* create(uint32_t summonTag, uint32_t isTen, const SummonResultMap& results,
                                      uint32_t mustDropFive) {
        return stage::initialized(new SummonSuccessLayer(summonTag, isTen != 0, results, mustDropFive));
    }

    bool init() override;
    void didResume() override;
    int updateNotify(int code, int result, const void* data) override;
    int updateForm(uint32_t tag, uint32_t sub, uint32_t type, uint32_t value, const void* data) override;

private:
    struct GridCard {
        stage::Node* sprite;
        stage::Node* nameLabel;
        stage::Vec2 home;
        bool isPurpleHero;
    };

    SummonSuccessLayer(uint32_t summonTag, bool isTen, const SummonResultMap& results, uint32_t mustDropFive)
        : m_summonTag(summonTag), m_isTen(isTen), m_results(results), m_mustDropFive(mustDropFive) {}

    void addButtons();
    void addCost(const stage::Node* button, bool isTen);
    void addCounter();
    void showCounter();
    static stage::Node* createIconString(const std::string& picture, uint32_t number);
    void oneTouchEvent();
    void tenTouchEvent();
    static void closeTouchEvent();
    void GuideShowCallBack();
    void setGuide();

    // SummonSuccessLayerCards.cpp
    void revealOne();
    void finishFlip();
    static void oneCardEffect(stage::Node* card, stage::Node* heroCard);
    void createItem(stage::Node* backdrop);
    void dealCards();
    void showItem();
    void showLabel(size_t index);
    void clearTheEffect(size_t index);

    uint32_t m_summonTag;
    bool m_isTen;
    SummonResultMap m_results;
    uint32_t m_mustDropFive;
    SummonFlow m_flow{SummonFlow::kResultScreen, this};
    stage::Node* m_backdrop = nullptr;
    // Rare summons only.
    stage::Label* m_counter = nullptr;

    stage::Node* m_singleCard = nullptr;
    // Keeps the tutorial's player on this screen until the flip has ended.
    stage::Node* m_guideHold = nullptr;
    // The hero's card inside the single card, until its flip has ended.
    stage::Node* m_flippingHero = nullptr;
    std::vector<GridCard> m_grid;
    // The next cards to take off and to land.
    size_t m_showIndex = 0;
    size_t m_labelIndex = 0;
};
