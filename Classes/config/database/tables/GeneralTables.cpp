// The data version, id ranges, the player, unlocks, sounds and notices.
#include "config/database/ResManage.h"
#include "config/database/tables/Column.h"
#include "config/media/SoundRes.h"
#include "config/player/NoticeResCfg.h"
#include "config/player/PlayerLevelRes.h"
#include "config/player/PlayerResCfg.h"
#include "config/player/ResCfg.h"
#include "config/player/UnlockFunctionRes.h"
#include "config/pool/ResIdCfg.h"

using namespace tables;

// This table has no ID column, so a keyed write would have nothing to match. Rows::Single makes
// each write replace whatever version was stored before.
const RecordTable<ResCfg>& tables::resCfg() {
    using R = ResCfg::Row;
    static const std::vector<Column<ResCfg>> columns = {
        {"resVersion", &R::resVersion},
    };
    static const auto table = describe("ResCfg", Table::Rows::Single, columns);
    return table;
}

// Never returns null: when no row can be read, the caller gets a default ResCfg and can compare
// versions without a check. The move is needed because the conditional would otherwise try to copy
// the unique_ptr.
std::unique_ptr<ResCfg> ResManage::getResCfg() {
    std::unique_ptr<ResCfg> version = readFirst(resCfg());
    return version ? std::move(version) : std::make_unique<ResCfg>();
}

const RecordTable<PlayerResCfg>& tables::playerResCfg() {
    using R = PlayerResCfg::Row;
    // The three slaveHero levels are separate members, so each has its own line; Numbered works
    // only with a std::array member. To make them an array, the class and this list have to change
    // together, and Numbered{"slaveHero", "Lv"} would give the same column names.
    static const std::vector<Column<PlayerResCfg>> columns = {
        {"ID", &R::id, key()},
        {"evolveNeedLv", &R::evolveNeedLv},
        {"decompNeedLv", &R::decompNeedLv},
        {"refinNeedLv", &R::refinNeedLv},
        {"equRefinNeedLv", &R::equRefinNeedLv},
        {"equStrongNeedLv", &R::equStrongNeedLv},
        {"slaveHero1Lv", &R::slaveHero1Lv},
        {"slaveHero2Lv", &R::slaveHero2Lv},
        {"slaveHero3Lv", &R::slaveHero3Lv},
        {"baseUpgradeExp", &R::baseUpgradeExp},
        {"upgradeExpParam1", &R::upgradeExpParam1},
        {"upgradeExpParam2", &R::upgradeExpParam2},
        {"baseLead", &R::baseLead},
        {"leadParam", &R::leadParam},
        {"baseHeroBag", &R::baseHeroBag},
        {"heroBagParam", &R::heroBagParam},
        {"baseEquBag", &R::baseEquBag},
        {"equBagParam", &R::equBagParam},
        {"baseFriendNumber", &R::baseFriendNumber},
        {"friendNumberParam", &R::friendNumberParam},
        {"baseStrength", &R::baseStrength},
        {"baseStrengthAward", &R::baseStrengthAward},
        {"strengthAwardParam", &R::strengthAwardParam},
    };
    static const auto table = describe("PlayerResCfg", columns);
    return table;
}

// Hands on readFirst's result without a default, so the case of an empty table is left to the
// caller.
std::unique_ptr<PlayerResCfg> ResManage::getPlayerResCfg() {
    return readFirst(playerResCfg());
}

const RecordTable<ResIdCfg>& tables::resIdCfg() {
    using R = ResIdCfg::Row;
    static const std::vector<Column<ResIdCfg>> columns = {
        {"ID", &R::id, key()},
        {"resType", &R::resType},
        {"begin", &R::begin},
        {"count", &R::count},
    };
    static const auto table = describe("ResIdCfg", columns);
    return table;
}

// Reads all rows, in spite of the Cfg in the name: each row has its own resType, begin and count.
ResManage::Records<ResIdCfg> ResManage::getAllResIdCfg() {
    return readAll(resIdCfg());
}

const RecordTable<PlayerLevelRes>& tables::playerLevelRes() {
    using R = PlayerLevelRes::Row;
    // ID is the key and level an ordinary column. Nothing in this description makes the two equal
    // or keeps a level from appearing twice, so one cannot stand in for the other.
    static const std::vector<Column<PlayerLevelRes>> columns = {
        {"ID", &R::id, key()},
        {"level", &R::level},
        {"exp", &R::exp},
        {"leadership", &R::leadership},
        {"heroBag", &R::heroBag},
        {"itemBag", &R::itemBag},
        {"friendNum", &R::friendNum},
        {"strengthAward", &R::strengthAward},
    };
    static const auto table = describe("PlayerLevelRes", columns);
    return table;
}

ResManage::Records<PlayerLevelRes> ResManage::getAllPlayerLevelRes() {
    return readAll(playerLevelRes());
}

const RecordTable<UnlockFunctionRes>& tables::unlockRes() {
    using R = UnlockFunctionRes::Row;
    // Two columns differ in name from their members: orTargetCount fills targetCount and paramVet
    // fills conditions. If conditions is a list of structures, its numbers lie flat in one column
    // and entrySize tells how many belong to each entry.
    static const std::vector<Column<UnlockFunctionRes>> columns = {
        {"ID", &R::id, key()},        {"functionType", &R::functionType}, {"orTargetCount", &R::targetCount},
        {"paramVet", &R::conditions}, {"description", &R::description},
    };
    // The table is called UnlockRes, without the Function of its record class.
    static const auto table = describe("UnlockRes", columns);
    return table;
}

ResManage::Records<UnlockFunctionRes> ResManage::getAllUnlockRes() {
    return readAll(unlockRes());
}

const RecordTable<SoundRes>& tables::soundRes() {
    using R = SoundRes::Row;
    // The music folder is set for writing only, so fileName comes from the database as it is
    // stored there, with no folder added by this description.
    static const std::vector<Column<SoundRes>> columns = {
        {"ID", &R::id, key()},
        {"fileName", &R::fileName, writtenIn(kMusicFolder)},
        {"musicType", &R::musicType},
        {"isRound", &R::isRound},
    };
    static const auto table = describe("SoundRes", columns);
    return table;
}

ResManage::Records<SoundRes> ResManage::getAllSoundRes() {
    return readAll(soundRes());
}

// Keyed like most tables here, so writing a notice configuration under a new ID leaves the older
// row in place, and getNoticeResCfg still takes a single one.
const RecordTable<NoticeResCfg>& tables::noticeResCfg() {
    using R = NoticeResCfg::Row;
    static const std::vector<Column<NoticeResCfg>> columns = {
        {"ID", &R::id, key()},
        {"stayTime", &R::stayTime},
        {"speed", &R::speed},
        {"systemBetween", &R::systemBetween},
        {"actionBetween", &R::actionBetween},
        {"actionKeepTime", &R::actionKeepTime},
    };
    static const auto table = describe("NoticeResCfg", columns);
    return table;
}

std::unique_ptr<NoticeResCfg> ResManage::getNoticeResCfg() {
    return readFirst(noticeResCfg());
}
