/*
 * Stacks numbered strip pictures in one group, whose size is taken from the first strip, so the
 * strips must be equally tall.
 */
#include "ui/altar/AltarParts.h"

#include "ui/common/layout/Builders.h"

using namespace stage;

Node* altar::addBackdrop(Node* content, const std::string& stem, int strips, int zOrder) {
    Node* backdrop = kit::addGroup(content, kit::Place(0, kBottom).z(zOrder));
    for (int number = 1; number <= strips; ++number) {
        Sprite* strip = kit::makePicture(format("%s_%02d.png", stem.c_str(), number));
        const Size size = strip->getContentSize();
        if (number == 1) backdrop->setContentSize({size.width, size.height * static_cast<float>(strips)});
        // Offsets count from the bottom: of 4 strips, number 1 lies three heights up and number 4
        // at 0.
        kit::add(backdrop, strip, {0, size.height * static_cast<float>(strips - number), kAnchorBottomLeft});
    }
    return backdrop;
}
