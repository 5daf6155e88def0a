/*
 * Holds the welfare state between the calls that set and read it, and adds index-checked flag
 * changes, the sign-in thresholds and a partial reset. Flag lists grow by appending and can be
 * changed by index only afterwards, so clear a list before filling it again.
 */
#include "model/welfare/WelfareInformation.h"

#include "config/ResPool.h"
#include "config/welfare/SignRes.h"
#include "stage/base/Log.h"

namespace {

void changeFlag(std::vector<uint32_t>& flags, const char* listName, uint32_t index, uint32_t flag) {
    // The list does not grow here: with 5 flags, index 4 is changed and index 5 is only logged.
    if (index < flags.size()) {
        flags[index] = flag;
    } else {
        stage::log("error, index larger than %s's size", listName);
    }
}

}  // namespace

std::unique_ptr<WelfareInformation> WelfareInformation::sm_instance;

void WelfareInformation::init() {
    if (!sm_instance) sm_instance = std::make_unique<WelfareInformation>();
}

void WelfareInformation::destroy() {
    sm_instance.reset();
}

WelfareInformation* WelfareInformation::getInstance() {
    return sm_instance.get();
}

std::vector<uint32_t> WelfareInformation::getReceiveDay() const {
    // The last reward is for signing in on every day of the month.
    const SignRes* month = ResPool::getSignResPool()->getRes(m_signResId);
    // Depends on setSignResId having been called: a record of 30 days gives 5, 10, 15, 20, 30.
    return {5, 10, 15, 20, month ? month->getDay() : 0};
}

void WelfareInformation::changeCumuFlag(uint32_t index, uint32_t flag) {
    changeFlag(m_cumuFlags, "m_cumuFlags", index, flag);
}

void WelfareInformation::changePresentFlag(uint32_t index, uint32_t flag) {
    changeFlag(m_presentFlags, "m_presentFlags", index, flag);
}

void WelfareInformation::clear() {
    // The sign-in counters, both flag lists and the recharge offers stay as they are; the flag
    // lists have their own clear methods.
    m_itemResIds.clear();
    m_loginDay = m_freeCount = m_tomFreeCount = m_freeSec = m_itemIndex = 0;
    m_signNotify = m_beginNotify = m_luckyNotify = false;
}
