/*
 * Builds the two shop tabs, a picture beside the gift pack tab and the recharge button, which must
 * exist before setRechargeEvent() can give it an action.
 */
#include "ui/shop/PropsShopButtonBar.h"

#include "model/progress/LayerStatus.h"
#include "ui/common/layout/Builders.h"

bool PropsShopButtonBar::init() {
    if (!TabBar::init({"UIButtonLabel/anniuwenzi_daoju.png", "UIButtonLabel/anniuwenzi_libao.png"}, {.gap = 0})) {
        return false;
    }
    kit::addPicture(this, "UIShop/daojushangchengjiemian_shouchongshuangbei.png",
                    kit::Place::rightOf(getTab(LayerStatus::kMallTabGiftBag), 130));
    m_rechargeButton = addSideButton("UIButtonLabel/chongzhi.png", {});
    return true;
}
