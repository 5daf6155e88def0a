// A message from the game, possibly with something attached.
#pragma once

#include <cstdint>
#include <string>

#include "model/mail/Mail.h"

class SystemMail : public Mail {
public:
    enum Status : uint32_t { kMailUnread, kMailAttachmentWaiting, kMailDone };

    void setTitle(const std::string& text) { m_title = text; }
    const std::string& getTitle() const { return m_title; }
    void setContent(const std::string& text) { m_content = text; }
    const std::string& getContent() const { return m_content; }
    // Text only: Mailbox sorts by the server minute in Mail, so changing this string does not move
    // the mail.
    void setServerRecTime(const std::string& text) { m_serverRecTime = text; }
    const std::string& getServerRecTime() const { return m_serverRecTime; }
    void setDropId(uint32_t value) { m_dropId = value; }
    uint32_t getDropId() const { return m_dropId; }
    void setStatus(uint32_t value) { m_status = value; }
    uint32_t getStatus() const { return m_status; }
    // With drop id 7 this is true while the status is kMailUnread or kMailAttachmentWaiting and
    // false at kMailDone. With drop id 0 it is false whatever the status.
    bool hasUnclaimedAttachment() const { return m_dropId != 0 && m_status != kMailDone; }

private:
    std::string m_title;
    std::string m_content;
    std::string m_serverRecTime;
    uint32_t m_dropId = 0;  // an AttachmentRes id, or 0
    uint32_t m_status = kMailUnread;
};
