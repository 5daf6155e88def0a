// The strip under the hall's top bar: tabs from the left, and usually a back button at the right. The current tab is
// white and deaf, the others are grey. With no tabs and another picture it is a title bar.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "stage/widget/Button.h"

struct TabBarLayout {
    std::string strip = "UIGeneral/caidangtongyonglan.png";
    // The strip's lower edge in the design area, and the first tab's left edge.
    float bottom = 953;
    float left = 0;
    float gap = -5;
};

class TabBar : public stage::Node {
public:
    static constexpr int kNoTab = -1;

    // One tab for each picture of a word. The bar has the strip's size and is in its place already: add it to a content
    // node, or call `pushAsLayer`.
    static TabBar* create(const std::vector<std::string>& words, const TabBarLayout& layout = {}) {
        return stage::create<TabBar>(words, layout);
    }

    using Node::init;
    bool init(const std::vector<std::string>& words, const TabBarLayout& layout = {});
    // Puts the bar on a layer of its own in the game's current group, where it stands still while the screen slides in.
    void pushAsLayer();

    // A tap only reports: the owner calls `setCurrent` when it shows the tab.
    void onSelect(std::function<void(int tab)> handler) { m_onSelect = std::move(handler); }
    void setCurrent(int tab);
    // A locked tab shows its disabled picture but still reports its taps, so that the owner can say why.
    void setLocked(int tab, bool locked);
    // Null for a number that is no tab.
    stage::Button* getTab(int tab) const;

    stage::Button* addBackButton(std::function<void()> onTap, float margin = 10);
    // A small general button at the right. Each further one stands left of the one before.
    stage::Button* addSideButton(const std::string& word, std::function<void()> onTap);

private:
    std::vector<stage::Button*> m_tabs;
    std::function<void(int tab)> m_onSelect;
    int m_current = kNoTab;
    float m_freeRight = 0;
};
