// The strip under the top bar. Each notice stands in its middle for a second, then slides out to the left.
#pragma once

#include <optional>

#include "model/notice/NoticeManage.h"
#include "stage/scene/Node.h"

namespace stage {
class Label;
}

class BulletinBoard : public stage::Node {
public:
    static BulletinBoard* create() { return stage::create<BulletinBoard>(); }

    bool init() override;
    void advance(float dt);

private:
    void resetBulletin();
    // False when that list has nothing to show.
    bool showCurrent(NoticeManage::NoticeType list);
    bool showNext(NoticeManage::NoticeType list);

    stage::Label* m_text = nullptr;
    // The list whose notice is on the board.
    std::optional<NoticeManage::NoticeType> m_list;
    float m_shownFor = 0;
};
