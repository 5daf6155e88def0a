/*
 * Draws a thumb whose length and height are worked out afresh from the list at every layout. The
 * list is held by a counted reference, so `refresh` can still ask it whether it has a parent and
 * hide the thumb once it has none.
 */
#include "ui/common/list/ScrollThumb.h"

#include "stage/scene/NineSlice.h"
#include "stage/widget/ScrollView.h"
#include "ui/common/layout/Builders.h"

using namespace stage;

ScrollThumb* ScrollThumb::addBeside(ScrollView* list) {
    ScrollThumb* thumb = create();
    if (Node* parent = list->getParent()) parent->addChild(thumb, list->getLocalZOrder() + 1);
    thumb->follow(list);
    return thumb;
}

bool ScrollThumb::init() {
    if (!Node::init()) return false;
    // In slices, so that both ends stay round at any length.
    Texture* texture = kit::makePicture("UIHeroRes/tongyonggundongzhou_N.png")->getTexture();
    NineSlice* slices = texture ? NineSlice::createWithTexture(texture) : NineSlice::create();
    const Size size = slices->getContentSize();
    // The caps at both ends are as tall as the picture is wide, and only the part between them
    // stretches.
    slices->setCapInsets({0, size.width, size.width, size.height - 2 * size.width});
    m_picture = kit::add(this, slices, {0, 0, kAnchorBottomLeft});
    m_picture->setVisible(false);
    setAnchorPoint(kAnchorMiddleTop);
    setPositionX(kit::kDesignWidth - m_picture->getContentSize().width);
    return true;
}

void ScrollThumb::follow(ScrollView* list) {
    m_list = list;
    refresh();
}

void ScrollThumb::refresh() {
    // The last condition also keeps the divisions by the inner height below from dividing by zero.
    const bool shown = m_list && m_list->getParent() && m_list->isVisible() && !m_list->getChildren().empty() &&
                       m_list->getInnerContainerSize().height > 0;
    m_picture->setVisible(shown);
    if (!shown) return;

    const float view = m_list->getContentSize().height;
    const float inner = m_list->getInnerContainerSize().height;
    const float scrolled = m_list->getInnerContainerPosition().y + inner - view;
    // With a view of 400 and contents of 1000 the thumb is 160 long. Scrolled by 300 its top lies
    // 120 below the list's top; at the end, scrolled by 600, it lies 240 below, and 240 + 160
    // meets the list's foot.
    setContentSize({m_picture->getContentSize().width, view * view / inner});
    m_picture->setContentSize(getContentSize());
    setPositionY(m_list->getBoundingBox().getMaxY() - scrolled * view / inner);
}
