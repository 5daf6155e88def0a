// Heroes, their bonds, titles, formulas and evolution.
#include "config/database/ResManage.h"
#include "config/database/tables/Column.h"
#include "config/device/DeviceInit.h"
#include "config/hero/HeroEvolveCfg.h"
#include "config/hero/HeroRelation.h"
#include "config/hero/HeroRes.h"
#include "config/hero/HeroResCfg.h"
#include "config/hero/OfficalCfg.h"

using namespace tables;

const RecordTable<HeroRes>& tables::heroRes() {
    using R = HeroRes::Row;
    // A folder given to a run of columns applies to every element, so all Quality and card images
    // share the write folder read when this list is built. Where a number stands inside the name,
    // Numbered takes a suffix: heroRelation1Id, card1Image. The evolve columns follow white,
    // green, blue, purple, so evolveResId {11, 12, 13, 14} puts 11 in evolveWhiteResId and 14 in
    // evolvePurpleResId.
    static const std::vector<Column<HeroRes>> columns = {
        // With its type spelled so, ID is not the row number: heroes are read in the order in which they were stored.
        {"ID", &R::id, declared("iteger PRIMARY KEY")},
        {"Name", &R::name},
        {"Description", &R::description},
        {Numbered{"Quality"}, &R::iconName, writtenIn(DeviceInit::getWriteFolder())},
        {Numbered{"skill"}, &R::skillId, declared("integer")},
        {"hp", &R::baseHp, declared("integer")},
        {"attack", &R::baseAttack, declared("integer")},
        {"crit", &R::baseCrit, declared("integer")},
        {"tenacity", &R::baseTenacity, declared("integer")},
        {"hit", &R::baseHit, declared("integer")},
        {"miss", &R::baseMiss, declared("integer")},
        {"blueFragment", &R::blueFragment, declared("integer")},
        {"purpleFragment", &R::purpleFragment, declared("integer")},
        {"sancResId", &R::sancResId, declared("integer")},
        {{"evolveWhiteResId", "evolveGreenResId", "evolveBlueResId", "evolvePurpleResId"},
         &R::evolveResId,
         declared("integer")},
        {Numbered{"heroRelation", "Id"}, &R::relationId},
        {Numbered{"card", "Image"}, &R::cardName, writtenIn(DeviceInit::getWriteFolder())},
        {"expParam", &R::expParam},
        {"coinParam", &R::coinParam},
        {"normalSkillId", &R::normalSkillId},
        {"fightPower", &R::fightPower},
        {"hurtType", &R::hurtType},
        {"heroType", &R::heroType},
        {"heroEvolveType", &R::heroEvolveType},
    };
    // The stored table is HeroRes_v2, and this string is the one place in the description that
    // says so. With another name, reads would look in another table and miss the heroes already
    // stored.
    static const auto table = describe("HeroRes_v2", columns);
    return table;
}

ResManage::Records<HeroRes> ResManage::getAllHeroRes() {
    return readAll(heroRes());
}

const RecordTable<OfficalCfg>& tables::officalDes() {
    using R = OfficalCfg::Row;
    // The Des column fills the member called name, and the table is OfficalDes while the class is
    // OfficalCfg. Searching for one of these names does not find the others.
    static const std::vector<Column<OfficalCfg>> columns = {
        {"ID", &R::id, key()},
        {"Lv", &R::lv, declared("integer")},
        {"Des", &R::name},
    };
    static const auto table = describe("OfficalDes", columns);
    return table;
}

ResManage::Records<OfficalCfg> ResManage::getAllOfficalCfg() {
    return readAll(officalDes());
}

const RecordTable<HeroRelation>& tables::heroRelation() {
    using R = HeroRelation::Row;
    // Both heroes have a column of their own and not a run, so hero1ResId and hero2ResId can be
    // read as plain members.
    static const std::vector<Column<HeroRelation>> columns = {
        {"ID", &R::id, key()},
        {"Name", &R::name},
        {"hero1ResId", &R::hero1ResId, declared("integer")},
        {"hero2ResId", &R::hero2ResId, declared("integer")},
        {"Type", &R::type, declared("integer")},
        {"Effect", &R::effect, declared("integer")},
    };
    static const auto table = describe("HeroRelation", columns);
    return table;
}

// The method says RelationRes, but the records come from the HeroRelation table.
ResManage::Records<HeroRelation> ResManage::getAllRelationRes() {
    return readAll(heroRelation());
}

const RecordTable<HeroResCfg>& tables::heroResCfg() {
    using R = HeroResCfg::Row;
    // The names of a run fix what each index means. qualityExceedLead and qualityExceedData share
    // one layout of twelve: white 0, green 1, blue 2 to 5, purple 6 to 11. blueLead2 is thus
    // element 4, and blueQualityData2 is element 4 of the other array. A step added to one has to
    // be added to the other at the same place, or the same index would mean two different steps.
    // The thirteen propertyName columns run from hp at 0 to resistDistance at 12, and their "int"
    // is stated, so it holds whatever type the elements have.
    static const std::vector<Column<HeroResCfg>> columns = {
        {"ID", &R::id, key()},
        {"universalFragId", &R::universalResId, declared("integer")},
        {{"whiteQualityName", "greenQualityName", "blueQualityName", "purpleQualityName"}, &R::qualityName},
        {{"whiteMaxExceedLv", "greenMaxExceedLv", "blueMaxExceedLv", "purpleMaxExceedLv"},
         &R::maxExceedLv,
         declared("integer")},
        {{"hp", "attack", "crits", "tenmacity", "hit", "avoidHit", "hurt", "avoidHurt", "treat", "beTreated",
          "resistPhy", "resistMagic", "resistDistance"},
         &R::propertyName,
         declared("int")},
        {{"writeLead", "greenLead", "blueLead", "blueLead1", "blueLead2", "blueLead3", "purpleLead", "purpleLead1",
          "purpleLead2", "purpleLead3", "purpleLead4", "purpleLead5"},
         &R::qualityExceedLead},
        {{"whiteQualityData", "greenQualityData", "blueQualityData", "blueQualityData1", "blueQualityData2",
          "blueQualityData3", "purpleQualityData", "purpleQualityData1", "purpleQualityData2", "purpleQualityData3",
          "purpleQualityData4", "purpleQualityData5"},
         &R::qualityExceedData},
        {"masterProParam", &R::masterProParam},
        {Numbered{"slaveProParam"}, &R::slaveProParam},
        {"lvExpParam1", &R::lvExpParam1},
        {"lvExpParam2", &R::lvExpParam2},
        {"lvExpParam3", &R::lvExpParam3},
        {"baseUpgradeValue", &R::baseUpgradeValue},
        {"upgradeParam", &R::upgradeParam},
        {{"whiteHeroCostParam", "greenHeroCostParam", "blueHeroCostParam", "purpleHeroCostParam"}, &R::heroCostParam},
        {"baseExpAward", &R::baseExpAward},
        {"expAwardParam", &R::expAwardParam},
        {Numbered{"heroExpParam"}, &R::heroExpParam},
        {"baseSoulAward", &R::baseSoulAward},
        {"soulAwardParam", &R::soulAwardParam},
        {Numbered{"heroSoulParam"}, &R::heroSoulParam},
        {"baseCoinAward", &R::baseCoinAward},
        {"coinAwardParam", &R::coinAwardParam},
        {Numbered{"heroCoinParam"}, &R::heroCoinParam},
        {"fragDecompParam", &R::fragDecompParam},
        {Numbered{"heroFragParam"}, &R::heroFragParam},
        {"hurtAddition", &R::hurtAddition},
    };
    // All these columns make up a single row, so each write stores the full configuration; toRow
    // offers no way to write only some of the values.
    static const auto table = describe("HeroResCfg", columns);
    return table;
}

// Gives one record owned by the caller, and passes a null from readFirst straight through.
std::unique_ptr<HeroResCfg> ResManage::getHeroResCfg() {
    return readFirst(heroResCfg());
}

const RecordTable<HeroEvolveCfg>& tables::heroEvolveCfg() {
    using R = HeroEvolveCfg::Row;
    // Quality, exceedLv and type are plain columns beside the key, so a search by them has to go
    // through the records; the description declares no uniqueness for their combination.
    static const std::vector<Column<HeroEvolveCfg>> columns = {
        {"ID", &R::id, key()},
        {"quality", &R::quality, declared("integer")},
        {"exceedLv", &R::exceedLv, declared("integer")},
        {"type", &R::type, declared("integer")},
        {"count", &R::count, declared("integer")},
        {"coin", &R::coin, declared("integer")},
        {"soul", &R::soul, declared("integer")},
        {"beginLv", &R::beginLv, declared("integer")},
        {"maxLv", &R::maxLv, declared("integer")},
    };
    static const auto table = describe("HeroEvolveCfg", columns);
    return table;
}

// Unlike getHeroResCfg, this returns every row, since each one describes its own evolution step.
ResManage::Records<HeroEvolveCfg> ResManage::getAllHeroEvolveRes() {
    return readAll(heroEvolveCfg());
}
