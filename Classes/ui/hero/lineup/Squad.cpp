/*
 * Answers questions about the squad from the player's lists and hero records, keeping no state of
 * its own.
 */
#include "ui/hero/lineup/Squad.h"

#include "control/game/Shortcuts.h"
#include "ui/common/hero/HeroLookup.h"

using namespace shortcuts;

namespace squad {

IdList getMembers() {
    IdList members = player().getMasterHeroList();
    members.insert(members.end(), player().getSlaveHeroList().begin(), player().getSlaveHeroList().end());
    return members;
}

IdList getOutsiders() {
    IdList outsiders;
    // Relies on the list of all heroes starting with the team and the bench: with five and two of
    // them, the search starts at index 7.
    for (int i = player().getMasterHeroCount() + player().getSlaveHeroCount(); i < player().getAllHeroCount(); ++i) {
        const uint32_t heroId = player().getAllHeroId(i);
        const HeroRes* res = kit::lookUpHero(heroId).res;
        // Ids without a resource are skipped, and so are heroes of other types.
        if (res && res->getHeroType() == HeroRes::kHeroFighter) outsiders.push_back(heroId);
    }
    return outsiders;
}

int getLeadNeed(uint32_t heroId) {
    const Hero* hero = game().getHero(heroId);
    return hero ? static_cast<int>(hero->getLeadNeed()) : 0;
}

bool hasWeapon(const Hero* hero) {
    // A resource id of 0 counts as no weapon.
    return hero && hero->getSanctity() && hero->getSanctity()->getResId() != 0;
}

}  // namespace squad
