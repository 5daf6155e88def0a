/*
 * Turns the columns of `devmenu` into menus of text items and sends a press back to the matching
 * entry. An item keeps only the number of its entry, as its tag, and the callback looks that
 * number up again.
 */
#include "test/menu/HeroTest.h"

#include "control/GameControl.h"
#include "stage/base/Log.h"
#include "stage/text/Label.h"
#include "stage/widget/menu/Menu.h"
#include "stage/widget/menu/MenuItemLabel.h"
#include "test/menu/MenuActions.h"

using namespace stage;

void GameControl::switchToHeroTest() {
    // Clears the scene first, so that the menu is its only layer.
    removeAllLayers();
    addLayer(HeroTest::create(), true, false);
}

bool HeroTest::init() {
    if (!RZDrawLayer::init()) return false;
    for (const devmenu::Column& column : devmenu::getColumns()) {
        std::vector<MenuItem*> items;
        for (const devmenu::Entry& entry : column.entries) {
            items.push_back(
                MenuItemLabel::create(Label::createWithSystemFont(entry.caption, "Arial", 30), plotItemCallback));
            // The tag is the one link from the item to its entry.
            items.back()->setTag(entry.number);
        }
        Menu* menu = Menu::create(items);
        menu->alignItemsVertically();
        menu->setPosition(column.position);
        addContentNode(menu);
    }
    return true;
}

uint32_t HeroTest::getTestParam(unsigned index) {
    constexpr std::array<uint32_t, 2> kKinds = {13031000, 13011000};
    return index < kKinds.size() ? kKinds[index] : 0;
}

void HeroTest::plotItemCallback(MenuItem* sender) {
    const int number = sender->getTag();
    stage::log("plotItemCallback tag:%d\n", number);
    for (const devmenu::Column& column : devmenu::getColumns()) {
        const auto entry = std::ranges::find(column.entries, number, &devmenu::Entry::number);
        // An entry without an action does not end the search, so a later column with the same
        // number would be run instead. Keep the numbers unique across the columns.
        if (entry != column.entries.end() && entry->action) return entry->action();
    }
}
