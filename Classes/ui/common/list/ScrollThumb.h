// The thumb at the right edge of a vertical list: as long as the visible share of the content, and as far down as
// that is scrolled. It belongs in the list's parent.
#pragma once

#include "stage/scene/Node.h"

namespace stage {
class ScrollView;
class Sprite;
}  // namespace stage

class ScrollThumb : public stage::Node {
public:
    static ScrollThumb* create() { return stage::create<ScrollThumb>(); }
    // Adds a thumb to the parent of the list, following it.
    static ScrollThumb* addBeside(stage::ScrollView* list);

    bool init() override;

    // From now on the thumb keeps up with the list's size, place, content and scrolling by itself. It is hidden while
    // the list is empty, hidden or gone. It stands one width in from the design area's right edge, or wherever
    // `setPositionX` puts it.
    void follow(stage::ScrollView* list);
    // For a thumb that must be right before the next frame.
    void refresh();

protected:
    void updateLayout() override { refresh(); }

private:
    stage::RefPtr<stage::ScrollView> m_list;
    stage::Sprite* m_picture = nullptr;
};
