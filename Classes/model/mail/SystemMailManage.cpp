/*
 * Holds the shared box of system mails and limits its size. Adding a mail logs it and passes it to
 * the sorted insertion of Mailbox without trimming, so the box can exceed kMaxMails until
 * freshMail() runs.
 */
#include "model/mail/SystemMailManage.h"

#include <algorithm>

#include "model/mail/Mail.h"
#include "model/mail/Mailbox.h"
#include "model/mail/SystemMail.h"
#include "stage/base/Log.h"

namespace {

constexpr uint32_t kMinutesPerDay = 1440;

}  // namespace

std::unique_ptr<SystemMailManage> SystemMailManage::sm_manage;

void SystemMailManage::init() {
    if (!sm_manage) sm_manage = std::make_unique<SystemMailManage>();
}

void SystemMailManage::destroy() {
    sm_manage.reset();
}

SystemMailManage* SystemMailManage::getManage() {
    return sm_manage.get();
}

void SystemMailManage::addMail(SystemMail* mail) {
    if (!mail) return;
    stage::log("%d, %d, %d, %d", mail->getMailIld(), mail->getStatus(), mail->getRemainMinute(), mail->getDropId());
    // The qualifier matters: a plain addMail() would call this method again without end.
    Mailbox::addMail(mail);
}

void SystemMailManage::freshMail() {
    for (SystemMail* mail : m_mails) {
        // A done mail with 5000 minutes left is cut to 1440, while one with 200 keeps 200.
        if (mail->getStatus() == SystemMail::kMailDone)
            mail->setRemainMinute(std::min(mail->getRemainMinute(), kMinutesPerDay));
    }
    while (getMailCount() > kMaxMails) m_mails.erase(std::ranges::min_element(m_mails, {}, &Mail::getRemainMinute));
}
