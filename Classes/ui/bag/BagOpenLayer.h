// Reveals, one after another, the items that came out of a gift or were given for a gift code.
#pragma once

#include <string>
#include <vector>

#include "control/protocol/ReplyData.h"
#include "framework/scene/RZDrawLayer.h"

class BagOpenLayer : public RZDrawLayer {
public:
    // With `popupOnly` it closes together with the gift-code popup beneath; otherwise it rebuilds the bag.
    static BagOpenLayer* create(const GainedItemMap& items, const std::string& title, bool popupOnly) {
        return stage::create<BagOpenLayer>(items, title, popupOnly);
    }

    using RZDrawLayer::init;
    bool init(const GainedItemMap& items, const std::string& title, bool popupOnly);

private:
    void showItem();
    void closeTouchEvent() const;

    std::vector<stage::Node*> m_frames;
    size_t m_next = 0;
    bool m_popupOnly = false;
};
