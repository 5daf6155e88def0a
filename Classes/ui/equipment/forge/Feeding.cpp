/*
 * Works out what may be fed and what it yields, from the player's equipment list and the
 * experience rules. Growth is found by summing the fed pieces and then spending the sum level by
 * level; pickCheapest repeats both steps after each piece it adds. Nothing here changes a piece or
 * keeps state between calls.
 */
#include "ui/equipment/forge/Feeding.h"

#include <algorithm>

#include "config/equip/EquRes.h"
#include "config/equip/EquResCfg.h"
#include "control/game/Shortcuts.h"
#include "model/item/Equipment.h"
#include "ui/equipment/EquipParts.h"

using namespace shortcuts;

namespace feeding {
namespace {

bool contains(const IdList& ids, uint32_t id) {
    return std::ranges::find(ids, id) != ids.end();
}

// Empty for the target itself and for what a hero wears.
equip::Piece lookUpSpare(uint32_t equId, uint32_t targetId) {
    return equId != targetId && player().getEquHeroId(equId) == 0 ? equip::lookUpPiece(equId) : equip::Piece{};
}

}  // namespace

bool isExpPiece(const Equipment& piece) {
    return contains(EquResCfg::getExpEquResId(), piece.getResId());
}

uint32_t getTotalExp(const IdList& materials) {
    uint32_t total = 0;
    for (const uint32_t id : materials) {
        // An id that no longer leads to a piece adds nothing.
        if (const Equipment* piece = game().getEqu(id)) total += game().getEquResCfg()->getAbsorbExp(piece);
    }
    return total;
}

// Pays for one level at a time and carries the rest over. At level 10 with 50 exp, a gain of 200
// makes 250; if the levels cost 100, 120 and 140, it ends at level 12 with 30 left. For a player
// of level 11 it stops at level 11 with 150 left.
Growth preview(const Equipment& target, uint32_t gainedExp) {
    Growth growth{static_cast<uint32_t>(target.getLv()), static_cast<uint32_t>(target.getExp()) + gainedExp};
    do {
        const uint32_t need = game().getEquResCfg()->getUpgradeExp(growth.lv, target.getQuality());
        if (growth.exp < need) break;
        growth.exp -= need;
    } while (++growth.lv < player().getPlayerLv());
    return growth;
}

uint32_t getExpToPlayerLevel(const Equipment& target) {
    uint32_t need = 0;
    for (int lv = target.getLv(); lv < player().getPlayerLv(); ++lv) {
        need += game().getEquResCfg()->getUpgradeExp(static_cast<uint32_t>(lv), target.getQuality());
    }
    const auto exp = static_cast<uint32_t>(target.getExp());
    // With costs of 100 and 120 up to the player's level and 50 exp in hand, 170 is missing. A
    // piece already at that level has a need of 0, and the test keeps the unsigned subtraction
    // from wrapping.
    return need >= exp ? need - exp : need;
}

std::map<uint32_t, bool> getCandidates(uint32_t targetId, const IdList& chosen) {
    std::map<uint32_t, bool> candidates;
    for (int i = 0; i < player().getEquCount(); ++i) {
        const uint32_t id = player().getEquId(i);
        const auto [item, res] = lookUpSpare(id, targetId);
        const bool offered = res && (isExpPiece(*item) || res->getQuality() != kQualityPurple);
        // The key is the list position, not the id. A chosen piece stays listed even if it is now
        // worn or purple.
        if (offered || contains(chosen, id)) candidates[static_cast<uint32_t>(i)] = contains(chosen, id);
    }
    return candidates;
}

IdList pickCheapest(uint32_t targetId) {
    const Equipment* target = game().getEqu(targetId);
    IdList picked;
    // Walks backwards without sorting, so the picks are lowest first only while the player's list
    // keeps its lowest pieces last. Without a target the result is empty.
    for (int i = player().getEquCount() - 1; target && i >= 0 && picked.size() < kSlotCount; --i) {
        const uint32_t id = player().getEquId(i);
        const auto [item, res] = lookUpSpare(id, targetId);
        if (!res || item->getQuality() > kQualityGreen || res->getEquRace() != EquRes::kRaceWearable) continue;
        picked.push_back(id);
        // Tested after the push, so the piece that reaches the level is among the picks.
        if (preview(*target, getTotalExp(picked)).lv >= player().getPlayerLv()) break;
    }
    return picked;
}

}  // namespace feeding
