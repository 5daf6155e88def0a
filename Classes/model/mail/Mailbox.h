// A box of one kind of mail, oldest first, with its red dot.
#pragma once

#include <cstddef>
#include <cstdint>

#include "model/Lists.h"
#include "model/mail/Mail.h"
#include "stage/base/RefVector.h"

// Kind has to derive from Mail, because lookup and ordering use Mail's id and server minute.
template <class Kind>
class Mailbox {
public:
    int getMailCount() const { return static_cast<int>(m_mails.size()); }
    Kind* getMail(int index) const { return m_mails.at(static_cast<size_t>(index)); }
    Kind* getMailById(uint32_t mailId) const { return lists::findById(m_mails, &Mail::getMailIld, mailId); }

    void addMail(Kind* mail) {
        if (!mail) return;
        // Only a later entry lets the new mail go ahead of it: a mail of minute 20 ranks before
        // one of minute 30, but not before another of minute 20.
        lists::insertRanked(m_mails, mail, [mail](const Mail* entry) {
            return entry->getServerRecMinute() > mail->getServerRecMinute();
        });
    }
    void deleteMail(uint32_t mailId) { lists::eraseById(m_mails, &Mail::getMailIld, mailId); }
    void clear() { m_mails.clear(); }

    void setNotify(bool value) { m_notify = value; }
    bool getNotify() const { return m_notify; }

protected:
    stage::RefVector<Kind> m_mails;

private:
    // Kept apart from the contents: adding, deleting or clearing mails leaves the flag as it was.
    bool m_notify = false;
};
