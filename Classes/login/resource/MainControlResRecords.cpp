// The decoder of each kind of configuration record, by type number.
#include <algorithm>

#include "config/database/ResManage.h"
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
#include "control/MainControl.h"
#include "login/resource/RecordReader.h"

namespace {

// The database method that stores one kind of record, with 0 for success. Record is deduced from
// this method as well as from the record or table beside it, so joining a table to the setter of
// another kind does not compile.
template <class Record>
using StoreOperation = int (ResManage::*)(const Record*);

// The record's id; 0 when it was cut short, and then it is not stored, or when the database refused it.
template <class Record>
uint32_t store(const RecordReader& in, const Record& record, StoreOperation<Record> operation) {
    ResManage* database = ResManage::getResManage();
    // The checks run from left to right: a record that was cut short never reaches the database,
    // and a null database is never called through. The address is good only for this call, since
    // callers such as processAnimationRes pass a temporary.
    const bool isStored = in.isIntact() && database && (database->*operation)(&record) == 0;
    // handleGetResItem takes 0 as failure, so a record whose own id is 0 would end the batch even
    // though the database accepted it.
    return isStored ? record.getResId() : 0;
}

// Most bodies are the fields of their table, in order.
template <class Record>
uint32_t decode(rzio::RZDataReader* reader, const tables::RecordTable<Record>& table,
                StoreOperation<Record> operation) {
    // Wraps the same reader that handleGetResItem reads from, so whatever is consumed here moves
    // the batch on towards the next type number.
    RecordReader in(*reader);
    const tables::Row row = in.row(table);
    // The record is built before anything is checked. A body that ended early still goes through
    // toRecord, and only store then turns the result away.
    return store(in, *table.toRecord(row), operation);
}

}  // namespace

// Each decoder starts right behind the type number and has to consume its body to the last field.
// Bodies carry no length, so reading one field too few or too many makes handleGetResItem take the
// wrong bytes for the next type. Where decode is used, the order of the table's fields is
// therefore also the order on the wire, and cannot be changed on one side alone.
uint32_t MainControl::processPlayerResCfg(Reader* reader) {
    return decode(reader, tables::playerResCfg(), &ResManage::setPlayerResCfg);
}

uint32_t MainControl::processHeroRes(Reader* reader) {
    return decode(reader, tables::heroRes(), &ResManage::setHeroRes);
}

uint32_t MainControl::processHeroResCfg(Reader* reader) {
    RecordReader in(*reader);
    // The length of the closing array is given here and not by the table: the square of
    // kAtkTypeCount, one value for each pairing of two attack types. Changing that constant also
    // changes how much is read from the wire.
    const tables::Row row = in.rowEndingInArray(tables::heroResCfg(), kAtkTypeCount * kAtkTypeCount);
    return store(in, *tables::heroResCfg().toRecord(row), &ResManage::setHeroResCfg);
}

uint32_t MainControl::processHeroEvolveCfg(Reader* reader) {
    return decode(reader, tables::heroEvolveCfg(), &ResManage::setHeroEvolveCfg);
}

uint32_t MainControl::processEquRes(Reader* reader) {
    return decode(reader, tables::equRes(), &ResManage::setEquRes);
}

uint32_t MainControl::processEquResCfg(Reader* reader) {
    return decode(reader, tables::equResCfg(), &ResManage::setEquResCfg);
}

uint32_t MainControl::processSkillRes(Reader* reader) {
    return decode(reader, tables::skillRes(), &ResManage::setSkillRes);
}

uint32_t MainControl::processSkillResCfg(Reader* reader) {
    return decode(reader, tables::skillResCfg(), &ResManage::setSkillResCfg);
}

uint32_t MainControl::processSancRes(Reader* reader) {
    return decode(reader, tables::sancRes(), &ResManage::setSancRes);
}

uint32_t MainControl::processSancResCfg(Reader* reader) {
    return decode(reader, tables::sancResCfg(), &ResManage::setSancResCfg);
}

uint32_t MainControl::processHeroRelation(Reader* reader) {
    return decode(reader, tables::heroRelation(), &ResManage::setRelationRes);
}

// The table goes by another name than the setter, but both are for the same record type, or the
// call would not compile.
uint32_t MainControl::processOfficalCfg(Reader* reader) {
    return decode(reader, tables::officalDes(), &ResManage::setOfficalCfg);
}

uint32_t MainControl::processSectionRes(Reader* reader) {
    return decode(reader, tables::sectionRes(), &ResManage::setSectionRes);
}

uint32_t MainControl::processStoryRes(Reader* reader) {
    return decode(reader, tables::storyRes(), &ResManage::setStoryRes);
}

uint32_t MainControl::processStoryResCfg(Reader* reader) {
    return decode(reader, tables::storyResCfg(), &ResManage::setStoryResCfg);
}

uint32_t MainControl::processSkillEffectRes(Reader* reader) {
    // The wire has skill type and target in front of animation and sound; the table has them behind.
    constexpr ptrdiff_t kFirstSwappedField = 3;
    RecordReader in(*reader);
    // The row is read by the table's layout although four fields arrive in another order. That
    // relies on the four being of one kind, so that each can be read in another's place. The row
    // is not const because it is put right in place.
    tables::Row row = in.row(tables::skillEffectRes());
    const auto swapped = row.begin() + kFirstSwappedField;
    // Exchanges fields 3 and 4 with 5 and 6, counting from 0. Skill type, target, animation, sound
    // becomes animation, sound, skill type, target, which is what toRecord expects. The two ranges
    // touch but do not overlap, as swap_ranges requires.
    std::swap_ranges(swapped, swapped + 2, swapped + 2);
    return store(in, *tables::skillEffectRes().toRecord(row), &ResManage::setSkillEffectRes);
}

uint32_t MainControl::processLineupRes(Reader* reader) {
    return decode(reader, tables::lineupRes(), &ResManage::setLineupRes);
}

uint32_t MainControl::processLineupResCfg(Reader* reader) {
    return decode(reader, tables::lineupResCfg(), &ResManage::setLineupResCfg);
}

uint32_t MainControl::processTroopRes(Reader* reader) {
    return decode(reader, tables::troopRes(), &ResManage::setTroopRes);
}

uint32_t MainControl::processMonsterRes(Reader* reader) {
    RecordReader in(*reader);
    // As in processHeroResCfg, the caller sets the length of the closing array. A monster has as
    // many property values as a hero, so a new hero property also lengthens this body.
    const tables::Row row = in.rowEndingInArray(tables::monsterRes(), kHeroPropertyCount);
    return store(in, *tables::monsterRes().toRecord(row), &ResManage::setMonsterRes);
}

uint32_t MainControl::processConsumeRes(Reader* reader) {
    return decode(reader, tables::consumeRes(), &ResManage::setConsumeRes);
}

uint32_t MainControl::processDropHeroRes(Reader* reader) {
    return decode(reader, tables::dropHeroRes(), &ResManage::setDropHeroRes);
}

uint32_t MainControl::processDropFragRes(Reader* reader) {
    return decode(reader, tables::dropFragRes(), &ResManage::setDropFragRes);
}

uint32_t MainControl::processDropEquRes(Reader* reader) {
    return decode(reader, tables::dropEquRes(), &ResManage::setDropEquRes);
}

uint32_t MainControl::processDropConsumeRes(Reader* reader) {
    return decode(reader, tables::dropConsumeRes(), &ResManage::setDropConsumeRes);
}

uint32_t MainControl::processResIdCfg(Reader* reader) {
    return decode(reader, tables::resIdCfg(), &ResManage::setResIdCfg);
}

uint32_t MainControl::processSceneRes(Reader* reader) {
    return decode(reader, tables::sceneRes(), &ResManage::setSceneRes);
}

uint32_t MainControl::processAnimationRes(Reader* reader) {
    // Read by hand, because the body mixes single numbers with groups of parallel lists. The order
    // of the statements is the order on the wire.
    RecordReader in(*reader);
    // Initialisers in braces are evaluated from left to right, so the id is taken before the hit
    // mode. The mode is not checked against the known ones.
    AnimationRes::Row row{.id = in.number(), .hitMode = AnimationRes::HitMode{in.number()}};
    // Entry i of each of the three lists belongs to the same sub-animation, so the lists must stay
    // parallel.
    in.sideBySide({&row.playSubAni, &row.playPlayTime, &row.playDelayTime});
    in.sideBySide({&row.flySubAni, &row.flyDelayTime});
    // The flight has a single play time, behind its lists, where the play and hit stages have a
    // list of them.
    row.flyPlayTime = in.number();
    row.flyDelayFrame = in.number();
    in.sideBySide({&row.hitSubAni, &row.hitPlayTime, &row.hitDelayTime});
    row.hitPlayCondition = AnimationRes::PlayCondition{in.number()};
    row.hitDelayFrame = in.number();
    return store(in, AnimationRes(row), &ResManage::setAnimationRes);
}

uint32_t MainControl::processSubAnimationRes(Reader* reader) {
    return decode(reader, tables::subAnimationRes(), &ResManage::setSubAnimationRes);
}

uint32_t MainControl::processKeepEffectRes(Reader* reader) {
    return decode(reader, tables::keepEffectRes(), &ResManage::setKeepEffectRes);
}

uint32_t MainControl::processGifBagRes(Reader* reader) {
    return decode(reader, tables::gifBagRes(), &ResManage::setGifBagRes);
}

uint32_t MainControl::processDropListRes(Reader* reader) {
    return decode(reader, tables::dropListRes(), &ResManage::setDropListRes);
}

uint32_t MainControl::processMallRes(Reader* reader) {
    return decode(reader, tables::mallRes(), &ResManage::setMallRes);
}

uint32_t MainControl::processPresentRes(Reader* reader) {
    RecordReader in(*reader);
    // The braces guarantee that the four reads happen in the order written. The count has to be
    // known before the ids behind it can be read.
    PresentRes::Row row{.id = in.number(), .name = in.text(), .image = in.text(), .dropItemCount = in.number()};
    // A count of 3 takes three ids. The number and the description follow directly, so a wrong
    // count would shift them both.
    row.dropItemId = in.numbers(row.dropItemCount);
    row.seqNum = in.number();
    row.description = in.text();
    return store(in, PresentRes(row), &ResManage::setPresentRes);
}

uint32_t MainControl::processPlayerLevelRes(Reader* reader) {
    return decode(reader, tables::playerLevelRes(), &ResManage::setPlayerLevelRes);
}

uint32_t MainControl::processRechargeRes(Reader* reader) {
    return decode(reader, tables::rechargeRes(), &ResManage::setRechargeRes);
}

uint32_t MainControl::processSoundRes(Reader* reader) {
    return decode(reader, tables::soundRes(), &ResManage::setSoundRes);
}

uint32_t MainControl::processMissionRes(Reader* reader) {
    return decode(reader, tables::missionRes(), &ResManage::setMissionRes);
}

uint32_t MainControl::processDropEquFragRes(Reader* reader) {
    return decode(reader, tables::dropEquFragRes(), &ResManage::setDropEquFragRes);
}

uint32_t MainControl::processMissionResCfg(Reader* reader) {
    return decode(reader, tables::missionResCfg(), &ResManage::setMissionResCfg);
}

uint32_t MainControl::processAttachmentRes(Reader* reader) {
    return decode(reader, tables::attachmentRes(), &ResManage::setAttachmentRes);
}

uint32_t MainControl::processSignRes(Reader* reader) {
    return decode(reader, tables::signRes(), &ResManage::setSignRes);
}

uint32_t MainControl::processOpenPresentRes(Reader* reader) {
    return decode(reader, tables::openPresentRes(), &ResManage::setOpenPresentRes);
}

uint32_t MainControl::processRotaryTableRes(Reader* reader) {
    RecordReader in(*reader);
    // Each read has its own statement, because C++ leaves the order of evaluating function
    // arguments open: several reads in one constructor call could take the fields in the wrong
    // order.
    RotaryTableRes slot(in.number());
    slot.setName(in.text());
    slot.setImage(in.text());
    slot.setItemType(in.number());
    return store(in, slot, &ResManage::setRotaryTableRes);
}

uint32_t MainControl::processFriendAwardRes(Reader* reader) {
    return decode(reader, tables::friendAwardRes(), &ResManage::setFriendAwardRes);
}

uint32_t MainControl::processVIPRes(Reader* reader) {
    return decode(reader, tables::vipRes(), &ResManage::setVIPRes);
}

uint32_t MainControl::processUnlockRes(Reader* reader) {
    RecordReader in(*reader);
    UnlockFunctionRes unlock(in.number());
    unlock.setFunctionType(UnlockFunctionRes::FunctionType{in.number()});
    tables::Numbers types;
    tables::Numbers values;
    // Fills both lists together, so that a condition's type and value have the same index.
    in.sideBySide({&types, &values});
    std::vector<UnlockFunctionRes::Condition> conditions;
    // Types 1, 2 with values 10, 20 become the conditions (1, 10) and (2, 20). The loop is bounded
    // by the types alone and relies on the values being as many.
    for (size_t i = 0; i < types.size(); ++i) conditions.emplace_back(types[i], values[i]);
    // Taken from the list just built, so the count and the conditions handed over next cannot
    // disagree.
    unlock.setTatgetCount(static_cast<uint32_t>(conditions.size()));
    unlock.setDesVet(conditions);
    // The description lies behind the conditions on the wire, so it can be read only after them.
    unlock.setDescription(in.text());
    return store(in, unlock, &ResManage::setUnlockRes);
}

// Like the other decoders, this one is reached through the map in processResItem. A kind without
// an entry there is never decoded, and its type number ends the batch.
uint32_t MainControl::processNoticeResCfg(Reader* reader) {
    return decode(reader, tables::noticeResCfg(), &ResManage::setNoticeResCfg);
}
