/*
 * Stores a mail in the receiver's box and then pushes the same content to him. Both boxes draw
 * their ids from one counter on the player, so an id is not shared between a stamina mail and a
 * system mail. Only the system box has a size limit here.
 */
#include "server/social/Mail.h"

#include "config/ResPool.h"
#include "config/drop/AttachmentRes.h"
#include "server/rules/Calendar.h"
#include "server/rules/Inventory.h"
#include "server/zone/Records.h"

namespace server {
namespace {

constexpr uint32_t kGiftedStamina = 5 * kStaminaPerPoint;
constexpr Time kStaminaMailLife = 3 * kDay;
constexpr Time kSystemMailLife = 15 * kDay;
// The client shows no more.
constexpr size_t kMaxSystemMails = 30;

}  // namespace

void sendStaminaMail(Transaction& world, const Player& sender, Player& receiver) {
    // Counted up before use, so the first mail of a new counter at 0 gets id 1.
    const uint32_t id = ++receiver.lastMailId;
    const StaminaMail mail{sender.id, kGiftedStamina, world.now(), world.now() + kStaminaMailLife};
    receiver.staminaMails[id] = mail;

    WireWriter body;
    writeStaminaMail(body, id, mail, sender, world.now());
    world.push(receiver.id, kCmdNotifyStrengthMail, body);
}

void sendSystemMail(Transaction& world, Player& receiver, const std::string& title, const std::string& content,
                    uint32_t attachment) {
    auto& box = receiver.systemMails;
    if (box.size() >= kMaxSystemMails) {
        // Makes room by dropping the mail that expires first. All get the same life, so that is
        // the oldest, and the box stays at 30.
        box.erase(std::ranges::min_element(box, {}, [](const auto& entry) { return entry.second.expiresAt; }));
    }
    const uint32_t id = ++receiver.lastMailId;
    box[id] = {title, content, attachment, SystemMail::kUnread, world.now(), world.now() + kSystemMailLife};

    WireWriter body;
    writeSystemMail(body, id, box[id], world.now());
    world.push(receiver.id, kCmdNotifySystemMail, body);
}

void sendWelcomeMail(Transaction& world, Player& receiver) {
    sendSystemMail(world, receiver, "欢迎来到英雄殿堂", "勇士，殿堂的大门已经为你敞开。请收下这份薄礼，祝你旗开得胜！",
                   entryAt(ResPool::getAttachmentResPool()->getKey(), 0));
}

}  // namespace server
