/*
 * Stacks a picture's strips in one group and gives the group their joint size.
 */
#include "ui/common/layout/Strips.h"

#include "ui/common/layout/Builders.h"

using namespace stage;

namespace kit {

Node* addStrips(Node* parent, const char* stem, int count, const Place& place) {
    Node* picture = addGroup(parent, place);
    for (int number = 1; number <= count; ++number) {
        Node* strip = addPicture(picture, format("%s_%02d.png", stem, number), {0, 0, kAnchorBottomLeft});
        const Size size = strip->getContentSize();
        // Strip 1 is topmost: three strips 100 high stand at 200, 100 and 0.
        strip->setPositionY(size.height * static_cast<float>(count - number));
        picture->setContentSize({size.width, size.height * static_cast<float>(count)});
    }
    return picture;
}

}  // namespace kit
