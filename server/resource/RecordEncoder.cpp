/*
 * Turns the records of a loaded configuration database into bytes, one item under each record id.
 * items() goes through the kinds of record and hands them to an ItemCollector, which writes the
 * type number and the id, then lets the encode overload for the record's Row append the body. The
 * bytes carry no field names, so the order and the types of the fields are the whole format, and a
 * reader has to take them in just this order. Folders in front of file names are cut off on the
 * way.
 */
#include "server/resource/RecordEncoder.h"

#include "config/database/ResManage.h"
#include "config/device/DeviceInit.h"
#include "config/drop/AttachmentRes.h"
#include "config/drop/ConsumeRes.h"
#include "config/drop/DropConsumeRes.h"
#include "config/drop/DropEquFragRes.h"
#include "config/drop/DropEquRes.h"
#include "config/drop/DropFragRes.h"
#include "config/drop/DropHeroRes.h"
#include "config/drop/DropListRes.h"
#include "config/drop/GifBagRes.h"
#include "config/drop/PresentRes.h"
#include "config/equip/EquRes.h"
#include "config/equip/EquResCfg.h"
#include "config/equip/SancRes.h"
#include "config/equip/SancResCfg.h"
#include "config/hero/HeroEvolveCfg.h"
#include "config/hero/HeroRelation.h"
#include "config/hero/HeroRes.h"
#include "config/hero/HeroResCfg.h"
#include "config/hero/OfficalCfg.h"
#include "config/media/AnimationRes.h"
#include "config/media/SoundRes.h"
#include "config/media/SubAnimationRes.h"
#include "config/mission/MissionRes.h"
#include "config/mission/MissionResCfg.h"
#include "config/player/NoticeResCfg.h"
#include "config/player/PlayerLevelRes.h"
#include "config/player/PlayerResCfg.h"
#include "config/player/ResCfg.h"
#include "config/player/UnlockFunctionRes.h"
#include "config/pool/ResIdCfg.h"
#include "config/shop/MallRes.h"
#include "config/shop/RechargeRes.h"
#include "config/shop/VIPRes.h"
#include "config/skill/KeepEffectRes.h"
#include "config/skill/SkillEffectRes.h"
#include "config/skill/SkillRes.h"
#include "config/skill/SkillResCfg.h"
#include "config/story/LineupRes.h"
#include "config/story/LineupResCfg.h"
#include "config/story/MonsterRes.h"
#include "config/story/SceneRes.h"
#include "config/story/SectionRes.h"
#include "config/story/StoryRes.h"
#include "config/story/StoryResCfg.h"
#include "config/story/TroopRes.h"
#include "config/welfare/FriendAwardRes.h"
#include "config/welfare/OpenPresentRes.h"
#include "config/welfare/RotaryTableRes.h"
#include "config/welfare/SignRes.h"
#include "server/resource/ItemWriter.h"

namespace server {
namespace {

// Cuts the folder from the front of a file name, since a path on this machine means nothing to
// whoever reads the record. With the folder "/data/", "/data/a.png" becomes "a.png", while "a.png"
// stays as it is. The folder is matched as plain text, so if it lacks its last slash, the name
// keeps one in front. The default is asked for anew at each call.
std::string bare(const std::string& name, const std::string& folder = DeviceInit::getWriteFolder()) {
    return name.starts_with(folder) ? name.substr(folder.size()) : name;
}

// For a field that holds several names. The names come by value, so the row stays untouched. Each
// element is a plain string, for which the compiler prefers the overload above to this template,
// so the call does not recurse.
template <class Names>
Names bare(Names names, const std::string& folder = DeviceInit::getWriteFolder()) {
    for (std::string& name : names) name = bare(name, folder);
    return names;
}

// What follows the id in the body of each kind of record, by type number.

void encode(ItemWriter& out, const PlayerResCfg::Row& row) {
    // put writes its arguments strictly from left to right and puts nothing between them. Moving,
    // adding or dropping one here still compiles, but shifts the meaning of every field after it
    // for the reader.
    out.put(row.evolveNeedLv, row.decompNeedLv, row.refinNeedLv, row.equRefinNeedLv, row.equStrongNeedLv,
            row.slaveHero1Lv, row.slaveHero2Lv, row.slaveHero3Lv, row.baseUpgradeExp, row.upgradeExpParam1,
            row.upgradeExpParam2, row.baseLead, row.leadParam, row.baseHeroBag, row.heroBagParam, row.baseEquBag,
            row.equBagParam, row.baseFriendNumber, row.friendNumberParam, row.baseStrength, row.baseStrengthAward,
            row.strengthAwardParam);
}

// Only the two file names pass through bare; the other fields go out as the row holds them.
void encode(ItemWriter& out, const HeroRes::Row& row) {
    out.put(row.name, row.description, bare(row.iconName), row.skillId, row.baseHp, row.baseAttack, row.baseCrit,
            row.baseTenacity, row.baseHit, row.baseMiss, row.blueFragment, row.purpleFragment, row.sancResId,
            row.evolveResId, row.relationId, bare(row.cardName), row.expParam, row.coinParam, row.normalSkillId,
            row.fightPower, row.hurtType, row.heroType, row.heroEvolveType);
}

// How a field is written follows from its type in the row, not from this line. The values 7, 8, 9
// go out as 7, 8, 9 from a std::array, but as 3, 7, 8, 9 from a std::vector. Changing the
// container in the row therefore changes the format, though nothing here does.
void encode(ItemWriter& out, const HeroResCfg::Row& row) {
    out.put(row.universalResId, row.qualityName, row.maxExceedLv, row.propertyName, row.qualityExceedLead,
            row.qualityExceedData, row.masterProParam, row.slaveProParam, row.lvExpParam1, row.lvExpParam2,
            row.lvExpParam3, row.baseUpgradeValue, row.upgradeParam, row.heroCostParam, row.baseExpAward,
            row.expAwardParam, row.heroExpParam, row.baseSoulAward, row.soulAwardParam, row.heroSoulParam,
            row.baseCoinAward, row.coinAwardParam, row.heroCoinParam, row.fragDecompParam, row.heroFragParam,
            row.hurtAddition);
}

// The type among these fields belongs to the row. The record's own type number has been written
// already, before the id.
void encode(ItemWriter& out, const HeroEvolveCfg::Row& row) {
    out.put(row.quality, row.exceedLv, row.type, row.count, row.coin, row.soul, row.beginLv, row.maxLv);
}

void encode(ItemWriter& out, const EquRes::Row& row) {
    out.put(row.name, row.description, row.type, row.quality, bare(row.imageName), row.expParam, row.fightPower,
            row.baseProValue, row.equRace, row.synthCount, row.seqNum);
}

void encode(ItemWriter& out, const EquResCfg::Row& row) {
    out.put(row.qualityName, row.name, row.minLv, row.basePro, row.strongMinLv, row.aptitudeName, row.baptizeMinLv,
            row.baptizeStoneNum, row.dataQuality, row.qualityNeedLv, row.aptitudeBaseData, row.floatArea,
            row.upgradeParam, row.baseAwardExp, row.expParam1, row.expParam2, row.expParam3, row.qualityExpParam,
            row.coinGrowParam, row.baseCoin, row.qualityCoinParam, row.lvConsumeParam, row.baseConsume,
            row.qualityConsumeParam);
}

// The two lists go out one after the other, each whole, unlike the lists of an animation, which
// are interleaved.
void encode(ItemWriter& out, const SkillRes::Row& row) {
    out.put(row.name, bare(row.imageName), row.description, row.sync, row.coolRound, row.probability,
            row.skillEffectList, row.skillEffectIndexList);
}

void encode(ItemWriter& out, const SkillResCfg::Row& row) {
    out.put(row.upgradeScroll, row.upgradeCoin, row.synthScroll);
}

void encode(ItemWriter& out, const SancRes::Row& row) {
    out.put(row.name, row.description, row.skillId, row.property, row.effect, row.image, row.triggerCondition,
            row.additionPro, row.additionValue);
}

void encode(ItemWriter& out, const SancResCfg::Row& row) {
    out.put(row.evolveStone, row.evolveCoin, row.maxLv, row.periodName, row.periodData, row.upgradeParam,
            row.coinConsumeParam1, row.coinConsumeParam2, row.coinConsumeParam3);
}

void encode(ItemWriter& out, const HeroRelation::Row& row) {
    out.put(row.name, row.hero1ResId, row.hero2ResId, row.type, row.effect);
}

void encode(ItemWriter& out, const OfficalCfg::Row& row) {
    out.put(row.lv, row.name);
}

void encode(ItemWriter& out, const SectionRes::Row& row) {
    out.put(row.name, row.needStrength, row.troopId, row.sceneId, row.coin, row.exp, row.bossResId);
}

void encode(ItemWriter& out, const StoryRes::Row& row) {
    out.put(row.name, row.description, row.sectionList);
}

// Lists stand at the front and in the middle, so the fields after them have no fixed offset. A
// reader must go through each list to find what follows it.
void encode(ItemWriter& out, const StoryResCfg::Row& row) {
    out.put(row.normalStoryList, row.expertStoryList, row.friendPoint, row.strangerPoint, row.expertStoryMaxNumber,
            row.activityStoryMaxNumber, row.activityStoryList, row.freeSweepNum, row.sweepDiamondNum,
            row.vipAddSweepNum, row.guideStoryId, row.guideHeroTroopId, row.guideAniSectionId, row.guideDropSectionId,
            row.guideDropEquSectionId);
}

void encode(ItemWriter& out, const SkillEffectRes::Row& row) {
    out.put(row.fightType, row.isOverlay, row.skillType, row.skillTarget, row.animationId, row.soundId, row.skillValue,
            row.attackAction, row.victimAction, row.attackType, row.skillRace, row.skillPerform, row.keepEffectResId);
}

// The elements of these lists are structures, for which ItemWriter has no form of its own, so each
// list gets a function that writes the members one by one.
void encode(ItemWriter& out, const LineupRes::Row& row) {
    out.put(row.name, row.description);
    out.list(row.refrainList, [&](const LineupRefrain& refrain) { out.put(refrain.lineupResId, refrain.addHurt); });
    out.list(row.effectList, [&](const LineupEffect& effect) { out.put(effect.row, effect.property, effect.value); });
    // The column comes before the row: points at column 1, row 2 and at column 3, row 4 go out as
    // 2, 1, 2, 3, 4, with the count in front.
    out.list(row.pointList, [&](const LineupPoint& point) { out.put(point.column, point.row); });
    out.put(row.upgradeConsumeBook, row.upgradeConsumeCoin, row.learnConsumeBook, row.learnConsumeCoin);
}

void encode(ItemWriter& out, const LineupResCfg::Row& row) {
    out.put(row.normalLineupResId, row.defineLineupResId, row.lineupResId);
}

void encode(ItemWriter& out, const TroopRes::Row& row) {
    out.put(row.lineupResId, row.monsterList, row.bossFlag);
}

void encode(ItemWriter& out, const MonsterRes::Row& row) {
    out.put(row.heroResId, row.level, row.quality, row.dropItemList, row.perItemAmountList, row.perItemWeightList);
    // Written without a count, so exactly kHeroPropertyCount values must go out, or the reader
    // would lose its place. Missing entries become 0, and entries beyond that number are left out.
    for (size_t property = 0; property < kHeroPropertyCount; ++property) out.put(entryAt(row.addProperty, property));
}

void encode(ItemWriter& out, const ConsumeRes::Row& row) {
    out.put(row.name, bare(row.imageName), row.consumeType, row.isPack, row.isBeUsed, row.seqNum, row.description);
}

// The hero goes by his id alone; his own record is an item by itself.
void encode(ItemWriter& out, const DropHeroRes::Row& row) {
    out.put(row.heroResId, row.level, row.quality);
}

void encode(ItemWriter& out, const DropFragRes::Row& row) {
    out.put(row.heroResId, row.quality);
}

void encode(ItemWriter& out, const DropEquRes::Row& row) {
    out.put(row.equResId, row.level);
}

void encode(ItemWriter& out, const DropConsumeRes::Row& row) {
    out.put(row.consumeId, row.consumeAmount);
}

void encode(ItemWriter& out, const ResIdCfg::Row& row) {
    out.put(row.resType, row.begin, row.count);
}

// Scene images lie in a folder of their own, so that one is cut instead of the write folder.
void encode(ItemWriter& out, const SceneRes::Row& row) {
    out.put(row.horizontalCount, row.verticalCount, bare(row.imageName, tables::kSceneFolder));
}

void encode(ItemWriter& out, const AnimationRes::Row& row) {
    out.put(row.hitMode);
    // The sub-animations set the count, and their times follow each of them. Sub-animations 5 and
    // 6 with the play times 10 alone and the delays 1 and 2 go out as 2, 5, 10, 1, 6, 0, 2: the
    // missing play time is filled with 0, and a time without a sub-animation would be dropped.
    out.sideBySide(row.playSubAni, row.playPlayTime, row.playDelayTime);
    // Only the delay goes with each sub-animation here; flyPlayTime is not part of the
    // interleaving and follows after the whole group.
    out.sideBySide(row.flySubAni, row.flyDelayTime);
    out.put(row.flyPlayTime, row.flyDelayFrame);
    out.sideBySide(row.hitSubAni, row.hitPlayTime, row.hitDelayTime);
    out.put(row.hitPlayCondition, row.hitDelayFrame);
}

void encode(ItemWriter& out, const SubAnimationRes::Row& row) {
    out.put(row.name, bare(row.imageName), row.frameWidth, row.frameHeight, row.frameRotate, row.removeCondition,
            row.showArea, row.moveMode, row.beginPoint, row.beginAnchorPoint, row.aniBeginAnchorPoint, row.endPoint,
            row.endAnchorPoint, row.aniEndAnchorPoint, row.endStaticFrame, row.isSimpleTarget, row.scale,
            row.parentNode, row.playMode);
}

void encode(ItemWriter& out, const KeepEffectRes::Row& row) {
    out.put(row.fightEffect, row.calcTimes, row.reserveType, row.skillType, row.effectOverlay, row.skillPerform,
            row.roundCount, row.keepValue, row.subAnimationId, row.playCondition, row.delayFrame, row.atkType);
}

void encode(ItemWriter& out, const GifBagRes::Row& row) {
    out.put(row.name, bare(row.image), row.seqNum, row.description);
}

void encode(ItemWriter& out, const DropListRes::Row& row) {
    out.put(row.dropItemList, row.perItemWeightList);
}

void encode(ItemWriter& out, const MallRes::Row& row) {
    out.put(row.itemId, row.description, row.originalPrice, row.currentPrice, row.totalSupply, row.goodsType,
            row.seqNumMall, row.isChoiceQTY, row.supplyCycle);
}

void encode(ItemWriter& out, const PresentRes::Row& row) {
    // The list's own count stands for the drop count.
    out.put(row.name, bare(row.image), row.dropItemId, row.seqNum, row.description);
}

void encode(ItemWriter& out, const PlayerLevelRes::Row& row) {
    out.put(row.level, row.exp, row.leadership, row.heroBag, row.itemBag, row.friendNum, row.strengthAward);
}

void encode(ItemWriter& out, const RechargeRes::Row& row) {
    out.put(row.name, bare(row.imageName), row.description, row.price, row.diamondNum, row.type);
}

// Cuts the music folder, not the write folder, from the file name.
void encode(ItemWriter& out, const SoundRes::Row& row) {
    out.put(bare(row.fileName, tables::kMusicFolder), row.musicType, row.isRound);
}

// A record marked isDelete is not held back: it is encoded like the others, and the mark goes with
// it for the reader to act on.
void encode(ItemWriter& out, const MissionRes::Row& row) {
    out.put(row.name, row.description, row.targetType, row.missionParam, row.missionType, row.dropItemId, row.seqNum,
            row.assortType, row.progress, row.isDelete);
}

void encode(ItemWriter& out, const DropEquFragRes::Row& row) {
    out.put(row.equId, row.quality, row.count);
}

void encode(ItemWriter& out, const MissionResCfg::Row& row) {
    out.put(row.accessType, row.jumpType);
}

void encode(ItemWriter& out, const AttachmentRes::Row& row) {
    out.put(row.dropItemIds, row.description);
}

// The five numbered drops are separate fields of the row, so no count announces them.
void encode(ItemWriter& out, const SignRes::Row& row) {
    out.put(row.month, row.day, row.dayDropItemId, row.dropItemId1, row.dropItemId2, row.dropItemId3, row.dropItemId4,
            row.dropItemId5);
}

void encode(ItemWriter& out, const OpenPresentRes::Row& row) {
    out.put(row.day, row.dropItemId);
}

void encode(ItemWriter& out, const RotaryTableRes::Row& row) {
    out.put(row.name, bare(row.image, tables::kRotaryTableFolder), row.itemType);
}

void encode(ItemWriter& out, const FriendAwardRes::Row& row) {
    out.put(row.name, row.description, row.progress, row.targetType, row.targetParam, row.dropItemId);
}

void encode(ItemWriter& out, const VIPRes::Row& row) {
    out.put(row.level, row.rechargeNum, row.descriptions, row.sendStrengthCount, row.recStrengthCount, row.skipRound);
}

void encode(ItemWriter& out, const UnlockFunctionRes::Row& row) {
    out.put(row.functionType);
    // Each condition goes out as its two halves, first and then second, after one count for all. A
    // single condition of 3 and 10 becomes 1, 3, 10, and the description starts right behind it.
    out.list(row.conditions, [&](const auto& condition) { out.put(condition.first, condition.second); });
    out.put(row.description);
}

void encode(ItemWriter& out, const NoticeResCfg::Row& row) {
    out.put(row.stayTime, row.speed, row.systemBetween, row.actionBetween, row.actionKeepTime);
}

// Gathers the finished items by id. It has to stand below the encode overloads: they are in an
// unnamed namespace, where the call in add finds only those declared before it. A kind of record
// without an overload for its Row does not compile.
class ItemCollector {
public:
    template <class Record>
    void add(ResItemType type, const std::unique_ptr<Record>& record) {
        // A record that the database does not have gives no item, rather than an empty one.
        if (!record) return;
        ItemWriter out;
        // Every item opens with these two, whatever its kind, so a reader knows from the type how
        // to take the body. The type is passed in by hand while the body follows from the Row, so
        // a wrong pairing in items() would compile and mislead the reader.
        out.put(type, record->getResId());
        encode(out, record->row());
        // The id alone is the key, without the type, so ids must be unique across all kinds. Of
        // two records with the same id, the one added later replaces the other.
        m_items[record->getResId()] = out.bytes();
    }

    // Passes the records one at a time to the overload above, which also skips the null ones.
    template <class Record>
    void add(ResItemType type, const ResManage::Records<Record>& records) {
        for (const auto& record : records) add(type, record);
    }

    // Moves the map out, so this is the last call on a collector.
    std::map<uint32_t, Bytes> take() { return std::move(m_items); }

private:
    std::map<uint32_t, Bytes> m_items;
};

}  // namespace

// Reads straight through the ResCfg record, so the database must have been loaded with it. That
// record is not among the items; only its number is given out here.
uint32_t RecordEncoder::version() const {
    return m_database.getResCfg()->getResVersion();
}

// A new kind of record needs a line here and an encode overload for its Row. Single records and
// whole sets are added by the same call, since the argument's type picks the overload. The order
// of the lines does not show in the result, which is sorted by id, as long as no two records share
// one.
std::map<uint32_t, Bytes> RecordEncoder::items() const {
    ItemCollector items;
    items.add(kResPlayerCfg, m_database.getPlayerResCfg());
    items.add(kResHero, m_database.getAllHeroRes());
    items.add(kResHeroCfg, m_database.getHeroResCfg());
    items.add(kResHeroEvolve, m_database.getAllHeroEvolveRes());
    items.add(kResEqu, m_database.getAllEquRes());
    items.add(kResEquCfg, m_database.getEquResCfg());
    items.add(kResSkill, m_database.getAllSkillRes());
    items.add(kResSkillCfg, m_database.getSkillResCfg());
    items.add(kResSanc, m_database.getAllSancRes());
    items.add(kResSancCfg, m_database.getSancResCfg());
    items.add(kResRelation, m_database.getAllRelationRes());
    items.add(kResOffical, m_database.getAllOfficalCfg());
    items.add(kResSection, m_database.getAllSectionRes());
    items.add(kResStory, m_database.getAllStoryRes());
    items.add(kResStoryCfg, m_database.getStoryResCfg());
    items.add(kResSkillEffect, m_database.getAllSkillEffectRes());
    items.add(kResLineup, m_database.getAllLineupRes());
    items.add(kResLineupCfg, m_database.getLineupResCfg());
    items.add(kResTroop, m_database.getAllTroopRes());
    items.add(kResMonster, m_database.getAllMonsterRes());
    items.add(kResConsume, m_database.getAllConsumeRes());
    items.add(kResDropHero, m_database.getAllDropHeroRes());
    items.add(kResDropFrag, m_database.getAllDropFragRes());
    items.add(kResDropEqu, m_database.getAllDropEquRes());
    items.add(kResDropConsume, m_database.getAllDropConsumeRes());
    items.add(kResIdCfg, m_database.getAllResIdCfg());
    items.add(kResScene, m_database.getAllSceneRes());
    items.add(kResAnimation, m_database.getAllAnimationRes());
    items.add(kResSubAnimation, m_database.getAllSubAnimationRes());
    items.add(kResKeepEffect, m_database.getAllKeepEffectRes());
    items.add(kResGifBag, m_database.getAllGifBagRes());
    items.add(kResDropList, m_database.getAllDropListRes());
    items.add(kResMall, m_database.getAllMallRes());
    items.add(kResPresent, m_database.getAllPresentRes());
    items.add(kResPlayerLevel, m_database.getAllPlayerLevelRes());
    items.add(kResRecharge, m_database.getAllRechargeRes());
    items.add(kResSound, m_database.getAllSoundRes());
    items.add(kResMission, m_database.getAllMissionRes());
    items.add(kResDropEquFrag, m_database.getAllDropEquFragRes());
    items.add(kResMissionCfg, m_database.getMissionResCfg());
    items.add(kResAttachment, m_database.getAllAttachmentRes());
    items.add(kResSign, m_database.getAllSignRes());
    items.add(kResOpenPresent, m_database.getAllOpenPresentRes());
    items.add(kResRotaryTable, m_database.getAllRotaryTableRes());
    items.add(kResFriendAward, m_database.getAllFriendAwardRes());
    items.add(kResVip, m_database.getAllVIPRes());
    items.add(kResUnlock, m_database.getAllUnlockRes());
    items.add(kResNoticeCfg, m_database.getNoticeResCfg());
    return items.take();
}

}  // namespace server
