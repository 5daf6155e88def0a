// Stories, formations and enemies.
#include "config/database/ResManage.h"
#include "config/database/tables/Column.h"
#include "config/story/LineupRes.h"
#include "config/story/LineupResCfg.h"
#include "config/story/MonsterRes.h"
#include "config/story/SectionRes.h"
#include "config/story/StoryRes.h"
#include "config/story/StoryResCfg.h"
#include "config/story/TroopRes.h"

using namespace tables;

// Not in a namespace, so that the lists of LineupRes find them by their arguments.
static auto partsOf(LineupRefrain& refrain) {
    // std::tie gives references, so the same function serves both directions: toValue reads the
    // parts through them and fromValue writes into the entry. Two entries {7, 10} and {9, 20} are
    // stored flat as 7, 10, 9, 20. Swapping the parts would still compile but would misread the
    // lists already stored.
    return std::tie(refrain.lineupResId, refrain.addHurt);
}

static auto partsOf(LineupEffect& effect) {
    // Three values make one entry, a size that entrySizeOf counts from this tuple. Seven stored
    // numbers therefore give 7 / 3 = 2 effects, and the seventh is dropped. A part added here
    // changes how every stored effectList is divided.
    return std::tie(effect.row, effect.property, effect.value);
}

static auto partsOf(LineupPoint& point) {
    // The column comes before the row, so the stored pair 3, 1 means column 3 and row 1.
    return std::tie(point.column, point.row);
}

const RecordTable<SectionRes>& tables::sectionRes() {
    using R = SectionRes::Row;
    // Laid out several to a line, yet each pair of braces is still one column.
    static const std::vector<Column<SectionRes>> columns = {
        {"ID", &R::id, key()},    {"name", &R::name},           {"needStrength", &R::needStrength},
        {"troopId", &R::troopId}, {"sceneId", &R::sceneId},     {"coin", &R::coin},
        {"exp", &R::exp},         {"bossResId", &R::bossResId},
    };
    static const auto table = describe("SectionRes", columns);
    return table;
}

ResManage::Records<SectionRes> ResManage::getAllSectionRes() {
    return readAll(sectionRes());
}

const RecordTable<StoryRes>& tables::storyRes() {
    using R = StoryRes::Row;
    // The column sectionResId fills sectionList.
    static const std::vector<Column<StoryRes>> columns = {
        {"ID", &R::id, key()},
        {"name", &R::name},
        {"description", &R::description},
        {"sectionResId", &R::sectionList},
    };
    static const auto table = describe("StoryRes", columns);
    return table;
}

ResManage::Records<StoryRes> ResManage::getAllStoryRes() {
    return readAll(storyRes());
}

const RecordTable<StoryResCfg>& tables::storyResCfg() {
    using R = StoryResCfg::Row;
    // The three story lists are named after ids in the table and after lists in Row:
    // normalStoryResId, expertStoryResId and activityStoryId fill normalStoryList, expertStoryList
    // and activityStoryList. The guide columns keep the same name on both sides.
    static const std::vector<Column<StoryResCfg>> columns = {
        {"ID", &R::id, key()},
        {"normalStoryResId", &R::normalStoryList},
        {"expertStoryResId", &R::expertStoryList},
        {"friendPoint", &R::friendPoint},
        {"strangerPoint", &R::strangerPoint},
        {"expertStoryMaxNumber", &R::expertStoryMaxNumber},
        {"activityStoryMaxNumber", &R::activityStoryMaxNumber},
        {"activityStoryId", &R::activityStoryList},
        {"freeSweepNum", &R::freeSweepNum},
        {"sweepDiamondNum", &R::sweepDiamondNum},
        {"vipAddSweepNum", &R::vipAddSweepNum},
        {"guideStoryId", &R::guideStoryId},
        {"guideHeroTroopId", &R::guideHeroTroopId},
        {"guideAniSectionId", &R::guideAniSectionId},
        {"guideDropSectionId", &R::guideDropSectionId},
        {"guideDropEquSectionId", &R::guideDropEquSectionId},
    };
    // The suffix belongs to the stored name only. Rows::Single matches getStoryResCfg(), which
    // takes the first record.
    static const auto table = describe("StoryResCfg_v2", Table::Rows::Single, columns);
    return table;
}

std::unique_ptr<StoryResCfg> ResManage::getStoryResCfg() {
    return readFirst(storyResCfg());
}

const RecordTable<LineupRes>& tables::lineupRes() {
    using R = LineupRes::Row;
    // refrainList, effectList and pointList hold structures, which the partsOf overloads above
    // break into numbers. A list of another structure needs an overload of its own, or
    // forEachScalar does not compile for it.
    static const std::vector<Column<LineupRes>> columns = {
        {"ID", &R::id, key()},
        {"name", &R::name},
        {"description", &R::description},
        {"refrainList", &R::refrainList},
        {"effectList", &R::effectList},
        {"pointList", &R::pointList},
        {"upgradeConsumeBook", &R::upgradeConsumeBook},
        {"upgradeConsumeCoin", &R::upgradeConsumeCoin},
        {"learnConsumeBook", &R::learnConsumeBook},
        {"learnConsumeCoin", &R::learnConsumeCoin},
    };
    static const auto table = describe("LineupRes", columns);
    return table;
}

ResManage::Records<LineupRes> ResManage::getAllLineupRes() {
    return readAll(lineupRes());
}

const RecordTable<LineupResCfg>& tables::lineupResCfg() {
    using R = LineupResCfg::Row;
    // The 5 and the underscore are part of the fixed text given to Numbered, not a count or a
    // starting number.
    static const std::vector<Column<LineupResCfg>> columns = {
        {"ID", &R::id, key()},
        {"normalLineupResId", &R::normalLineupResId},
        {"defineLineupResId", &R::defineLineupResId},
        {Numbered{"lineupResId5_"}, &R::lineupResId},
    };
    static const auto table = describe("LineupResCfg", Table::Rows::Single, columns);
    return table;
}

// The caller owns the returned record, and each call asks readFirst for it anew.
std::unique_ptr<LineupResCfg> ResManage::getLineupResCfg() {
    return readFirst(lineupResCfg());
}

const RecordTable<TroopRes>& tables::troopRes() {
    using R = TroopRes::Row;
    // If monsterList is a list that can be resized, it takes its length from the stored values; a
    // fixed array would keep its own length and leave 0 in the places that the stored values do
    // not reach.
    static const std::vector<Column<TroopRes>> columns = {
        {"ID", &R::id, key()},
        {"lineupResId", &R::lineupResId},
        {"monsterList", &R::monsterList},
        {"bossFlag", &R::bossFlag},
    };
    static const auto table = describe("TroopRes", columns);
    return table;
}

ResManage::Records<TroopRes> ResManage::getAllTroopRes() {
    return readAll(troopRes());
}

const RecordTable<MonsterRes>& tables::monsterRes() {
    using R = MonsterRes::Row;
    // The drop items, their amounts and their weights are three columns converted one by one.
    // Nothing here compares their lengths, so code that walks them side by side has to check. The
    // column heroId fills heroResId.
    static const std::vector<Column<MonsterRes>> columns = {
        {"ID", &R::id, key()},
        {"heroId", &R::heroResId},
        {"level", &R::level},
        {"quality", &R::quality},
        {"dropItemList", &R::dropItemList},
        {"perItemAmountList", &R::perItemAmountList},
        {"perItemWeightList", &R::perItemWeightList},
        {"addProperty", &R::addProperty},
    };
    static const auto table = describe("MonsterRes", columns);
    return table;
}

ResManage::Records<MonsterRes> ResManage::getAllMonsterRes() {
    return readAll(monsterRes());
}
