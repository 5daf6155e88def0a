#pragma once

#include "framework/notify/LoginNotify.h"
#include "framework/scene/RZDrawLayer.h"
#include "model/progress/LayerStatus.h"
#include "ui/mail/EmailButtonBar.h"

// The mail screen: gifts of stamina on one tab and the game's own messages on the other. It reopens on the last one.
class EmailLayer : public RZDrawLayer, public LoginNotify {
public:
    static EmailLayer* create() { return stage::create<EmailLayer>(); }

    bool init() override;
    int updateNotify(int code, int result, const void* data) override;

private:
    void addTabBar();
    void showStoredTab();
    void toStrengthList();
    void toSystemList();
    void showList(LayerStatus::EmailTab tab, stage::Node* list);

    stage::RefPtr<EmailButtonBar> m_bar;
    stage::Node* m_list = nullptr;
};
