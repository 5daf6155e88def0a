/*
 * Creates, hands out and destroys the one shared box; getManage() returns null before init() and
 * after destroy().
 */
#include "model/mail/StrengthMailManage.h"

std::unique_ptr<StrengthMailManage> StrengthMailManage::sm_manage;

void StrengthMailManage::init() {
    if (!sm_manage) sm_manage = std::make_unique<StrengthMailManage>();
}

void StrengthMailManage::destroy() {
    sm_manage.reset();
}

StrengthMailManage* StrengthMailManage::getManage() {
    return sm_manage.get();
}
