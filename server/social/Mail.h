// Puts mail into a player's two boxes, and pushes it to him if he is connected.
#pragma once

#include "server/zone/Transaction.h"

namespace server {

void sendStaminaMail(Transaction& world, const Player& sender, Player& receiver);
// The attachment is the id of an AttachmentRes, or 0.
void sendSystemMail(Transaction& world, Player& receiver, const std::string& title, const std::string& content,
                    uint32_t attachment);
// With the first attachment of the tables.
void sendWelcomeMail(Transaction& world, Player& receiver);

}  // namespace server
