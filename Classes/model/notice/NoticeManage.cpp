/*
 * Stores notices by type and rotates through them. The current notice is remembered by id, not by
 * position, so removing others does not shift it. Moving on first drops expired action notices,
 * then picks the successor from what is left.
 */
#include "model/notice/NoticeManage.h"

#include "config/ResPool.h"
#include "config/player/NoticeResCfg.h"
#include "model/Lists.h"
#include "model/Model.h"
#include "model/notice/NoticeInfo.h"
#include "stage/base/Log.h"

namespace {

bool checkType(NoticeManage::NoticeType type, const char* operation, int line) {
    if (type < NoticeManage::kNoticeTypeCount) return true;
    stage::log("[%s][%d], ERROR! %d", operation, line, type);
    return false;
}

}  // namespace

std::unique_ptr<NoticeManage> NoticeManage::sm_manage;

void NoticeManage::init() {
    if (!sm_manage) sm_manage = std::make_unique<NoticeManage>();
}

void NoticeManage::destroy() {
    sm_manage.reset();
}

NoticeManage* NoticeManage::getManage() {
    return sm_manage.get();
}

// The arrival time is not stamped here, so the caller has to set it for an action notice to expire
// on time.
void NoticeManage::insertNotice(NoticeType type, NoticeInfo* notice) {
    if (checkType(type, __func__, __LINE__) && notice) m_notices[type].push_back(notice);
}

int NoticeManage::getNoticeCount(NoticeType type) const {
    return checkType(type, __func__, __LINE__) ? static_cast<int>(m_notices[type].size()) : 0;
}

bool NoticeManage::freshNotice(NoticeType type) {
    if (!checkType(type, __func__, __LINE__)) return false;
    if (type == kNoticeAction) {
        const auto now = static_cast<uint32_t>(Model::getModel()->getRunTick());
        const NoticeResCfg* rules = ResPool::getNoticeResCfg();
        const uint32_t keepSeconds = rules ? rules->getActionKeepTime() : 0;
        // With 60 seconds to keep, a notice that arrived at 100 is still there at 160 and goes at
        // 161. Without a config record the limit is 0. The arrival must not lie after now, since
        // the subtraction is unsigned.
        m_notices[type].removeIf([&](const NoticeInfo* notice) { return now - notice->getRecTick() > keepSeconds; });
    }
    return !m_notices[type].empty();
}

NoticeInfo* NoticeManage::getPlayNotice(NoticeType type) {
    if (!checkType(type, __func__, __LINE__)) return nullptr;
    // Id 0 means that no notice has been chosen yet.
    if (m_playingIds[type] == 0) nextPlayNotice(type);
    return lists::findById(m_notices[type], &NoticeInfo::getNoticeId, m_playingIds[type]);
}

bool NoticeManage::nextPlayNotice(NoticeType type) {
    // Once this passes, the list is not empty, which the remainder by its size below relies on.
    if (!checkType(type, __func__, __LINE__) || !freshNotice(type)) return false;
    const auto& notices = m_notices[type];
    // A playing notice that has gone is at -1, so the rotation starts again from the first.
    const int playing = notices.indexOf(lists::findById(notices, &NoticeInfo::getNoticeId, m_playingIds[type]));
    // With three notices, position 2 leads to 3 % 3 = 0, the first again.
    m_playingIds[type] = notices[static_cast<size_t>(playing + 1) % notices.size()]->getNoticeId();
    return true;
}
