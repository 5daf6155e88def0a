// The title screen after the login: the notices, the chosen zone with the list of all zones, and the start button.
#pragma once

#include "framework/notify/LoginNotify.h"
#include "framework/scene/RZDrawLayer.h"

class RZSpriteBTN;

namespace stage {
class Widget;
}

class SelectServerLayer : public RZDrawLayer, public LoginNotify {
public:
    static SelectServerLayer* create() { return stage::create<SelectServerLayer>(); }

    bool init() override;
    int updateNotify(int type, int result, const void* data) override;

    // Shows the zone with this index over a fresh start button, and closes the list of zones.
    void createMenu(int index);
    void setServerNodeEnable(bool enabled);

    void setPickNum(int index) { m_chosenPart = index; }
    int getPickNum() const { return m_chosenPart; }
    // Whether the next createMenu has a list of zones to close.
    void setHaveView(bool isOpen) { m_closesPanel = isOpen; }
    bool getHaveView() const { return m_closesPanel; }

private:
    void dropLogo();
    void addAccountAndVersion();
    void showTableAround();

    void addBulletin();
    void showBulletin();
    void cancleBtTouchEvent();

    void newgameTouchEvent();
    void serverTouchEvent();
    stage::Widget* createPartBar(int index);
    void serverSelectTouchEvent(int index);
    void serverBackTouchEvent();
    void removeTableViewCallback();

    int m_chosenPart = 0;
    bool m_closesPanel = false;
    // Whether this screen's start button sent the entry that is awaited.
    bool m_isEntering = false;
    stage::Node* m_partMenu = nullptr;
    stage::Node* m_panelHolder = nullptr;
    stage::Node* m_noticeHolder = nullptr;
};
