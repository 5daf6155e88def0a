// The arena's weekly ranking: four groups of sample players, in pages that a swipe turns.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "stage/widget/Button.h"

class RankView : public stage::Node {
public:
    // Public because the table of captions and samples in the source file takes its size from it,
    // which keeps tabs, groups and table equal in number.
    static constexpr size_t kGroupCount = 4;

    static RankView* create() { return stage::create<RankView>(); }
    bool init() override;

private:
    struct RankPlayer {
        uint32_t rank = 0;
        std::string name;
        std::string title;
        uint32_t points = 0;
    };

    void loadSamples();
    void addGroupTabs();
    void addOwnRank();
    void createPageView(size_t group);
    stage::Widget* makePage(std::span<const RankPlayer> players) const;
    static void playerTouchEvent();

    std::array<stage::Button*, kGroupCount> m_tabs{};
    stage::Node* m_pages = nullptr;
    // Size of the page picture, measured in init before tabs and pages are placed by it.
    stage::Size m_pageSize;
    size_t m_firstGroup = 0;
    uint32_t m_ownRank = 0;
    // Filled once by loadSamples; makePage reads slices of these lists without copying them.
    std::array<std::vector<RankPlayer>, kGroupCount> m_groups;
};
