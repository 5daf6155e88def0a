#include "server/zone/Records.h"

#include "server/rules/Calendar.h"
#include "server/rules/Configuration.h"
#include "server/rules/Inventory.h"
#include "server/rules/Missions.h"
#include "server/rules/Progress.h"
#include "server/rules/Reward.h"

namespace server {
namespace {

constexpr EquipPos kSlotsOnTheWire[] = {kEquClothes, kEquBelt, kEquRing, kEquNecklace};

// Charm, official rank, prestige and unions have fields on the wire, but nothing in the game earns them.
constexpr uint32_t kNoStanding = 0;

const OwnedHero& captainOf(const Player& player) {
    return player.heroes.at(player.team.front());
}

}  // namespace

void writeHero(WireWriter& out, const Player& owner, ItemId id) {
    const OwnedHero& hero = owner.heroes.at(id);
    out.u32(hero.kind).u16(id).u32(hero.quality).u32(hero.exceed).u32(hero.level).u32(hero.exp);
    out.u32(0).u32(0).u32(leadershipNeeded(hero)).u32(hero.isProtected);
    for (EquipPos slot : kSlotsOnTheWire) out.u16(hero.worn[slot]);
    for (uint32_t level : hero.skillLevels) out.u32(level);
    out.u32(hero.weaponForm).u32(hero.weaponLevel);
}

void writeHeroes(WireWriter& out, const Player& owner, const std::vector<ItemId>& ids) {
    out.list(ids, [&](ItemId id) { writeHero(out, owner, id); });
}

void writePiece(WireWriter& out, const Player& owner, ItemId id) {
    const OwnedEquipment& piece = owner.equipment.at(id);
    out.u32(piece.kind).u16(id).u32(piece.aptitude).u32(piece.baseValue).u32(piece.exp).u32(piece.level);
    for (uint32_t value : piece.extras) out.u32(value);
}

void writePieces(WireWriter& out, const Player& owner, const std::vector<ItemId>& ids) {
    out.list(ids, [&](ItemId id) { writePiece(out, owner, id); });
}

void writeFragment(WireWriter& out, FragmentKey key, uint32_t count) {
    out.u32(key.first).u32(key.second).u32(count);
}

void writeFragments(WireWriter& out, const Fragments& fragments) {
    out.list(fragments, [&](const auto& entry) { writeFragment(out, entry.first, entry.second); });
}

void writeCounts(WireWriter& out, const Counts& counts) {
    out.list(counts, [&](const auto& entry) { out.u32(entry.first).u32(entry.second); });
}

void writeGoal(WireWriter& out, const Goal& goal) {
    out.u32(goal.id).u32(goal.count).u32(goal.status);
}

void writeStatus(WireWriter& out, const Player& player) {
    out.u32(vipLevel(player)).u32(player.level).u32(player.exp).u32(maxStamina());
    out.u32(levelRow(player.level).getLeadership()).u32(player.friendPoints);
    out.u32(kNoStanding).u32(kNoStanding).u32(kNoStanding).u32(player.souls);
    out.u32(freeSweepsLeft(player)).u32(freeSweepsPerDay(player)).u32(player.vipExp);
}

void writeReward(WireWriter& out, const Reward& reward, RewardLists lists) {
    writeHeroes(out, reward.player(), reward.heroes);
    writeFragments(out, reward.heroFragments);
    writePieces(out, reward.player(), reward.equipment);
    if (lists >= RewardLists::UpToProps) writeCounts(out, reward.props);
    if (lists == RewardLists::All) writeFragments(out, reward.equipmentFragments);
}

void writeFriendRow(WireWriter& out, const Player& other, uint32_t minutesAgo, bool isGifted) {
    const OwnedHero& captain = captainOf(other);
    out.u32(other.id).string(other.name).u32(other.level).u32(minutesAgo).u32(isGifted);
    out.u32(captain.kind).u32(captain.quality).u32(captain.exceed);
}

void writeCard(WireWriter& out, const Player& other) {
    out.u32(other.id).string("").u32(kNoStanding).u32(kNoStanding).u32(kNoStanding);
    out.string(other.signature).u32(fightPower(other));
    writeHeroes(out, other, other.team);
    writeHeroes(out, other, other.bench);
}

void writeAssist(WireWriter& out, const Player& other) {
    out.u32(other.id).u32(other.level).string(other.name);
    writeHero(out, other, other.team.front());
    std::vector<ItemId> worn;
    std::ranges::remove_copy(captainOf(other).worn, std::back_inserter(worn), ItemId{0});
    writePieces(out, other, worn);
}

void writeStaminaMail(WireWriter& out, uint32_t id, const StaminaMail& mail, const Player& sender, Time now) {
    out.u32(id).u32(sender.id).string(sender.name).u32(sender.level).u32(mail.stamina);
    out.u32(static_cast<uint32_t>(mail.sentAt / kMinute)).u32(minutesUntil(mail.expiresAt, now));
}

void writeSystemMail(WireWriter& out, uint32_t id, const SystemMail& mail, Time now) {
    out.u32(id).string(mail.title).string(mail.content).string(formatTime(mail.sentAt));
    out.u32(static_cast<uint32_t>(mail.sentAt / kMinute)).u32(minutesUntil(mail.expiresAt, now));
    out.u32(mail.attachment).u32(mail.status);
}

}  // namespace server
