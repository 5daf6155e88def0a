// The arena's exchange tab: eight sample goods that can be selected as far as the player's points go.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "stage/text/Label.h"

class ExchangeView : public stage::Node {
public:
    static ExchangeView* create() { return stage::create<ExchangeView>(); }
    bool init() override;

private:
    // The values index the table of marks, so the order here and there must stay the same.
    enum class State { kFree, kSelected, kBought, kTooDear };

    struct Itemicon {
        std::string image;
        std::string name;
        uint32_t count = 0;
        uint32_t cost = 0;
        State state = State::kFree;
    };

    void loadSamples();
    stage::Node* addTopPanel();
    void addCells(float top);
    void createItem();
    void addBottomPanel();
    void createTag();

    void itemBoxTouchEvent(size_t index);
    void checkItemStatus();
    void setState(size_t index, State state);
    // The subtraction can't wrap below zero, because a cost joins m_selectedPoints only after this
    // check has passed for it.
    bool canAfford(const Itemicon& good) const { return good.cost <= m_points - m_selectedPoints; }

    // Cell i shows m_goods[i] and passes i on when tapped.
    std::vector<stage::Node*> m_cells;
    stage::Label* m_spendLabel = nullptr;
    uint32_t m_refreshesLeft = 0;
    // The summed cost of the goods in state kSelected.
    uint32_t m_selectedPoints = 0;
    uint32_t m_points = 0;
    std::vector<Itemicon> m_goods;
};
