// The records that several replies share, in their layout on the wire.
#pragma once

#include "server/player/Player.h"
#include "server/wire/WireWriter.h"

namespace server {

class Reward;
struct Goal;

void writeHero(WireWriter& out, const Player& owner, ItemId id);
void writeHeroes(WireWriter& out, const Player& owner, const std::vector<ItemId>& ids);
void writePiece(WireWriter& out, const Player& owner, ItemId id);
void writePieces(WireWriter& out, const Player& owner, const std::vector<ItemId>& ids);
void writeFragment(WireWriter& out, FragmentKey key, uint32_t count);
void writeFragments(WireWriter& out, const Fragments& fragments);
void writeCounts(WireWriter& out, const Counts& counts);
void writeGoal(WireWriter& out, const Goal& goal);
void writeStatus(WireWriter& out, const Player& player);

// Replies differ in how many of a reward's five lists they carry.
enum class RewardLists { UpToEquipment, UpToProps, All };
void writeReward(WireWriter& out, const Reward& reward, RewardLists lists = RewardLists::All);

// Another player: as a row of the friend lists, as his card, and as an assist.
void writeFriendRow(WireWriter& out, const Player& other, uint32_t minutesAgo, bool isGifted);
void writeCard(WireWriter& out, const Player& other);
void writeAssist(WireWriter& out, const Player& other);

void writeStaminaMail(WireWriter& out, uint32_t id, const StaminaMail& mail, const Player& sender, Time now);
void writeSystemMail(WireWriter& out, uint32_t id, const SystemMail& mail, Time now);

}  // namespace server
