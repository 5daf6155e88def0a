// The box of stamina gifts.
#pragma once

#include <memory>

#include "model/mail/Mailbox.h"
#include "model/mail/StrengthMail.h"

class StrengthMailManage : public Mailbox<StrengthMail> {
public:
    static constexpr int kMaxMails = 30;

    static void init();
    static void destroy();
    static StrengthMailManage* getManage();

    static int getMaxStrengthCount() { return kMaxMails; }
    // Gifts are never tidied away on the device.
    void freshMail() {}

private:
    static std::unique_ptr<StrengthMailManage> sm_manage;
};
