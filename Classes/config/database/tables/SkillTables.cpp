// Skills and their effects.
#include "config/database/ResManage.h"
#include "config/database/tables/Column.h"
#include "config/device/DeviceInit.h"
#include "config/skill/KeepEffectRes.h"
#include "config/skill/SkillEffectRes.h"
#include "config/skill/SkillRes.h"
#include "config/skill/SkillResCfg.h"

using namespace tables;

const RecordTable<SkillRes>& tables::skillRes() {
    using R = SkillRes::Row;
    // The text in Numbered is only a part of column names, whereas a plain text is a whole one, so
    // the two forms cannot be swapped. The effects and their indexes are converted as two
    // independent columns: nothing here makes the lists equally long.
    static const std::vector<Column<SkillRes>> columns = {
        {"ID", &R::id, key()},
        {"Name", &R::name},
        {"ImageName", &R::imageName, readIn(DeviceInit::getWriteFolder())},
        {Numbered{"Des"}, &R::description},
        {"sync", &R::sync},
        {Numbered{"coolRound"}, &R::coolRound},
        {Numbered{"probability"}, &R::probability},
        {"skillEffect", &R::skillEffectList},
        {"skillEffectIndex", &R::skillEffectIndexList},
    };
    static const auto table = describe("SkillRes", columns);
    return table;
}

ResManage::Records<SkillRes> ResManage::getAllSkillRes() {
    return readAll(skillRes());
}

const RecordTable<SkillResCfg>& tables::skillResCfg() {
    using R = SkillResCfg::Row;
    // The names on the two sides differ throughout: scrollLv fills upgradeScroll, coinLv fills
    // upgradeCoin and scrollSynthLv fills synthScroll. The first and the last begin alike, which
    // makes them easy to mix up.
    static const std::vector<Column<SkillResCfg>> columns = {
        {"ID", &R::id, key()},
        {Numbered{"scrollLv"}, &R::upgradeScroll},
        {Numbered{"coinLv"}, &R::upgradeCoin},
        {Numbered{"scrollSynthLv"}, &R::synthScroll},
    };
    static const auto table = describe("SkillResCfg", columns);
    return table;
}

// Ownership passes to the caller, who should hold on to the record instead of asking for it
// repeatedly.
std::unique_ptr<SkillResCfg> ResManage::getSkillResCfg() {
    return readFirst(skillResCfg());
}

const RecordTable<SkillEffectRes>& tables::skillEffectRes() {
    using R = SkillEffectRes::Row;
    // Two similar pairs need care: skillAttackType fills skillType, while attakcType fills
    // attackType. The spelling on the left is the column's name as text, so it can change only
    // together with the stored table.
    static const std::vector<Column<SkillEffectRes>> columns = {
        {"ID", &R::id, key()},
        {"fightType", &R::fightType},
        {"isOverlay", &R::isOverlay},
        {"animationId", &R::animationId},
        {"soundId", &R::soundId},
        {"skillAttackType", &R::skillType},
        {"skillTarget", &R::skillTarget},
        {Numbered{"skillValue"}, &R::skillValue},
        {"attackAction", &R::attackAction},
        {"victimAction", &R::victimAction},
        {"attakcType", &R::attackType},
        {"skillRace", &R::skillRace},
        {"skillPerform", &R::skillPerform},
        {"keepEffectResId", &R::keepEffectResId},
    };
    static const auto table = describe("SkillEffectRes", columns);
    return table;
}

ResManage::Records<SkillEffectRes> ResManage::getAllSkillEffectRes() {
    return readAll(skillEffectRes());
}

const RecordTable<KeepEffectRes>& tables::keepEffectRes() {
    using R = KeepEffectRes::Row;
    // Here skillType fills the member of the same name, unlike in skillEffectRes(), and fightType
    // fills fightEffect. Both Numbered families begin with level, so only the second text keeps
    // roundCount and keepValue apart.
    static const std::vector<Column<KeepEffectRes>> columns = {
        {"ID", &R::id, key()},
        {"fightType", &R::fightEffect},
        {"calcTimes", &R::calcTimes},
        {"reserveType", &R::reserveType},
        {"skillType", &R::skillType},
        {"effectOverlay", &R::effectOverlay},
        {"skillPerform", &R::skillPerform},
        {Numbered{"level", "_roundCount"}, &R::roundCount},
        {Numbered{"level", "_keepValue"}, &R::keepValue},
        {"subAnimationId", &R::subAnimationId},
        {"playCondition", &R::playCondition},
        {"delayFrame", &R::delayFrame},
        {"atkType", &R::atkType},
    };
    static const auto table = describe("KeepEffectRes", columns);
    return table;
}

ResManage::Records<KeepEffectRes> ResManage::getAllKeepEffectRes() {
    return readAll(keepEffectRes());
}
