/*
 * Fills a fresh world with accounts and players, then ties them together. The veteran is created
 * and equipped first, then each resident in table order is created and grown to his level;
 * friendships, applications, invitations and mails come last, because they need the ids of both
 * sides. growTo is the shared step: it sets the level, works out the team size and the best
 * affordable rank, and replaces the heroes. The world's own dice are used throughout, so the order
 * of the calls also decides the rolls.
 */
#include "server/seed/Seed.h"

#include "config/drop/AttachmentRes.h"
#include "config/equip/EquResCfg.h"
#include "config/hero/HeroResCfg.h"
#include "config/story/StoryResCfg.h"
#include "server/login/Accounts.h"
#include "server/rules/Calendar.h"
#include "server/rules/Campaign.h"
#include "server/rules/Configuration.h"
#include "server/rules/Inventory.h"
#include "server/rules/Progress.h"
#include "server/social/Friendship.h"
#include "server/social/Mail.h"

namespace server {
namespace {

// The account's prefix decides how connectVeteran treats a resident, and idleMinutes also dates an
// applicant's request.
struct Resident {
    const char* account;
    const char* name;
    uint32_t level;
    uint32_t idleMinutes;
    const char* signature;
};

// In this order they get the user ids after the veteran's.
constexpr Resident kResidents[] = {
    {"friend1", "青岚", 58, 3, "风起之时，便是出征之日。"},
    {"friend2", "墨白", 52, 25, "每天记得互送体力哦！"},
    {"friend3", "红叶", 45, 130, "秋天的第一张紫卡。"},
    {"friend4", "铁山", 38, 600, "稳扎稳打。"},
    {"friend5", "小满", 27, 2000, "新手上路，请多关照。"},
    {"friend6", "远舟", 20, 7300, ""},
    {"applicant1", "白露", 41, 10, "求一位大佬带带我。"},
    {"applicant2", "惊蛰", 33, 95, "一声惊雷，万物复苏。"},
    {"applicant3", "长歌", 24, 1600, "且行且歌。"},
    {"stranger1", "初见", 6, 2, "刚来，多多指教。"},
    {"stranger2", "阿木", 8, 7, "种树的人。"},
    {"stranger3", "晴川", 10, 12, "晴川历历。"},
    {"stranger4", "南星", 12, 18, "向南走。"},
    {"stranger5", "石头", 15, 26, "硬碰硬。"},
    {"stranger6", "夜航", 18, 33, "只在夜里上线。"},
    {"stranger7", "听雨", 22, 41, "雨天适合扫荡。"},
    {"stranger8", "飞羽", 26, 55, "轻装上阵。"},
    {"stranger9", "寒江", 31, 70, "独钓寒江雪。"},
    {"stranger10", "赤霄", 36, 90, "剑未出鞘。"},
    {"stranger11", "归燕", 42, 150, "春天就回来。"},
    {"stranger12", "云深", 48, 240, "不知处。"},
    {"stranger13", "北辰", 54, 400, "众星拱之。"},
    {"stranger14", "天行", 60, 800, "自强不息。"},
    {"popular", "万人迷", 50, 1, "好友已满，下次再约。"},
};

// Friendship is stored on both sides. kMaxFriends is not checked here, so the callers must keep
// within it.
void befriend(Player& one, Player& other) {
    one.friends.insert(other.id);
    other.friends.insert(one.id);
}

// At the highest rank that suits the player's level and of which he leads that many.
OwnedHero strongestAffordable(const Player& player, size_t heroCount) {
    constexpr uint32_t kLevelsLeftToGain = 2;
    OwnedHero best{.quality = kQualityGreen};
    HeroQuality quality{};
    uint32_t exceed = 0;
    // Climbs one step at a time until the table has no next one. Plain green is the starting point
    // and is taken without either check.
    while (ResPool::getHeroResCfg()->getNextQualityExceedLv(best.quality, best.exceed, quality, exceed) == 0) {
        const OwnedHero better{.quality = quality, .exceed = exceed};
        // The cap of a step must stay below the player's own level: at level 58 a step capped at
        // 60 is refused.
        if (evolutionStep(quality, exceed).getMaxLv() >= player.level) break;
        if (leadershipNeeded(better) * heroCount > levelRow(player.level).getLeadership()) break;
        best = better;
    }
    // Two levels under the cap, but at least 1: a cap of 20 gives 18, and a cap of 2 gives 3 - 2 =
    // 1.
    best.level =
        std::max(evolutionStep(best.quality, best.exceed).getMaxLv(), kLevelsLeftToGain + 1) - kLevelsLeftToGain;
    return best;
}

// The best wearable kind for each slot that the hero's level allows.
void dress(Player& player, OwnedHero& hero, Random& random) {
    std::map<EquipPos, const EquRes*> best;
    for (const EquRes* kind : ResPool::getEquPool()->getAll()) {
        const bool fits = ResPool::getEquResCfg()->isWearableAt(*kind, kind->getQuality(), hero.level);
        // The type becomes an index into worn below, so kinds beyond the wearable slots must be
        // left out.
        if (!fits || kind->getType() >= kEquipPosCount) continue;
        const EquRes*& chosen = best[kind->getType()];
        // Strictly better only, so among equal qualities the first in the table stays.
        if (!chosen || kind->getQuality() > chosen->getQuality()) chosen = kind;
    }
    for (const auto& [slot, kind] : best) {
        OwnedEquipment piece = plainEquipment(kind->getResId(), player.level / 3);
        reroll(piece, random);
        // When no piece could be added, the slot holds 0.
        hero.worn[slot] = addEquipment(player, piece).value_or(0);
    }
}

size_t countOpen(const Player& player, std::initializer_list<UnlockFunctionRes::FunctionType> functions) {
    return std::ranges::count_if(functions, [&](auto function) { return isUnlocked(player, function); });
}

void connectVeteran(Transaction& world, Player& veteran, std::map<std::string, Player*>& residents) {
    for (auto& [account, resident] : residents) {
        if (account.starts_with("friend")) befriend(veteran, *resident);
        // The application is dated back by the idle time: applicant1 applied 10 minutes ago.
        if (account.starts_with("applicant"))
            veteran.applicants[resident->id] = world.now() - resident->idleMinutes * kMinute;
    }
    // Indexing the map would insert a null pointer for an unknown account, so the names here must
    // also stand in kResidents.
    for (const char* account : {"friend1", "friend2", "friend3"}) residents[account]->inviter = veteran.id;
    for (const char* account : {"friend1", "friend2", "stranger1"})
        sendStaminaMail(world, *residents[account], veteran);

    sendWelcomeMail(world, veteran);
    const auto& attachments = ResPool::getAttachmentResPool()->getKey();
    // The welcome mail takes the attachment at position 0, and these two take the next ones. The
    // last mail passes 0 as the id, which means no attachment.
    sendSystemMail(world, veteran, "维护补偿", "服务器维护已经结束，感谢你的耐心等待，请查收补偿。",
                   entryAt(attachments, 1));
    sendSystemMail(world, veteran, "援军抵达", "远方的英雄听闻你的战绩，特来投奔。", entryAt(attachments, 2));
    sendSystemMail(world, veteran, "活动公告", "活动剧本每天轮换开放，别忘了去挑战。", 0);
}

}  // namespace

bool seedWorld(Transaction& world, Accounts& accounts) {
    // Gives null when the account has no id. The pointers are used again after later players are
    // added, so the references from world.add have to stay valid.
    auto create = [&](const char* account, const char* name) -> Player* {
        auto id = accounts.findOrCreate(AccountKind::Platform, account);
        return id ? &world.add(newPlayer(*id, name, startingHeroes().front()->getResId(), world.now())) : nullptr;
    };

    Player* veteran = create("veteran", "殿堂老兵");
    if (!veteran) return false;
    makeVeteran(*veteran, world.random(), world.now());

    std::map<std::string, Player*> residents;
    for (const Resident& resident : kResidents) {
        Player* player = residents[resident.account] = create(resident.account, resident.name);
        if (!player) return false;
        player->isResident = true;
        player->idleMinutes = resident.idleMinutes;
        player->signature = resident.signature;
        // The map already holds this resident, so variety starts at 1 and neighbours get shifted
        // teams; the veteran uses 0.
        growTo(*player, resident.level, residents.size(), world.random());
    }
    // Fills the friend list of `popular` exactly: ten friends, stranger5 to stranger14. A larger
    // kMaxFriends needs as many more strangers in the table.
    for (size_t i = 0; i < kMaxFriends; ++i)
        befriend(*residents["popular"], *residents["stranger" + std::to_string(i + 5)]);
    connectVeteran(world, *veteran, residents);
    return true;
}

void growTo(Player& player, uint32_t level, size_t variety, Random& random) {
    using Unlock = UnlockFunctionRes;
    constexpr size_t kPlacesFromTheStart = 3;
    player.guideStep = kGuideFinished;
    // Comes before the counts and the choice of rank below, which go by the player's level.
    setLevel(player, std::min(level, topLevel()));

    const size_t teamSize =
        kPlacesFromTheStart + countOpen(player, {Unlock::kFunctionMember4, Unlock::kFunctionMember5});
    // The last bench place stays free.
    const size_t benchSize = countOpen(player, {Unlock::kFunctionBench1, Unlock::kFunctionBench2});
    const std::vector<const HeroRes*> kinds = playableHeroes();
    // Leadership is reckoned for one hero more than gets placed, which leaves a margin for the
    // free bench place.
    OwnedHero hero = strongestAffordable(player, teamSize + benchSize + 1);

    // The starting heroes go and the ids begin anew. The bench is only appended to, so it must be
    // empty on entry.
    player.heroes.clear();
    player.lastHeroId = 0;
    player.team.clear();
    for (size_t place = 0; place < teamSize + benchSize; ++place) {
        // Wraps around the table: with 20 kinds and variety 19, the first three places get kinds
        // 19, 0 and 1.
        hero.kind = kinds[(variety + place) % kinds.size()]->getResId();
        (place < teamSize ? player.team : player.bench).push_back(*addHero(player, hero));
    }
    // Only the captain is dressed. This needs the finished team, since he is looked up by his id.
    dress(player, player.heroes.at(player.team[0]), random);
    player.placement.team = player.team;
    player.placement.bench = player.bench;
}

void clearStories(Player& player, size_t count) {
    const auto& stories = storiesOf(kStoryNormal);
    // The count is capped because a span cannot give more than it has; a larger one clears the
    // whole campaign.
    for (uint32_t story : std::span(stories).first(std::min(count, stories.size()))) {
        for (uint32_t section : sectionsOf(story)) passSection(player, story, section, StoryResCfg::getMaxStar());
    }
}

}  // namespace server
