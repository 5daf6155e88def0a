// What a screen is given with kNotifyResynced once the player's state has been fetched again: each request that was
// never answered, whole, so that a screen settles its own from what it sent and from the fetched state, and guesses
// nothing.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "framework/notify/SentRequest.h"

struct ResyncNotice {
    // The requests in flight when the link went, oldest first, over every retry until a fetch counted. Each may or may
    // not have been carried out; the fetched state holds the outcome either way. None for a fetch that the game began
    // of its own accord (at the day's turn, after a time away), which waits until no reply is awaited.
    std::vector<SentRequest> unanswered;

    bool wasUnanswered(uint32_t code) const {
        return std::ranges::find(unanswered, code, &SentRequest::code) != unanswered.end();
    }
    // The latest unanswered request of that code that the screen sent; null when it sent none.
    const SentRequest* findSent(const stage::Ref* screen, uint32_t code) const {
        const auto mine = [&](const SentRequest& sent) { return sent.code == code && sent.isFrom(screen); };
        const auto found = std::ranges::find_if(unanswered.rbegin(), unanswered.rend(), mine);
        return found == unanswered.rend() ? nullptr : &*found;
    }
};
