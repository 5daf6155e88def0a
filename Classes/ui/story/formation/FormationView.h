#pragma once

#include <string>
#include <vector>

#include "framework/notify/LoginNotify.h"
#include "framework/scene/RZDrawLayer.h"

class LineupRes;
namespace stage {
class Button;
}

// The five formations, one at a time: what each does, and what it costs to learn it or to raise its level.
class FormationView : public RZDrawLayer, public LoginNotify {
public:
    static FormationView* create() { return stage::create<FormationView>(); }

    bool init() override;
    // Runs only while the board slides.
    void update(float dt) override;
    void didResume() override { setExtendView(m_tab); }
    int updateNotify(int code, int result, const void* data) override;

    static std::string getLineupDescript(const LineupRes& formation, uint32_t level);

private:
    struct ViewData {
        const LineupRes* formation = nullptr;
        bool learned = false;
        uint32_t level = 0;
        std::string bookName;
        std::string bookIcon;
        uint32_t booksHeld = 0;
        // Of the next step.
        uint32_t bookCost = 0;
        uint32_t coinCost = 0;
    };

    void addTitleAndTabs();
    void addSwiping();
    void setExtendView(size_t tab);
    void setViewData(uint32_t type);
    void setViewLayer(uint32_t type);
    void addBoard(uint32_t type);
    void addCostPanel();
    void buttonTouchEvent();

    std::vector<stage::Button*> m_tabs;
    size_t m_tab = 0;
    stage::Node* m_view = nullptr;
    stage::Node* m_board = nullptr;
    ViewData m_data;
    // The released board leaves to the right (1) or left (-1), or returns (0).
    int m_leaving = 0;
};
