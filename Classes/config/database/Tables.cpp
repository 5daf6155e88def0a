/*
 * Collects the address of each table description in one list, so that code can walk through all
 * tables without knowing their record types. The pointers are to the Table base, which leaves the
 * typed toRow and toRecord out of reach.
 */
#include "config/database/Tables.h"

const std::vector<const tables::Table*>& tables::all() {
    // Built on the first call, which also builds the descriptions not used before; those that ask
    // for the write folder read it then.
    static const std::vector<const Table*> list = {
        &resCfg(),         &heroRes(),        &equRes(),         &skillRes(),      &officalDes(),   &heroRelation(),
        &heroResCfg(),     &heroEvolveCfg(),  &sancRes(),        &equResCfg(),     &sancResCfg(),   &skillResCfg(),
        &playerResCfg(),   &sectionRes(),     &storyRes(),       &storyResCfg(),   &lineupRes(),    &lineupResCfg(),
        &skillEffectRes(), &troopRes(),       &monsterRes(),     &dropHeroRes(),   &dropFragRes(),  &dropEquRes(),
        &dropConsumeRes(), &consumeRes(),     &resIdCfg(),       &sceneRes(),      &animationRes(), &subAnimationRes(),
        &keepEffectRes(),  &gifBagRes(),      &dropListRes(),    &mallRes(),       &presentRes(),   &playerLevelRes(),
        &missionRes(),     &dropEquFragRes(), &missionResCfg(),  &attachmentRes(), &signRes(),      &openPresentRes(),
        &rotaryTableRes(), &rechargeRes(),    &friendAwardRes(), &vipRes(),        &unlockRes(),    &soundRes(),
        &noticeResCfg(),
    };
    return list;
}
