/*
 * Holds one announcement as an unchangeable record, and beside it the static list that owns them
 * all. The list is filled through insertNoticeInfo, read by index, and emptied as a whole.
 */
#pragma once

#include <cstdint>
#include <string>

#include "login/record/RecordList.h"

// An announcement shown before the game starts, and the list of them from the login reply.
class LoginNotice {
public:
    LoginNotice(uint32_t id, const std::string& title, const std::string& content)
        : m_id(id), m_title(title), m_content(content) {}

    uint32_t getNoticeID() const { return m_id; }
    const std::string& getTitle() const { return m_title; }
    const std::string& getContent() const { return m_content; }

    static int insertNoticeInfo(std::unique_ptr<LoginNotice> notice) { return m_noticeInfo.insert(std::move(notice)); }
    static int getNoticeInfoSize() { return m_noticeInfo.size(); }
    // Null out of range; otherwise the pointer is borrowed, and dies with destroyNoticeInfo.
    static LoginNotice* getNoticeInfoByIndex(int index) { return m_noticeInfo.at(index); }
    static void destroyNoticeInfo() { m_noticeInfo.clear(); }

private:
    uint32_t m_id;
    std::string m_title;
    std::string m_content;

    static inline RecordList<LoginNotice> m_noticeInfo;
};
