#include "ui/hero/lineup/Squad.h"

#include "config/ResPool.h"
#include "config/equip/EquRes.h"
#include "config/equip/EquResCfg.h"
#include "control/game/Shortcuts.h"
#include "model/item/Equipment.h"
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
    for (int i = player().getMasterHeroCount() + player().getSlaveHeroCount(); i < player().getAllHeroCount(); ++i) {
        const uint32_t heroId = player().getAllHeroId(i);
        const HeroRes* res = kit::lookUpHero(heroId).res;
        if (res && res->getHeroType() == HeroRes::kHeroFighter) outsiders.push_back(heroId);
    }
    return outsiders;
}

int getLeadNeed(uint32_t heroId) {
    const Hero* hero = game().getHero(heroId);
    return hero ? static_cast<int>(hero->getLeadNeed()) : 0;
}

IdList findWearable(const Hero& hero, EquipPos slot) {
    IdList pieces;
    for (int i = 0; i < player().getEquCount(); ++i) {
        const uint32_t equId = player().getEquId(i);
        const Equipment* piece = game().getEqu(equId);
        const EquRes* res = piece ? game().getEquRes(piece->getResId()) : nullptr;
        if (!res || res->getType() != slot || res->getEquRace() != EquRes::kRaceWearable) continue;
        if (ResPool::getEquResCfg()->getQualityNeedLv(piece->getQuality()) <= hero.getLv()) pieces.push_back(equId);
    }
    return pieces;
}

bool hasWeapon(const Hero* hero) {
    return hero && hero->getSanctity() && hero->getSanctity()->getResId() != 0;
}

}  // namespace squad
