// What the kit does for a screen told that the player's state was fetched again (`kNotifyResynced`): it reads the
// notice, drops from a choice what the player no longer owns, and closes a popup whose subject has gone.
#pragma once

#include <cstdint>
#include <utility>

#include "framework/notify/ResyncNotice.h"
#include "framework/scene/RZDrawLayer.h"
#include "model/player/GMPlayer.h"

namespace kit {

// The notice that comes as `kNotifyResynced`'s data; an empty one, which names no request, if none came.
const ResyncNotice& getResyncNotice(const void* data);

// Asks the player whether he still owns an id: `&GMPlayer::ownsHero` or `&GMPlayer::ownsEqu`.
using Owns = bool (GMPlayer::*)(uint32_t) const;
bool stillOwns(Owns owns, uint32_t id);

// Drops from a chosen set, list or map (by its keys) the ids that the player no longer owns.
template <typename Chosen>
void dropGone(Chosen& chosen, Owns owns) {
    std::erase_if(chosen, [owns](const auto& entry) {
        if constexpr (requires { entry.first; }) {
            return !stillOwns(owns, entry.first);
        } else {
            return !stillOwns(owns, entry);
        }
    });
}

// Closes a popup whose subject is gone, as the answer that took it would have, and says whether it did.
bool closeIfGone(RZDrawLayer* popup, bool subjectExists);

}  // namespace kit
