// The panel of login notices. Each bar shows a title, and opens in place to the whole text when it is tapped.
#pragma once

#include <string>
#include <vector>

#include "stage/scene/Node.h"

namespace stage {
class ListView;
class Widget;
}  // namespace stage

class BulletinList : public stage::Node {
public:
    static BulletinList* create() { return stage::create<BulletinList>(); }

    bool init() override;
    void setListVisible(bool enabled);

private:
    struct Notice {
        std::string title;
        std::string content;
        bool isExpanded = false;
    };

    void cellTouchEvent(stage::Widget* bar);
    static void fillBar(stage::Widget* bar, const Notice& notice);

    stage::ListView* m_list = nullptr;
    // A bar's tag is its place here.
    std::vector<Notice> m_notices;
};
