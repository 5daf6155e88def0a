// One line of news that scrolls across the hall.
#pragma once

#include <cstdint>
#include <string>

#include "stage/base/Ref.h"

class NoticeInfo : public stage::Ref {
public:
    void setNoticeId(uint32_t value) { m_noticeId = value; }
    uint32_t getNoticeId() const { return m_noticeId; }
    void setContent(const std::string& text) { m_content = text; }
    const std::string& getContent() const { return m_content; }
    void setRecTick(uint32_t value) { m_recTick = value; }
    uint32_t getRecTick() const { return m_recTick; }

private:
    uint32_t m_noticeId = 0;
    std::string m_content;
    uint32_t m_recTick = 0;  // the model's run time in whole seconds when it arrived
};
