// Equipment and the heroes' weapons.
#include "config/database/ResManage.h"
#include "config/database/tables/Column.h"
#include "config/device/DeviceInit.h"
#include "config/equip/EquRes.h"
#include "config/equip/EquResCfg.h"
#include "config/equip/SancRes.h"
#include "config/equip/SancResCfg.h"

using namespace tables;

const RecordTable<EquRes>& tables::equRes() {
    using R = EquRes::Row;
    // declared("integer") changes only the type text kept in the field. The conversion between
    // member and value follows the member's type, so Type and synthCount are converted by the same
    // rules whatever they are declared as.
    static const std::vector<Column<EquRes>> columns = {
        {"ID", &R::id, key()},
        {"Name", &R::name},
        {"Description", &R::description},
        {"Type", &R::type, declared("integer")},
        {"Quality", &R::quality, declared("integer")},
        {"ImageName", &R::imageName, writtenIn(DeviceInit::getWriteFolder())},
        {"expParam", &R::expParam},
        {"fightPower", &R::fightPower},
        {"baseProValue", &R::baseProValue},
        {"equRace", &R::equRace},
        {"synthCount", &R::synthCount},
        {"seqNum", &R::seqNum},
    };
    static const auto table = describe("EquRes", columns);
    return table;
}

ResManage::Records<EquRes> ResManage::getAllEquRes() {
    return readAll(equRes());
}

const RecordTable<SancRes>& tables::sancRes() {
    using R = SancRes::Row;
    // Numbered makes one column for each array element, counting from 1: proType1, proType2 and so
    // on, up to the size of the array in SancRes. Enlarging that array therefore adds columns to
    // the table.
    static const std::vector<Column<SancRes>> columns = {
        {"ID", &R::id, key()},
        {"name", &R::name},
        {"description", &R::description},
        {"skillResId", &R::skillId, declared("integer")},
        {Numbered{"proType"}, &R::property, declared("integer")},
        {Numbered{"baseEffect"}, &R::effect, declared("integer")},
        {"sancImage", &R::image, [](const SancRes&) -> Value { return SancRes::getImage(); }},
        {"triggerCondition", &R::triggerCondition},
        {Numbered{"additionPro"}, &R::additionPro},
        {Numbered{"additionValue"}, &R::additionValue},
    };
    // The sancImage column is written with SancRes::getImage() and not with the record's own
    // image, though reading still fills the member. A row passed through normalize thus comes back
    // with the getImage() value. The function is held as a plain pointer at construction, so the
    // lambda cannot capture anything.
    static const auto table = describe("SancRes", columns);
    return table;
}

ResManage::Records<SancRes> ResManage::getAllSancRes() {
    return readAll(sancRes());
}

const RecordTable<EquResCfg>& tables::equResCfg() {
    using R = EquResCfg::Row;
    // Names in braces pair with array elements by position: whiteMinLv is minLv[0] and purpleMinLv
    // is minLv[3]. The number of names must equal the array's size or the code does not compile,
    // but a wrong order would compile and swap values. The stem aptitudeLv serves two arrays, and
    // the suffix keeps them apart: aptitudeLv1 holds a name and aptitudeLv1BaseData its base data.
    static const std::vector<Column<EquResCfg>> columns = {
        {"ID", &R::id, key()},
        {{"whiteQualityName", "greenQualityName", "blueQualityName", "purpleQualityName"}, &R::qualityName},
        {{"clothesName", "ringName", "necklaceName", "beltName"}, &R::name},
        {{"whiteMinLv", "greenMinLv", "blueMinLv", "purpleMinLv"}, &R::minLv, declared("integer")},
        {{"clothesBasePro", "ringBasePro", "necklaceBasePro", "beltBasePro"}, &R::basePro, declared("integer")},
        {"strongMinLv", &R::strongMinLv, declared("integer")},
        {Numbered{"aptitudeLv"}, &R::aptitudeName},
        {"baptizeMinLv", &R::baptizeMinLv, declared("integer")},
        {"baptizeStoneNum", &R::baptizeStoneNum, declared("integer")},
        {{"dataWhite", "dataGreen", "dataBlue", "dataPurple"}, &R::dataQuality},
        {{"whiteNeedLv", "greenNeedLv", "blueNeedLv", "purpleNeedLv"}, &R::qualityNeedLv},
        {Numbered{"aptitudeLv", "BaseData"}, &R::aptitudeBaseData},
        {"floatArea", &R::floatArea},
        {"upgradeParam", &R::upgradeParam},
        {"baseAwardExp", &R::baseAwardExp},
        {"expParam1", &R::expParam1},
        {"expParam2", &R::expParam2},
        {"expParam3", &R::expParam3},
        {{"whiteExpParam", "greenExpParam", "blueExpParam", "purpleExpParam"}, &R::qualityExpParam},
        {"coinGrowParam", &R::coinGrowParam},
        {"baseCoin", &R::baseCoin},
        {{"whiteCoinParam", "greenCoinParam", "blueCoinParam", "purpleCoinParam"}, &R::qualityCoinParam},
        {"lvConsumeParam", &R::lvConsumeParam},
        {"baseConsume", &R::baseConsume},
        {{"whiteConsumeParam", "greenConsumeParam", "blueConsumeParam", "purpleConsumeParam"}, &R::qualityConsumeParam},
    };
    static const auto table = describe("EquResCfg", columns);
    return table;
}

// The caller owns the record. What readFirst returns is passed on unchanged, so a null pointer
// would reach the caller, unlike in getResCfg, which replaces it.
std::unique_ptr<EquResCfg> ResManage::getEquResCfg() {
    return readFirst(equResCfg());
}

// The table is keyed although getSancResCfg takes only one record from it: a write under another
// ID adds a row and does not replace the one already there.
const RecordTable<SancResCfg>& tables::sancResCfg() {
    using R = SancResCfg::Row;
    // The four period names are spelled out because they share no stem; equipData fills
    // periodData[0] and perfectData periodData[3].
    static const std::vector<Column<SancResCfg>> columns = {
        {"ID", &R::id, key()},
        {Numbered{"evolveStoneLv"}, &R::evolveStone},
        {Numbered{"evolveCoinLv"}, &R::evolveCoin},
        {Numbered{"maxLv"}, &R::maxLv},
        {Numbered{"nameLv"}, &R::periodName},
        {{"equipData", "parasiteData", "crystalData", "perfectData"}, &R::periodData},
        {"upgradeParam", &R::upgradeParam},
        {"coinConsumeParam1", &R::coinConsumeParam1},
        {"coinConsumeParam2", &R::coinConsumeParam2},
        {"coinConsumeParam3", &R::coinConsumeParam3},
    };
    static const auto table = describe("SancResCfg", columns);
    return table;
}

std::unique_ptr<SancResCfg> ResManage::getSancResCfg() {
    return readFirst(sancResCfg());
}
