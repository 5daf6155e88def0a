/*
 * Holds the single tutorial state; a repeated init keeps the progress made.
 */
#include "model/progress/GuideManage.h"

std::unique_ptr<GuideManage> GuideManage::sm_manage;

void GuideManage::init() {
    if (!sm_manage) sm_manage = std::make_unique<GuideManage>();
}

void GuideManage::destroy() {
    sm_manage.reset();
}

GuideManage* GuideManage::getManage() {
    return sm_manage.get();
}

void GuideManage::setCurStep(uint32_t step) {
    m_curStep = static_cast<GuideStep>(step);
    // Sub-steps count within one step, so they restart.
    m_subStep = 0;
}
