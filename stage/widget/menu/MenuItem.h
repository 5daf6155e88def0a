// The base of a menu's entries: a tap calls back with the item.
#pragma once

#include <functional>

#include "stage/widget/Widget.h"

namespace stage {

class MenuItem : public Widget {
public:
    using Callback = std::function<void(MenuItem* sender)>;

    // Does what a tap does.
    void activate();

protected:
    explicit MenuItem(Callback callback);

    void onTapped() override { activate(); }
    // Makes a node a part of the item, at its centre.
    void addFace(Node* face);

private:
    Callback m_callback;
};

}  // namespace stage
