// The scrolling notices, shown one after another in rotation.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "model/notice/NoticeInfo.h"
#include "stage/base/RefVector.h"

class NoticeManage {
public:
    // Action notices are pushed by the server and expire; system notices stay.
    enum NoticeType : uint32_t { kNoticeAction, kNoticeSystem, kNoticeTypeCount };

    static void init();
    static void destroy();
    static NoticeManage* getManage();

    void insertNotice(NoticeType type, NoticeInfo* notice);
    int getNoticeCount(NoticeType type) const;
    // Drops the expired notices and says whether any are left.
    bool freshNotice(NoticeType type);
    // Starts the rotation if need be; null when there is nothing to show.
    NoticeInfo* getPlayNotice(NoticeType type);
    bool nextPlayNotice(NoticeType type);

private:
    static std::unique_ptr<NoticeManage> sm_manage;

    std::array<stage::RefVector<NoticeInfo>, kNoticeTypeCount> m_notices;
    std::array<uint32_t, kNoticeTypeCount> m_playingIds{};
};
