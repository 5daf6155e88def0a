// The three tabs of the task screen, numbered like the mission lists that they show, with their red dots.
#pragma once

#include "ui/common/widget/TabBar.h"

class TaskButtonBar : public TabBar {
public:
    static TaskButtonBar* create() { return stage::create<TaskButtonBar>(); }
    bool init() override;

    // Puts a dot on each tab that holds something to claim, and takes it from the others.
    void refreshReminders();
};
