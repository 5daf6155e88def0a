/*
 * Carries battles, sweeps, story progress and formations between the server and the local status
 * objects. Handlers read fields strictly in the order the reply holds them, and the small read
 * helpers each consume one entry or block, so the reader stands at the next one afterwards. Story
 * progress goes into StatusManage, formations into its LineupStatus and props totals into
 * PropsPool. Formation posts keep their arguments in NetDataPool until the reply, while battle and
 * sweep posts keep nothing, since their handlers work from the reply alone.
 */
#include "config/ResPool.h"
#include "config/story/LineupResCfg.h"
#include "control/MainControl.h"
#include "control/protocol/NetDataPool.h"
#include "control/protocol/Reply.h"
#include "control/protocol/Request.h"
#include "model/Model.h"
#include "model/battle/BattleStatus.h"
#include "model/battle/LineupStatus.h"
#include "model/player/GMPlayer.h"
#include "model/pool/PropsPool.h"
#include "model/story/StatusManage.h"

using namespace reply;

namespace {

using IdList = MainControl::IdList;

constexpr size_t kTeamSlots = LineupStatus::kTeamSlots;
constexpr size_t kBenchSlots = LineupStatus::kBenchSlots;

StatusManage* status() {
    return StatusManage::getStatusManage();
}

// Fills the missing places with 0, the mark of an empty slot. A longer list is not cut, so callers
// must keep within `slots`.
IdList padded(IdList ids, size_t slots) {
    if (ids.size() < slots) ids.resize(slots);
    return ids;
}

// `slots` holds the team's five and then the bench's, with 0 for an empty one.
void saveFormation(uint32_t lineupId, const IdList& slots) {
    IdList team;
    IdList bench;
    for (size_t i = 0; i < slots.size(); ++i) {
        // Zeros are dropped, so the saved lists hold heroes only: in {4, 0, 5, 0, 0, 9}, index 5
        // is the first of the bench, giving team {4, 5} and bench {9}.
        if (slots[i] != 0) (i < kTeamSlots ? team : bench).push_back(slots[i]);
    }
    status()->getLineupStatus()->setSaveHeroList(lineupId, team, bench);
}

// Writes the number of drops and then pairs of id and count. Ids {7, 8} with counts {2} go out as
// 2, 7, 2, 8, 0, a missing count being sent as 0. The request may be a temporary of the caller's
// expression, which lives until this call has returned.
int sendWithDrops(Request& request, const IdList& dropIds, const IdList& dropCounts) {
    request.u32(dropIds.size());
    for (size_t i = 0; i < dropIds.size(); ++i) request.u32(dropIds[i]).u32(i < dropCounts.size() ? dropCounts[i] : 0);
    return request.send();
}

void readPropsTotals(Reader* reader) {
    forEach(reader, [&] { PropsPool::getPropsPool()->updateProps(MainControl::processPropsInfo(reader)); });
}

// Reads what normal and expert sections have in common. The story id comes from the caller because
// it stands once before the list, not in each section.
template <typename SectionStatus>
SectionStatus readPassedSection(Reader* reader, uint32_t storyId) {
    SectionStatus section;
    section.setStoryId(storyId);
    section.setResId(readU32(reader));
    section.setPassStar(readU32(reader));
    return section;
}

void readNormalStory(Reader* reader) {
    const uint32_t storyId = readU32(reader);
    forEach(reader, [&] { status()->setNormalSectionStatus(readPassedSection<NormalSectionStatus>(reader, storyId)); });
    NormalStoryStatus story;
    story.setResId(storyId);
    status()->setNormalStoryStatus(story);
}

void readExpertStory(Reader* reader) {
    const uint32_t storyId = readU32(reader);
    forEach(reader, [&] {
        auto section = readPassedSection<ExpertSectionStatus>(reader, storyId);
        section.setRemainTimes(readU32(reader));
        status()->setExpertSectionStatus(section);
    });
    ExpertStoryStatus story;
    story.setResId(storyId);
    status()->setExpertStoryStatus(story);
}

void readActivityStory(Reader* reader) {
    ActivityStoryStatus story;
    // Must be set before the sections are read, as each of them takes its story id from here.
    story.setResId(readU32(reader));
    story.setOpenStatus(readU32(reader) == 1);
    story.setRemainTime(readU32(reader));
    // The remaining time was true at the moment of the reply, so the local tick is stored with it
    // for later code to measure from.
    story.setRecTime(static_cast<uint32_t>(Model::getModel()->getRunTick()));
    forEach(reader, [&] {
        ActivitySectionStatus section;
        section.setStoryId(story.getResId());
        section.setResId(readU32(reader));
        section.setMaxRemainTimes(readU32(reader));
        section.setRemainTimes(readU32(reader));
        status()->setActivitySectionStatus(section);
    });
    status()->setActivityStoryStatus(story);
}

uint32_t typeOfFormation(uint32_t lineupId) {
    return ResPool::getLineupResCfg()->getLineupType(lineupId);
}

// Null for a formation that cannot be learnt.
Lineup* formation(uint32_t lineupId) {
    return status()->getLineupStatus()->getLineup(typeOfFormation(lineupId));
}

void readFormation(Reader* reader) {
    Lineup read;
    read.setResId(readU32(reader));
    read.setIsLearn(readU32(reader) != 0);
    read.setLevel(readU32(reader));
    // All three fields are read before this lookup, so an entry for a formation that is not held
    // is still consumed and the next entry starts in the right place.
    if (Lineup* held = formation(read.getResId())) *held = read;
}

void readBooksAndCoins(Reader* reader, uint32_t lineupId) {
    // Read even when no formation matches, or the coin sum would be taken from the books' place.
    const uint32_t books = readU32(reader);
    if (formation(lineupId)) player()->setLineupBook(typeOfFormation(lineupId), books);
    player()->setCoinSum(readU32(reader));
}

}  // namespace

int MainControl::postLineup(uint32_t lineupId, const IdList& team, const IdList& bench) {
    // Without the padding, a team of three, {1, 2, 3}, would let the bench hero 9 slide to index
    // 3, where saveFormation() would count him as team. Padded, the list starts 1, 2, 3, 0, 0, 9.
    IdList slots = padded(team, kTeamSlots);
    for (const uint32_t id : padded(bench, kBenchSlots)) slots.push_back(id);
    NetDataPool::pushUInt(kCmdLineup, lineupId);
    NetDataPool::pushList(kCmdLineup, slots);
    return Request(kCmdLineup).u32(lineupId).itemIds(slots).send();
}

int MainControl::handlePostLineup(Reader* reader) {
    const uint32_t lineupId = NetDataPool::popUInt(kCmdLineup);
    const IdList slots = NetDataPool::popList(kCmdLineup);
    // Uses decode() and announce() in place of handle(), so that the restoring below falls between
    // them and listeners are told only after it.
    const uint32_t result = decode(reader, [&] { saveFormation(lineupId, slots); });
    // The screens take an arrangement over before it is sent; a refused one must not stand.
    if (result != 0) status()->getLineupStatus()->restoreSaved();
    return announce(kCmdLineup, result);
}

int MainControl::postBattleBegin(uint32_t storyType, uint32_t storyId, uint32_t sectionId, uint32_t friendId) {
    return Request(kCmdBattleBegin).u32s({storyType, storyId, sectionId, friendId}).send();
}

int MainControl::handlePostBattleBegin(Reader* reader) {
    return handle(kCmdBattleBegin, reader, [&] { status()->getBattleStatus()->setBattleId(readU32(reader)); });
}

int MainControl::postBattleEnd(uint32_t battleId, uint32_t win, uint32_t stars, const IdList& dropIds,
                               const IdList& dropCounts) {
    return sendWithDrops(Request(kCmdBattleEnd).u32s({battleId, win, stars}), dropIds, dropCounts);
}

// Shared by battle and sweep ends, whose replies have the same layout: player status, drops, then
// props totals.
int MainControl::handleOutcome(CommandCode code, Reader* reader) {
    return handle(code, reader, [&] {
        processPlayerStatus(reader);
        processDropInfo(reader);
        readPropsTotals(reader);
    });
}

int MainControl::handlePostBattleEnd(Reader* reader) {
    return handleOutcome(kCmdBattleEnd, reader);
}

int MainControl::postSweepEnd(uint32_t storyType, uint32_t storyId, uint32_t sectionId, uint32_t count,
                              const IdList& dropIds, const IdList& dropCounts) {
    return sendWithDrops(Request(kCmdSweepEnd).u32s({storyType, storyId, sectionId, count}), dropIds, dropCounts);
}

int MainControl::handlePostSweepBegin(Reader* reader) {
    return handle(kCmdSweepBegin, reader);
}

int MainControl::handlePostSweepEnd(Reader* reader) {
    return handleOutcome(kCmdSweepEnd, reader);
}

int MainControl::getNormalStoryStatus() {
    return Request(kCmdGetNormalStoryStatus).send();
}

int MainControl::handleGetNormalStoryStatus(Reader* reader) {
    return handle(kCmdGetNormalStoryStatus, reader, [&] { forEach(reader, [&] { readNormalStory(reader); }); });
}

int MainControl::getExpertStoryStatus() {
    return Request(kCmdGetExpertStoryStatus).send();
}

int MainControl::handleGetExpertStoryStatus(Reader* reader) {
    return handle(kCmdGetExpertStoryStatus, reader, [&] { forEach(reader, [&] { readExpertStory(reader); }); });
}

int MainControl::getActivityStoryStatus() {
    return Request(kCmdGetActivityStoryStatus).send();
}

int MainControl::handleGetActivityStoryStatus(Reader* reader) {
    return handle(kCmdGetActivityStoryStatus, reader, [&] { forEach(reader, [&] { readActivityStory(reader); }); });
}

int MainControl::getLineupInfo() {
    return Request(kCmdGetLineupInfo).send();
}

int MainControl::handleGetLineupInfo(Reader* reader) {
    return handle(kCmdGetLineupInfo, reader, [&] {
        const uint32_t lineupId = readU32(reader);
        // These slots come without a count in front, so the size of the list fixes how many
        // numbers are read; a wrong size would misplace the formation entries that follow.
        IdList slots(kTeamSlots + kBenchSlots);
        for (uint32_t& heroId : slots) heroId = readU32(reader);
        saveFormation(lineupId, slots);
        forEach(reader, [&] { readFormation(reader); });
    });
}

int MainControl::postLineupUpgrade(uint32_t lineupId) {
    NetDataPool::pushUInt(kCmdLineupUpgrade, lineupId);
    return Request(kCmdLineupUpgrade).u32(lineupId).send();
}

int MainControl::handlePostLineupUpgrade(Reader* reader) {
    const uint32_t lineupId = NetDataPool::popUInt(kCmdLineupUpgrade);
    return handle(kCmdLineupUpgrade, reader, [&] {
        const uint32_t level = readU32(reader);
        readBooksAndCoins(reader, lineupId);
        if (Lineup* upgraded = formation(lineupId)) upgraded->setLevel(level);
    });
}

int MainControl::postLineupLearn(uint32_t lineupId) {
    NetDataPool::pushUInt(kCmdLineupLearn, lineupId);
    return Request(kCmdLineupLearn).u32(lineupId).send();
}

int MainControl::handlePostLineupLearn(Reader* reader) {
    const uint32_t lineupId = NetDataPool::popUInt(kCmdLineupLearn);
    return handle(kCmdLineupLearn, reader, [&] {
        readBooksAndCoins(reader, lineupId);
        if (Lineup* learnt = formation(lineupId)) {
            learnt->setIsLearn(true);
            // No level is read from this reply, so a newly learnt formation starts from 0.
            learnt->setLevel(0);
        }
    });
}
