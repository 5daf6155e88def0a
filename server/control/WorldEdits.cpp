/*
 * Changes players and the world inside a transaction, as told by the words of a console line.
 * Setting and giving share one lookup that finds a plain number by its name, and what it does not
 * know is handled case by case. Both make the player if need be, while pushing works on players
 * who exist already. Words are read strictly in order, and whether they were well formed or too
 * many is left for the caller to check afterwards.
 */
#include "server/control/WorldEdits.h"

#include "config/drop/AttachmentRes.h"
#include "server/control/Words.h"
#include "server/login/Accounts.h"
#include "server/rules/Configuration.h"
#include "server/rules/Inventory.h"
#include "server/rules/Progress.h"
#include "server/rules/Reward.h"
#include "server/seed/Seed.h"
#include "server/social/Friendship.h"
#include "server/social/Mail.h"

namespace server {
namespace {

constexpr char kNoSuchPlayer[] = "no such player";

const std::map<std::string, PropsType> kCounters = {
    {"coins", kPropsCoin},
    {"diamonds", kPropsDiamond},
    {"stamina", kPropsStrength},
    {"hero-bag", kPropsHeroBag},
    {"item-bag", kPropsEquBag},
    {"reroll-stones", kPropsBaptizeStone},
    {"evolve-stones", kPropsEvolveStone},
    {"keys", kPropsMysteryKey},
    {"charms", kPropsLuckCharm},
    {"activity-points", kPropsActivePoint},
    {"gifts-left", kPropsSendStrength},
    {"claims-left", kPropsStrengthMail},
};

const std::map<std::string, uint32_t Player::*> kFields = {
    {"guide", &Player::guideStep},
    {"exp", &Player::exp},
    {"vip-exp", &Player::vipExp},
    {"souls", &Player::souls},
    {"friend-points", &Player::friendPoints},
    {"universal-fragments", &Player::universalFragments},
    {"login-days", &Player::loginDays},
    {"summons-to-purple", &Player::summonsToPurple},
};

// These take the id of a record first.
const std::map<std::string, Counts Player::*> kCountsById = {
    {"props", &Player::props},
    {"bought", &Player::purchases},
    {"mission", &Player::missionCounts},
    {"stars", &Player::stars},
};

// In each of these the first player acts, and the id names the other one.
const std::map<std::string, Result (*)(Transaction&, Player&, UserId)> kDeeds = {
    {"apply", applyForFriendship}, {"accept", acceptApplicant},   {"delete", endFriendship},
    {"gift", giveStamina},         {"invited", acceptInvitation},
};

// Gives the place of the number itself, so the caller can change it, or null for an unknown name.
// For the names in kCountsById it also reads the id: in "set tester props 12 5" it takes the 12
// and leaves the 5 for amountOf.
uint32_t* numberNamed(Player& player, const std::string& what, Words& words) {
    if (const auto* type = entryIn(kCounters, what)) return &counter(player, *type);
    if (const auto* field = entryIn(kFields, what)) return &(player.**field);
    if (const auto* counts = entryIn(kCountsById, what)) return &(player.**counts)[words.number()];
    if (what == "sign-ins") return &player.signIn.count;
    if (what == "sweeps-used") return &player.today.freeSweeps;
    return nullptr;
}

uint64_t amountOf(const std::string& what, Words& words) {
    // Stamina is asked for in points but kept in a finer unit. The product is taken in 64 bits, so
    // a large number of points does not wrap.
    return uint64_t{words.number()} * (what == "stamina" ? kStaminaPerPoint : 1);
}

std::string describe(Result result) {
    return result == kOk ? "" : "refused with " + std::to_string(result);
}

}  // namespace

std::string WorldEdits::set() {
    // The account stands before the name of the thing, so this must read its word first.
    Player* player = anyPlayer();
    const std::string what = m_words.word();
    if (!player) return kNoSuchPlayer;

    if (uint32_t* number = numberNamed(*player, what, m_words)) {
        *number = 0;
        // From zero, crediting amounts to setting. The amount may be read only now, as numberNamed
        // can take an id before it.
        credit(*number, amountOf(what, m_words));
    } else if (what == "level") {
        // A level of 0 becomes 1, and one beyond the top becomes the top.
        setLevel(*player, std::clamp(m_words.number(), 1u, topLevel()));
    } else if (what == "vip") {
        player->vipExp = vipThreshold(m_words.number());
    } else if (what == "stories") {
        // Progress goes back to the first story before the wanted ones are cleared, so a smaller
        // number than before takes stories away as well.
        player->stars.clear();
        player->openNormalStories = player->openExpertStories = 1;
        clearStories(*player, m_words.number());
    } else {
        return "cannot set " + what;
    }
    return "";
}

std::string WorldEdits::give() {
    Player* player = anyPlayer();
    const std::string what = m_words.word();
    if (!player) return kNoSuchPlayer;

    uint32_t* number = numberNamed(*player, what, m_words);
    // Names that are no plain number are tried as items, where the next word is an id.
    if (!number) return giveItem(*player, what);
    credit(*number, amountOf(what, m_words));
    return "";
}

std::string WorldEdits::giveItem(Player& player, const std::string& what) {
    const uint32_t id = m_words.number();
    const bool isHero = ResPool::getHeroPool()->getRes(id) != nullptr;
    if (what == "drop") return describe(Reward(player, m_world.random()).grant(id, m_words.numberOr(1)));
    if (what == "equipment" && ResPool::getEquPool()->getRes(id)) {
        return describe(addEquipment(player, plainEquipment(id, m_words.numberOr(1))) ? kOk : kItemBagFull);
    }
    if (what == "hero" && isHero) {
        // Braces evaluate from left to right, which fixes the order of the optional words: quality
        // first, then level.
        const OwnedHero hero{id, m_words.numberOr(kQualityGreen), m_words.numberOr(1)};
        // Both come unchecked from the line, so a quality outside the known ones and a level of 0
        // are turned away before the hero is added.
        if (hero.quality >= kQualityCount || hero.level == 0) return kWrongArguments;
        return describe(addHero(player, hero) ? kOk : kHeroBagFull);
    }
    // Reached for an unknown kind of thing and also for an id that has no hero or equipment
    // record.
    return "cannot give " + what + " " + std::to_string(id);
}

std::string WorldEdits::push() {
    const std::string what = m_words.word();
    if (what == "mail") return pushMail();
    if (what == "notice") {
        m_world.announce(m_words.text());
        return "";
    }

    const auto* deed = entryIn(kDeeds, what);
    if (!deed && what != "online") return "cannot push " + what;
    Player* actor = existingPlayer();
    // A deed names two accounts, the actor's first. "online" names one, and pointing other at the
    // actor lets a single test cover both forms.
    const Player* other = deed ? existingPlayer() : actor;
    if (!actor || !other) return kNoSuchPlayer;
    if (deed) return describe((*deed)(m_world, *actor, other->id));
    tellFriendsOfArrival(m_world, *actor);
    return "";
}

std::string WorldEdits::pushMail() {
    Player* receiver = existingPlayer();
    // Without a further word the mail has no attachment, which 0 stands for, so only other ids are
    // looked up.
    const uint32_t attachment = m_words.numberOr(0);
    if (!receiver) return kNoSuchPlayer;
    if (attachment != 0 && !ResPool::getAttachmentResPool()->getRes(attachment)) return "no such attachment";
    sendSystemMail(m_world, *receiver, "殿堂来信", "勇士，殿堂一切安好，盼你早日凯旋。", attachment);
    return "";
}

// Takes one word as the account. Unlike anyPlayer it creates nothing.
Player* WorldEdits::existingPlayer() {
    return m_world.edit(m_accounts.find(AccountKind::Platform, m_words.word()).value_or(0));
}

Player* WorldEdits::anyPlayer() {
    const std::string account = m_words.word();
    auto id = account.empty() ? std::nullopt : m_accounts.findOrCreate(AccountKind::Platform, account);
    if (!id) return nullptr;
    // An account can exist before its player does, so finding the id is not enough. The player is
    // then added with the first of the starting heroes.
    if (Player* player = m_world.edit(*id)) return player;
    return &m_world.add(newPlayer(*id, account, startingHeroes().front()->getResId(), m_world.now()));
}

}  // namespace server
