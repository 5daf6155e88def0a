// The two mailboxes.
#include "config/ResPool.h"
#include "config/drop/AttachmentRes.h"
#include "server/commands/Claims.h"
#include "server/commands/Families.h"
#include "server/rules/Calendar.h"
#include "server/rules/Inventory.h"
#include "server/rules/Missions.h"
#include "server/rules/Progress.h"

namespace server {
namespace {

Result listStaminaMails(Request& request) {
    request.out.list(request.player.staminaMails, [&](const auto& entry) {
        const auto& [id, mail] = entry;
        writeStaminaMail(request.out, id, mail, *request.world.find(mail.sender), request.now());
    });
    return kOk;
}

Result listSystemMails(Request& request) {
    request.out.list(request.player.systemMails, [&](const auto& entry) {
        writeSystemMail(request.out, entry.first, entry.second, request.now());
    });
    return kOk;
}

// The whole gift is added, even past the maximum.
Result acceptStamina(Request& request) {
    Player& player = request.player;
    // Takes the mail out of the box and keeps it in hand, as its stamina is read further down. An
    // unknown id gives an empty handle, and the test below then stops before it touches the mail
    // counter.
    auto mail = player.staminaMails.extract(request.in.u32());
    uint32_t& stamina = counter(player, kPropsStrength);
    if (!mail || !take(counter(player, kPropsStrengthMail), 1)) return kNotClaimable;
    // Looks at the stamina before the gift: with a maximum of 100, a gift of 10 at 99 gives 109,
    // while at 100 it is refused.
    if (stamina >= maxStamina()) return kStaminaFull;
    credit(stamina, mail.mapped().stamina);
    countDeed(player, MissionRes::kTargetTakeStrength);
    return kOk;
}

// Shortens a mail's life but does not lengthen it: one with seven days left gets one day, one with
// five hours left keeps its five.
void finish(SystemMail& mail, Time now) {
    mail.status = SystemMail::kFinished;
    mail.expiresAt = std::min(mail.expiresAt, now + kDay);
}

Result takeAttachment(Request& request) {
    SystemMail* mail = entryIn(request.player.systemMails, request.in.u32());
    // An unknown mail and an attachment without a table row end alike, in kNoAttachment.
    const AttachmentRes* attachment = mail ? ResPool::getAttachmentResPool()->getRes(mail->attachment) : nullptr;
    if (!attachment) return kNoAttachment;
    if (mail->status == SystemMail::kFinished) return kAlreadyClaimed;
    // The finished status is what turns a second claim away, so it is set before the payout.
    finish(*mail, request.now());
    return payOut(request, attachment->getDropItemIds());
}

Result markRead(Request& request) {
    SystemMail* mail = entryIn(request.player.systemMails, request.in.u32());
    if (!mail) return kFailed;
    // Nothing is left to do in a mail without attachment, so reading finishes it and starts its
    // last day. One with an attachment keeps its full time until that is taken.
    if (mail->attachment == 0) {
        finish(*mail, request.now());
    } else if (mail->status == SystemMail::kUnread) {
        // Only an unread mail may change to this. Setting it on a finished one would let
        // takeAttachment pay out again.
        mail->status = SystemMail::kAttachmentWaiting;
    }
    return kOk;
}

Result deleteMail(Request& request) {
    // The status is not looked at, so an attachment not yet taken goes with the mail. erase gives
    // 0 for an unknown id, which becomes kFailed.
    return request.player.systemMails.erase(request.in.u32()) ? kOk : kFailed;
}

constexpr Handler<Request> kHandlers[] = {
    {kCmdGetStrengthMail, listStaminaMails}, {kCmdGetSystemMail, listSystemMails},
    {kCmdUsedStrengthMail, acceptStamina},   {kCmdUsedSystemMail, takeAttachment},
    {kCmdReadSystemMail, markRead},          {kCmdDeleteSystemMail, deleteMail},
};

}  // namespace

Handlers mailCommands() {
    return kHandlers;
}

}  // namespace server
