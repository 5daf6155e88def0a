/*
 * Answers questions about a resync from the notice, the player and the game's popups.
 */
#include "ui/common/Resync.h"

#include "control/game/Shortcuts.h"

using namespace shortcuts;

namespace kit {

const ResyncNotice& getResyncNotice(const void* data) {
    // Static, so that the reference returned for null data stays valid after the call.
    static const ResyncNotice kNone;
    return data ? *static_cast<const ResyncNotice*>(data) : kNone;
}

bool stillOwns(Owns owns, uint32_t id) {
    return (player().*owns)(id);
}

bool closeIfGone(RZDrawLayer* popup, bool subjectExists) {
    if (subjectExists) return false;
    game().closeCoveredPopup(popup);
    return true;
}

}  // namespace kit
