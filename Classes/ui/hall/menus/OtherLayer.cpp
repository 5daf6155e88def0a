/*
 * Shows either a menu of four entries or the settings within one layer. initSystemSet empties the
 * content node and builds the settings in the menu's place; their back button asks the game for
 * this screen again instead of restoring the menu. The switches read their first state from
 * UserInfo, and changes go out through the game control.
 */
#include "ui/hall/menus/OtherLayer.h"

#include "control/GameControl.h"
#include "control/game/Shortcuts.h"
#include "model/settings/UserInfo.h"
#include "stage/widget/CheckBox.h"
#include "ui/common/layout/Builders.h"
#include "ui/common/widget/TabBar.h"

using namespace stage;
using kit::Place;
using shortcuts::game;

namespace {

constexpr float kGap = 12;
constexpr float kEntryStep = 124;

void backTouchEvent() {
    game().switchToHallLayer();
}

void teamTouchEvent() {
    game().switchToTeamInfo();
}

void presentTouchEvent() {
    game().switchToExchangeLayer();
}

void returnloginTouchEvent() {
    game().returnToLogin();
}

// initSystemSet has removed the menu's nodes, so going back means opening the screen anew.
void systemBackTouchEvent() {
    game().switchToOtherLayer();
}

void musicselectedEvent(bool on) {
    game().setBgMusic(on);
}

void soundselectedEvent(bool on) {
    game().setEffectMusic(on);
}

}  // namespace

bool OtherLayer::init() {
    if (!RZDrawLayer::init()) return false;
    TabBar* title = TabBar::create({}, {.strip = "UIOtherRes/qitajiemian_biaoti.png"});
    const Node* back = title->addBackButton(backTouchEvent);
    addContentNode(title);

    // Entries start below the back button and go down by a fixed step. With the title at 900 and a
    // back button 80 high, they stand at 808, 684, 560 and 436.
    float y = title->getPositionY() - back->getContentSize().height - kGap;
    // y is captured by reference, so each call moves the next entry down and the order of calls is
    // the order on screen.
    const auto addEntry = [&](const char* normal, const char* pressed, kit::TapHandler onTap) {
        kit::addButton(getContentNode(), normal, pressed, {kit::kDesignWidth / 2, y}, std::move(onTap));
        y -= kEntryStep;
    };
    addEntry("UICommonFile/qitajiemian_xitongsheding_N.png", "UICommonFile/qitajiemian_xitongsheding_S.png",
             [this] { initSystemSet(); });
    addEntry("UICommonFile/qitajiemian_zhizuotuandui_N.png", "UICommonFile/qitajiemian_zhizuotuandui_S.png",
             teamTouchEvent);
    addEntry("UICommonFile/qitajiemian_liwuduihuan_N.png", "UICommonFile/qitajiemian_liwuduihuan_S.png",
             presentTouchEvent);
    addEntry("UICommonFile/qitajiemian_fanhuidenglu_N.png", "UICommonFile/qitajiemian_fanhuidenglu_S.png",
             returnloginTouchEvent);
    return true;
}

void OtherLayer::initSystemSet() {
    getContentNode()->removeAllChildren();
    TabBar* title = TabBar::create({}, {.strip = "UIGeneral/tongyongbiaotilan.png"});
    // This bar's back button and caption sit a little above its middle line.
    Node* back = title->addBackButton(systemBackTouchEvent);
    back->setPositionY(back->getPositionY() + 4);
    kit::addPicture(title, "UITitleLabel/wenzi_xitongsheding.png",
                    {title->getContentSize().width / 2, back->getContentSize().height / 2 + 10});
    addContentNode(title);

    const UserInfo* settings = UserInfo::getInstance();
    // The row is returned so that the second switch can be placed below it.
    const Node* music = addSwitch(title, "UIOtherRes/beijingyinyue.png", settings->getBgMusic(), musicselectedEvent);
    addSwitch(music, "UIOtherRes/yinxiao.png", settings->getEffectMusic(), soundselectedEvent);
}

// Builds a row with a caption on the left and a check box on the right, one box width in from the
// edge.
Node* OtherLayer::addSwitch(const Node* above, const std::string& caption, bool on,
                            std::function<void(bool on)> onChange) {
    Button* row = kit::addButton(getContentNode(), "UIOtherRes/xitongshedingkuang.png",
                                 "UIOtherRes/xitongshedingkuang.png", Place::below(above, kGap));
    kit::addPicture(row, caption, Place::inside(kAnchorMiddleLeft).moved(50, 0));
    CheckBox* box =
        CheckBox::create("UIOtherRes/duigoukuang.png", "UICommonFile/shengjijiemian_xuanzetunshiyingxiong_duigou.png");
    kit::add(row, box, Place::share(1, 0.5).moved(-box->getContentSize().width, 0));
    // Set before the listener is attached, so showing the stored state is not reported as a change
    // by the player.
    box->setSelected(on);
    box->addEventListener([onChange](CheckBox* sender, CheckBox::EventType) { onChange(sender->isSelected()); });
    // Lets the whole row work as the switch, not just the small box.
    row->onTap([box] { box->toggle(); });
    return row;
}
