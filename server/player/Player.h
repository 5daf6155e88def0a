// All that the server keeps of one player, as plain values. A new field also needs a line in PlayerCodec.cpp.
#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "config/GameEnums.h"
#include "server/player/Ids.h"

namespace server {

// Seconds since the Unix epoch.
using Time = int64_t;

struct OwnedHero {
    uint32_t kind = 0;
    uint32_t quality = 0;
    uint32_t level = 1;
    uint32_t exceed = 0;
    uint32_t exp = 0;
    bool isProtected = false;
    std::array<ItemId, kEquipPosCount> worn{};
    std::array<uint32_t, kSkillSlotCount> skillLevels{};
    uint32_t weaponForm = 0;
    uint32_t weaponLevel = 1;

    bool operator==(const OwnedHero&) const = default;
};

struct OwnedEquipment {
    uint32_t kind = 0;
    uint32_t level = 1;
    uint32_t baseValue = 0;
    uint32_t aptitude = 0;
    uint32_t exp = 0;
    std::array<uint32_t, kEquPropertyCount> extras{};

    bool operator==(const OwnedEquipment&) const = default;
};

// Counts by kind and quality.
using FragmentKey = std::pair<uint32_t, uint32_t>;
using Fragments = std::map<FragmentKey, uint32_t>;
// Counts by the id of a configuration record.
using Counts = std::map<uint32_t, uint32_t>;

// The formation of the last battle, with the heroes in the places that the player gave them.
struct Placement {
    uint32_t formation = 0;
    std::vector<ItemId> team;
    std::vector<ItemId> bench;

    bool operator==(const Placement&) const = default;
};

struct Battle {
    // How the assist was lent, and so how he is paid at the end. A battle stored by an earlier version does not say.
    enum Lent : uint32_t { kLentUntold, kLentAsFriend, kLentAsStranger };
    enum StandIn : uint32_t { kStandInUntold, kNoStandIn, kFirstWinStandIn };

    uint32_t id = 0;
    bool isOpen = false;
    uint32_t story = 0;
    uint32_t section = 0;
    UserId assist = 0;
    // Lent as a stranger whom this server offered, who may lend again to a battle that replaces this one unended.
    bool isAssistOffered = false;
    uint32_t assistLent = kLentUntold;
    // Whether the client fights the stand-in of the tutorial's first win instead, as it decided when the battle began.
    // A battle stored by an earlier version does not say.
    uint32_t standIn = kStandInUntold;

    bool operator==(const Battle&) const = default;
};

struct StaminaMail {
    UserId sender = 0;
    uint32_t stamina = 0;
    Time sentAt = 0;
    Time expiresAt = 0;

    bool operator==(const StaminaMail&) const = default;
};

struct SystemMail {
    enum Status : uint32_t { kUnread, kAttachmentWaiting, kFinished };

    std::string title;
    std::string content;
    uint32_t attachment = 0;
    uint32_t status = kUnread;
    Time sentAt = 0;
    Time expiresAt = 0;

    bool operator==(const SystemMail&) const = default;
};

// What starts afresh when the day turns.
struct Today {
    int64_t day = 0;
    bool signedIn = false;
    uint32_t freeSweeps = 0;
    uint32_t freeSpins = 0;
    Counts sectionRuns;
    std::set<UserId> gifted;

    bool operator==(const Today&) const = default;
};

struct SignInMonth {
    int64_t month = 0;
    uint32_t count = 0;
    std::set<uint32_t> claimedTiers;

    bool operator==(const SignInMonth&) const = default;
};

struct Player {
    static constexpr uint32_t kSummonsToSurePurple = 10;

    UserId id = 0;
    std::string name;
    std::string signature;
    uint32_t guideStep = 0;
    uint32_t level = 1;
    uint32_t exp = 0;
    uint32_t vipExp = 0;
    uint32_t friendPoints = 0;
    uint32_t souls = 0;

    // A resident is played by the server, and always seems to have left idleMinutes ago.
    bool isResident = false;
    uint32_t idleMinutes = 0;
    Time seenAt = 0;
    uint32_t loginDays = 0;
    uint32_t loginStreak = 0;
    Today today;

    std::map<ItemId, OwnedHero> heroes;
    std::map<ItemId, OwnedEquipment> equipment;
    ItemId lastHeroId = 0;
    ItemId lastEquipmentId = 0;
    Fragments heroFragments;
    uint32_t universalFragments = 0;
    Fragments equipmentFragments;
    // Currencies, counters and bag items alike.
    Counts props;
    // Up to when stamina has been regenerated.
    Time staminaAt = 0;
    Counts purchases;
    std::set<std::string> giftCodes;

    // The captain comes first.
    std::vector<ItemId> team;
    std::vector<ItemId> bench;
    Placement placement;
    // Only the learnt formations.
    Counts formationLevels;

    Counts stars;
    uint32_t openNormalStories = 1;
    uint32_t openExpertStories = 1;
    Battle battle;

    Counts missionCounts;
    std::set<uint32_t> claimedMissions;

    Time rareSummonFreeAt = 0;
    Time praySummonFreeAt = 0;
    uint32_t summonsToPurple = kSummonsToSurePurple;

    SignInMonth signIn;
    std::set<uint32_t> claimedPresents;
    Time spinFreeAt = 0;
    bool hasWheelPrize = false;
    uint32_t wheelSlot = 0;

    std::set<UserId> friends;
    std::map<UserId, Time> applicants;
    bool wasApproached = false;
    // The strangers offered to the client as assists since the login, whom it may still list, oldest first.
    std::vector<UserId> offeredStrangers;
    UserId inviter = 0;
    // The level of each player whom this one invited.
    std::map<UserId, uint32_t> invitees;
    std::set<uint32_t> claimedInviteAwards;

    uint32_t lastMailId = 0;
    std::map<uint32_t, StaminaMail> staminaMails;
    std::map<uint32_t, SystemMail> systemMails;

    bool operator==(const Player&) const = default;
};

// The entry under a key, or null.
template <class Map>
auto* entryIn(Map& map, const typename Map::key_type& key) {
    auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

// The count under a key; 0 where there is none.
template <class Map>
uint32_t countIn(const Map& map, const typename Map::key_type& key) {
    const uint32_t* count = entryIn(map, key);
    return count ? *count : 0;
}

template <class Range, class Value>
bool holds(const Range& range, const Value& value) {
    return std::find(std::begin(range), std::end(range), value) != std::end(range);
}

}  // namespace server
