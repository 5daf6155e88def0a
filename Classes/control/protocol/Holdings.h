// What the player holds of the things that a reward can bring, taken before a request whose reply lists the reward.
// Should that reply go with the link, the state fetched afterwards still tells what came.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <utility>

#include "control/protocol/ReplyData.h"
#include "framework/notify/ResyncNotice.h"

class Holdings {
public:
    static Holdings now();

    // What the player holds now beyond these, as the gained-items popup shows it; empty when nothing came.
    GainedItemMap gainedSince() const;
    // Whether the answer to a request may add to what is held.
    static bool mayAdd(uint32_t code);
    // Whether a request other than `own` that went unanswered with it may have added to what is held, so that what
    // came since cannot be put down to `own`.
    static bool othersMayHaveAdded(const ResyncNotice& notice, const SentRequest& own);

private:
    // A hero fragment's kind and quality.
    using FragmentKind = std::pair<uint32_t, uint32_t>;

    std::set<uint32_t> m_heroes;
    std::set<uint32_t> m_equipment;
    std::map<FragmentKind, uint32_t> m_fragments;
    // By resource id.
    std::map<uint32_t, uint32_t> m_props;
};
