// A question that names a price, such as the stamina offer, stays up across a retry while the fetched state may have
// changed the price or taken the offer away. Its screen asks it again from that state, so that the box says what its
// OK will charge.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ui/common/MsgNotify.h"

namespace offer_box {

struct Question {
    MsgNotify::MsgType type;
    std::string text;
    uint32_t msgId = 0;
    const void* data = nullptr;
};

void ask(const Question& question);
// Puts `fresh` where a box asking `msgId` stands, without opening it again, or closes that box when there is no
// `fresh`. Nothing happens when no such box is up. Returns whether one was.
bool askAgain(uint32_t msgId, const std::optional<Question>& fresh);

}  // namespace offer_box
