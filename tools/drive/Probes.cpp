/*
 * Answers a script's questions about the game with whole numbers found by name, and writes out the
 * player's belongings as text. probe() looks first among the figures that need no player, then
 * among those that read the player's state, which it allows only in the game scene.
 * describeBelongings() gathers one line per item in a sorted multiset, so that its text depends on
 * what is owned and not on the order in which the pools list it. Nothing is cached: each call
 * reads the model, the scene or the files anew.
 */
#include "tools/drive/Probes.h"

#include <sqlite3.h>

#include <filesystem>

#include "config/ResPool.h"
#include "config/database/ResManage.h"
#include "config/device/DeviceInit.h"
#include "config/drop/ConsumeRes.h"
#include "config/player/ResCfg.h"
#include "login/resource/ResProgressBar.h"
#include "model/Model.h"
#include "model/friend/FriendListManage.h"
#include "model/mail/StrengthMailManage.h"
#include "model/mail/SystemMailManage.h"
#include "model/player/GMPlayer.h"
#include "model/pool/EquFragPool.h"
#include "model/pool/EquPool.h"
#include "model/pool/FragmentPool.h"
#include "model/pool/HeroPool.h"
#include "model/pool/PropsPool.h"
#include "model/progress/GuideManage.h"
#include "model/story/StatusManage.h"
#include "stage/base/Clock.h"
#include "stage/base/Files.h"
#include "stage/base/Log.h"
#include "tools/drive/Failure.h"
#include "tools/drive/Target.h"
#include "ui/hall/StaminaClock.h"
#include "ui/story/formation/FormatCarBG.h"

namespace drive {

using stage::format;

namespace {

using Lines = std::multiset<std::string>;

const GMPlayer& player() {
    // The hero pool stands for the whole game scene here. probe() calls this function for the
    // check alone.
    if (!HeroPool::getHeroPool()) throw Failure("the player's state exists only in the game scene");
    return *Model::getModel()->getPlayer();
}

const Hero& captain() {
    const Hero* hero = HeroPool::getHeroPool()->getHeroInfo(player().getCaptain());
    // Fails instead of giving 0, so a script cannot mistake a missing captain for one of level 0.
    if (!hero) throw Failure("there is no captain");
    return *hero;
}

int friendRows(FriendInfo::FriendType type) {
    return FriendListManage::getManage()->getFriendCount(type);
}

// The hero on the Nth slot of the lineup confirmation on show, the fighters' slots first; 0 for an empty one.
int64_t heroOnFormationSlot(uint32_t place) {
    std::vector<const FormatCarBG*> slots;
    for (const stage::Node* node : nodesOfRunningScene()) {
        if (const auto* slot = dynamic_cast<const FormatCarBG*>(node); slot && isOnShow(*slot)) slots.push_back(slot);
    }
    // Slots count from 1, so place 1 is slots[0]. A plain "formation-slot" without a number
    // arrives as 0 and fails here.
    if (place == 0 || place > slots.size()) throw Failure(format("there is no formation slot %u on show", place));
    const FormatCarNode* card = slots[place - 1]->getContain();
    // The card's tag serves as the id of its hero.
    return card ? card->getTag() : 0;
}

// The argument is the number after the name's colon.
using Probe = std::function<int64_t(uint32_t)>;

// Every entry takes the number, though most ignore it; a name without a colon passes 0.
const std::map<std::string, Probe> kProbes = {
    {"level", [](auto) { return player().getPlayerLv(); }},
    {"vip", [](auto) { return player().getVipLv(); }},
    {"coins", [](auto) { return player().getCoinSum(); }},
    {"diamonds", [](auto) { return player().getDiamondSum(); }},
    {"stamina", [](auto) { return player().getCurStrength(); }},
    {"stamina-max", [](auto) { return stamina::getMaxPoints(player()); }},
    {"souls", [](auto) { return player().getSoul(); }},
    {"friendship", [](auto) { return player().getFriPoint(); }},
    {"heroes", [](auto) { return player().getAllHeroCount(); }},
    {"squad", [](auto) { return player().getMasterHeroCount(); }},
    {"bench", [](auto) { return player().getSlaveHeroCount(); }},
    {"captain", [](auto) { return player().getCaptain(); }},
    {"captain-level", [](auto) { return captain().getLv(); }},
    {"captain-rank", [](auto) { return captain().getQualityExceedLv(); }},
    {"equipment", [](auto) { return player().getEquCount(); }},
    {"hero-bag", [](auto) { return player().getHeroBag(); }},
    {"item-bag", [](auto) { return player().getEquBag(); }},
    {"universal-fragments", [](auto) { return FragmentPool::getFragPool()->getUniversalFragCount(); }},
    {"friends", [](auto) { return friendRows(FriendInfo::kFriendTypeFriend); }},
    {"applications", [](auto) { return friendRows(FriendInfo::kFriendTypeApply); }},
    {"stamina-mails", [](auto) { return StrengthMailManage::getManage()->getMailCount(); }},
    {"system-mails", [](auto) { return SystemMailManage::getManage()->getMailCount(); }},
    {"guide-step", [](auto) { return GuideManage::getManage()->getCurStep(); }},
    {"formation-slot", heroOnFormationSlot},
    {"stars", [](uint32_t section) { return StatusManage::getStatusManage()->getNormalSectionStar(section); }},
    {"props",
     [](uint32_t typeOrResId) {
         const Props* props = PropsPool::getPropsPool()->getPropsInfo(typeOrResId);
         // Props that the pool does not know count as 0, so a script can ask for them before the
         // player has any.
         return props ? props->getCount() : 0;
     }},
};

// Opens the database in the game's folder, so the figure is what is stored there.
int64_t storedConfigVersion() {
    return ResManage(stage::Files::writableFolder() + DeviceInit::getResDBName()).getResCfg()->getResVersion();
}

// The rows of every table, in an order of their own; two databases of the same content give the same figure.
int64_t digestOfDatabase(const std::string& path) {
    // Builds one long text of table names and rows, then hashes it. Both levels go through
    // select(), whose sorted result makes the order of tables and rows irrelevant.
    sqlite3* database = nullptr;
    if (sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a connection even when opening fails, and it has to be closed;
        // closing null does nothing.
        sqlite3_close(database);
        throw Failure("cannot open " + path);
    }
    const auto select = [&](const std::string& sql) {
        // A multiset sorts the rows but keeps repeated ones, so a row held twice differs from a
        // row held once.
        Lines rows;
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            std::string row;
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                // The text must be asked for before its length: the call may convert the value,
                // and the length is then that of the converted text. A number 42 gives "42" and 2
                // bytes.
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
                // Ending each column with a separator keeps the rows "ab", "c" and "a", "bc"
                // apart. The text is copied at once, because SQLite's pointer does not outlast the
                // next step.
                row += (text ? std::string(text, sqlite3_column_bytes(statement, column)) : "NULL") + '\x1f';
            }
            rows.insert(row);
        }
        // Statements are finalized before the connection is closed, as sqlite3_close() refuses
        // while one is left.
        sqlite3_finalize(statement);
        return rows;
    };
    std::string all;
    for (const std::string& table : select("SELECT name FROM sqlite_master WHERE type = 'table'")) {
        // The name came back as a row of one column, so its last character is the separator and is
        // cut off.
        const std::string name = table.substr(0, table.size() - 1);
        all += name + '\n';
        // The quotes let a table bear a name that is also an SQL keyword.
        for (const std::string& row : select("SELECT * FROM \"" + name + '"')) all += row + '\n';
    }
    sqlite3_close(database);
    // The shift clears the top bit, so a 64-bit hash stays positive or zero as a signed figure.
    return static_cast<int64_t>(std::hash<std::string>()(all) >> 1);
}

// The playthrough keeps what its server offers beside the game's folder.
std::string offeredFolder() {
    return stage::Files::writableFolder() + "../update/";
}

int64_t configDigest() {
    return digestOfDatabase(stage::Files::writableFolder() + DeviceInit::getResDBName());
}

// Equals the digest of the game's own database when both hold the same content, even if the two
// files differ byte for byte.
int64_t offeredConfigDigest() {
    return digestOfDatabase(offeredFolder() + DeviceInit::getResDBName());
}

// Offered files that the game does not hold as they are offered; a bundle's files count one by one.
int64_t downloadsDiffering() {
    namespace fs = std::filesystem;
    int64_t differing = 0;
    std::error_code error;
    // With an error code, a folder that does not exist gives an empty walk instead of an
    // exception, so the count is 0 when nothing is offered.
    for (const auto& entry : fs::recursive_directory_iterator(offeredFolder(), error)) {
        if (!entry.is_regular_file()) continue;
        fs::path name = entry.path().lexically_relative(offeredFolder());
        // The configuration is compared by content through the two digests, so it is left out
        // here.
        if (name == DeviceInit::getResDBName()) continue;
        // The game holds a bundle's files without the bundle's folder: "pack1/image/a.png" is
        // looked up as "image/a.png".
        if (name.begin()->string().starts_with("pack")) name = name.lexically_relative(*name.begin());
        const auto held = stage::Files::read(stage::Files::writableFolder() + name.string());
        // A file that the game lacks reads as no value, which is unequal to any contents, so
        // missing and changed files both count.
        if (held != stage::Files::read(entry.path())) ++differing;
    }
    return differing;
}

int64_t loadingPercent() {
    for (const stage::Node* node : nodesOfRunningScene()) {
        // The first bar found in the scene is the one that answers.
        if (const auto* bar = dynamic_cast<const ResProgressBar*>(node)) return bar->getPercent();
    }
    throw Failure("there is no loading bar");
}

// These need no player.
const std::map<std::string, int64_t (*)()> kDeviceProbes = {
    {"config-version", storedConfigVersion},
    {"config-digest", configDigest},
    {"offered-config-digest", offeredConfigDigest},
    {"downloads-differing", downloadsDiffering},
    {"loading", loadingPercent},
    {"clock-ms", stage::Clock::sinceBootMilliseconds},
};

void addHeroes(Lines& lines) {
    for (int i = 0; i < player().getAllHeroCount(); ++i) {
        const uint32_t id = player().getAllHeroId(i);
        const Hero* hero = HeroPool::getHeroPool()->getHeroInfo(id);
        // The player's list and the pool are separate, so an id found in only one of them is
        // reported instead of skipped.
        if (!hero) throw Failure(format("hero %u is listed but not in the pool", id));
        std::string line = format("hero %u: kind %u rank %u level %u exp %u place %u protected %d wears", id,
                                  hero->getResId(), hero->getQualityExceedLv(), hero->getLv(), hero->getLvCurExp(),
                                  player().getHeroLineType(id), hero->isProtected());
        // Worn pieces, skills and the weapon are added only where there are any, so an empty skill
        // slot leaves no trace in the line.
        for (const uint32_t worn : hero->getEquIds()) line += format(" %u", worn);
        for (uint32_t slot = 0; slot < kSkillSlotCount; ++slot) {
            if (const Skill* skill = hero->getSkill(SkillRef{slot})) line += format(" skill %u", skill->getLevel());
        }
        if (const Sanctity* weapon = hero->getSanctity()) {
            line += format(" weapon %u/%u", weapon->getPeriod(), weapon->getLv());
        }
        lines.insert(line);
    }
}

void addEquipment(Lines& lines) {
    for (int i = 0; i < player().getEquCount(); ++i) {
        const uint32_t id = player().getEquId(i);
        const Equipment* piece = EquPool::getEquPool()->getEquInfo(id);
        if (!piece) throw Failure(format("piece %u is listed but not in the pool", id));
        // The wearer is asked of the player, while a hero's line lists the pieces it wears, so the
        // bond between the two shows from both sides.
        lines.insert(format("piece %u: kind %u level %d exp %d aptitude %u base %u wearer %u", id, piece->getResId(),
                            piece->getLv(), piece->getExp(), piece->getAptitude(), piece->getBaseValue(),
                            player().getEquHeroId(id)));
    }
}

template <typename Pool>
void addFragments(Lines& lines, const Pool& pool) {
    // Any pool with these two calls will do; the hero and equipment fragments need no common base
    // class.
    for (int i = 0; i < pool.getFragmentCount(); ++i) {
        const auto* stack = pool.getFragment(i);
        lines.insert(format("fragments %u/%u: %u", stack->getResId(), stack->getQuality(), stack->getCount()));
    }
}

void addCounters(Lines& lines) {
    for (const ConsumeRes* res : ResPool::getConsumeResPool()->getAll()) {
        // Stamina grows meanwhile; the check after a new login allows for it.
        if (res->getConsumeType() == kPropsStrength) continue;
        // Calls the "props" entry directly with the id, which spares building a name such as
        // "props:5" and parsing it again. A resource that the pool lacks is written as 0.
        lines.insert(format("counter %u: %ld", res->getResId(), kProbes.at("props")(res->getResId())));
    }
    for (int i = 0; i < player().getPropsCount(); ++i) {
        const uint32_t resId = player().getPropsResId(i);
        // Worded unlike the counters above, so a resource found in both lists gives two distinct
        // lines.
        lines.insert(format("in the bag %u: %ld", resId, kProbes.at("props")(resId)));
    }
    // A figure belongs here only if a new login and the passing of time leave it alone, since the
    // text is to read the same afterwards.
    for (const char* name : {"level", "vip", "souls", "friendship", "universal-fragments", "friends", "system-mails"}) {
        lines.insert(format("%s: %ld", name, probe(name)));
    }
}

}  // namespace

int64_t probe(const std::string& name) {
    // Asked first and by the whole name, so these figures work before the game scene exists.
    if (const auto found = kDeviceProbes.find(name); found != kDeviceProbes.end()) return found->second();
    const size_t colon = name.find(':');
    // "props:41000015" looks up "props"; without a colon, substr() up to npos gives the whole
    // name.
    const auto found = kProbes.find(name.substr(0, colon));
    if (found == kProbes.end()) throw Failure("there is no figure called " + name);
    // Called only to fail outside the game scene, before an entry touches pools that may not exist
    // yet. An unknown name is reported ahead of this.
    player();
    // atoi() gives 0 for text that does not start with a number, the same as for no colon at all.
    return found->second(colon == std::string::npos ? 0 : std::atoi(name.c_str() + colon + 1));
}

std::string describeBelongings() {
    // Calling player() first makes this fail outside the game scene before the pools below are
    // used.
    Lines lines = {"name: " + player().getName(), "signature: " + player().getSignName()};
    addHeroes(lines);
    addEquipment(lines);
    addFragments(lines, *FragmentPool::getFragPool());
    addFragments(lines, *EquFragPool::getFragPool());
    addCounters(lines);

    std::string text;
    // The set is already in order, and equal lines are each written, so the text can be compared
    // as a plain string.
    for (const std::string& line : lines) text += line + '\n';
    return text;
}

}  // namespace drive
