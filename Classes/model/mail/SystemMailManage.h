// The box of system mails.
#pragma once

#include <memory>

#include "model/mail/Mailbox.h"
#include "model/mail/SystemMail.h"

class SystemMailManage : public Mailbox<SystemMail> {
public:
    static constexpr int kMaxMails = 30;

    static void init();
    static void destroy();
    static SystemMailManage* getManage();

    static int getMaxSystemCount() { return kMaxMails; }
    void addMail(SystemMail* mail);
    // Lets done mails last a day at most, then drops those closest to expiry from an overfull box.
    void freshMail();

private:
    static std::unique_ptr<SystemMailManage> sm_manage;
};
