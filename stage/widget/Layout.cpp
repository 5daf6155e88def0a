/*
 * Creates a plain container widget, sized or not, whose position refers to its bottom left corner.
 */
#include "stage/widget/Layout.h"

namespace stage {

Layout* Layout::create() {
    return stage::create<Layout>();
}

Layout* Layout::create(const Size& size) {
    Layout* layout = create();
    layout->setContentSize(size);
    return layout;
}

Layout::Layout() {
    setAnchorPoint(kAnchorBottomLeft);
}

}  // namespace stage
