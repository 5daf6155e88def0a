/*
 * Builds one tappable bar for each login notice and keeps the texts beside them. A tap leads
 * through the bar's tag to its notice, flips its state, and has fillBar rebuild the bar's contents
 * from scratch.
 */
#include "login/screen/BulletinList.h"

#include <cmath>

#include "login/LoginControl.h"
#include "login/screen/LoginParts.h"
#include "stage/widget/ImageView.h"
#include "stage/widget/ListView.h"

using namespace stage;
using namespace kit;
using namespace login;

namespace {

constexpr float kFontSize = 20;
constexpr float kTextShareOfWidth = 0.95f;
constexpr float kBarToTextHeight = 1.2f;

}  // namespace

bool BulletinList::init() {
    if (!Node::init()) return false;
    setCascadeOpacityEnabled(true);
    addTitle(addFrame(this, "UILogin/tongyongdakuang1.png"), "UILogin/biaoti_gonggao.png");
    m_list = add(this, createList({420, 465}, 10), {40, 85});

    for (int index = 0; index < LoginControl::getNoticeCount(); ++index) {
        m_notices.push_back({LoginControl::getNoticeTitle(index), LoginControl::getNoticeContent(index)});
        Layout* bar = Layout::create();
        bar->setTag(index);
        bar->setTouchEnabled(true);
        bar->onTap([this, bar] { cellTouchEvent(bar); });
        fillBar(bar, m_notices.back());
        m_list->pushBackCustomItem(bar);
    }
    return true;
}

void BulletinList::setListVisible(bool enabled) {
    // This switches the list on or off as a control and does not hide it.
    m_list->setEnabled(enabled);
}

void BulletinList::cellTouchEvent(Widget* bar) {
    Notice& notice = m_notices[bar->getTag()];
    notice.isExpanded = !notice.isExpanded;
    fillBar(bar, notice);
    // The bar's height may have changed, so the list has to place its bars anew.
    m_list->forceDoLayout();
}

void BulletinList::fillBar(Widget* bar, const Notice& notice) {
    bar->removeAllChildren();
    ImageView* plate = add(bar, ImageView::create(kBarPicture));
    Label* label =
        addLabel(bar, notice.isExpanded ? "    " + notice.title + "\n    " + notice.content : notice.title, kFontSize);

    Size size = plate->getContentSize();
    if (notice.isExpanded) {
        // The width is limited before the height is measured, because the wrapping decides the
        // height.
        label->setMaxLineWidth(std::floor(kTextShareOfWidth * size.width));
        // Text of height 200 on a plate of 50 gives a bar of 240 and a scale of 4.8. A plate
        // without height is left as it is, since it would be the divisor.
        if (heightOf(label) > size.height && size.height > 0) {
            size.height = heightOf(label) * kBarToTextHeight;
            plate->setScaleY(size.height / heightOf(plate));
        }
    }

    bar->setContentSize(size);
    plate->setPosition(size.center());
    label->setPosition(size.center());
}
