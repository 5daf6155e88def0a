/*
 * Builds four tabs through TabBar::init and then puts two buttons on one shared spot at the right
 * end.
 */
#include "ui/arena/PVPButtonBar.h"

#include "ui/common/layout/Builders.h"

bool PVPButtonBar::init() {
    const std::vector<std::string> words = {"UIPVP/anniu_jinjichang.png", "UIPVP/anniu_duihuan.png",
                                            "UIPVP/anniu_zhoupaiming.png", "UIPVP/anniu_zhanbao.png"};
    if (!TabBar::init(words, {.gap = -4})) return false;
    // Stops at the first index for which getTab returns null, so the loop follows the number of
    // pictures without a count.
    for (int index = 0; stage::Button* tab = getTab(index); ++index) tab->setPositionY(tab->getPositionY() + 2);

    const kit::Place right = kit::Place::inside(stage::kAnchorMiddleRight);
    m_nickNameButton = kit::addButton(this, "UIPVP/anniu_chenghao_N.png", "UIPVP/anniu_chenghao_S.png", right);
    m_rewardButton = kit::addButton(this, "UIPVP/anniu_jiangli_N.png", "UIPVP/anniu_jiangli_S.png", right);
    return true;
}
