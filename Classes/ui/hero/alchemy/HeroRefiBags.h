// The screen that chooses what to refine: heroes on one tab, fragments on the other. Each tab starts from the choice
// that the screen was opened with. The alchemy room hears the outcome, and closes the screen.
#pragma once

#include <vector>

#include "framework/notify/LoginNotify.h"
#include "framework/scene/RZDrawLayer.h"
#include "model/item/Fragment.h"

class BackpackBase;
class ChipRefiBackpack;
class HeroRefiBackpack;
class HeroRefiBagsButtonBar;

class HeroRefiBags : public RZDrawLayer, public LoginNotify {
public:
    static HeroRefiBags* create(bool isHero, const std::vector<uint32_t>& heroIds,
                                const std::vector<Fragment>& fragments) {
        return stage::initialized(new HeroRefiBags(isHero, heroIds, fragments));
    }

    bool init() override;
    int updateNotify(int code, int result, const void* data) override;

    void toheroSelectBackpack();
    void tochipSelectBackpack();

private:
    HeroRefiBags(bool isHero, std::vector<uint32_t> heroIds, std::vector<Fragment> fragments)
        : m_isHero(isHero), m_heroList(std::move(heroIds)), m_fragList(std::move(fragments)) {}

    void addButtonBar();
    void showChooser(int tab, BackpackBase* chooser);
    void showResynced();

    bool m_isHero;
    std::vector<uint32_t> m_heroList;
    std::vector<Fragment> m_fragList;
    HeroRefiBagsButtonBar* m_buttonBar = nullptr;
    HeroRefiBackpack* m_heroBackpack = nullptr;
    ChipRefiBackpack* m_chipBackpack = nullptr;
    stage::Node* m_backpackNode = nullptr;
};
