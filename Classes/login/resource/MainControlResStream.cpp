// The resource server's reply with a batch of configuration records.
#include <algorithm>
#include <array>
#include <map>

#include "config/GameEnums.h"
#include "control/MainControl.h"
#include "login/resource/RecordReader.h"
#include "model/Model.h"
#include "stage/base/Log.h"

namespace {

// For failures found on this side; a result other than 0 from the server is passed on unchanged.
constexpr uint32_t kBatchFailed = 1;

// Kinds of record that the client knows of and keeps no table for.
constexpr std::array<uint32_t, 6> kUnkeptTypes = {19, 20, 21, 22, 23, 32};

}  // namespace

// Reads a result, a count and then that many items, each a type number and a body. Records go into
// the database one by one, and the model is told once at the end, whether the batch succeeded or
// not.
int MainControl::handleGetResItem(Reader* reader) {
    RecordReader in(*reader);
    uint32_t result = in.number();
    // The count is read only behind a good result; otherwise it stays 0 and no item is read.
    const uint32_t count = result == 0 ? in.number() : 0;
    if (!in.isIntact()) result = kBatchFailed;

    // Items carry no length, so nothing after a bad one can be located.
    IdList storedIds;
    // Each pass adds one id or sets the result, so the loop ends after at most count passes.
    while (result == 0 && storedIds.size() < count) {
        const uint32_t type = in.number();
        // The type number is used only if it was read whole. The decoder works on the same reader,
        // and its 0 covers an unknown type, a body cut short and a refusal by the database.
        if (const uint32_t id = in.isIntact() ? processResItem(type, reader) : 0) {
            storedIds.push_back(id);
        } else {
            result = kBatchFailed;
        }
    }
    // Nothing is rolled back. If the second of three items is bad, the result is 1, the list holds
    // the first id, and that record stays stored.
    Model::getModel()->notifyUpdate(kCmdGetResItem, result, &storedIds);
    return static_cast<int>(result);
}

// The map is built on the first call and kept. A new kind of record needs an entry here as well as
// its decoder.
uint32_t MainControl::processResItem(uint32_t type, Reader* reader) {
    static const std::map<uint32_t, uint32_t (*)(Reader*)> kDecoders = {
        {kResPlayerCfg, processPlayerResCfg},
        {kResHero, processHeroRes},
        {kResHeroCfg, processHeroResCfg},
        {kResHeroEvolve, processHeroEvolveCfg},
        {kResEqu, processEquRes},
        {kResEquCfg, processEquResCfg},
        {kResSkill, processSkillRes},
        {kResSkillCfg, processSkillResCfg},
        {kResSanc, processSancRes},
        {kResSancCfg, processSancResCfg},
        {kResRelation, processHeroRelation},
        {kResOffical, processOfficalCfg},
        {kResSection, processSectionRes},
        {kResStory, processStoryRes},
        {kResStoryCfg, processStoryResCfg},
        {kResSkillEffect, processSkillEffectRes},
        {kResLineup, processLineupRes},
        {kResLineupCfg, processLineupResCfg},
        {kResTroop, processTroopRes},
        {kResMonster, processMonsterRes},
        {kResConsume, processConsumeRes},
        {kResDropHero, processDropHeroRes},
        {kResDropFrag, processDropFragRes},
        {kResDropEqu, processDropEquRes},
        {kResDropConsume, processDropConsumeRes},
        {kResIdCfg, processResIdCfg},
        {kResScene, processSceneRes},
        {kResAnimation, processAnimationRes},
        {kResSubAnimation, processSubAnimationRes},
        {kResKeepEffect, processKeepEffectRes},
        {kResGifBag, processGifBagRes},
        {kResDropList, processDropListRes},
        {kResMall, processMallRes},
        {kResPresent, processPresentRes},
        {kResPlayerLevel, processPlayerLevelRes},
        {kResRecharge, processRechargeRes},
        {kResSound, processSoundRes},
        {kResMission, processMissionRes},
        {kResDropEquFrag, processDropEquFragRes},
        {kResMissionCfg, processMissionResCfg},
        {kResAttachment, processAttachmentRes},
        {kResSign, processSignRes},
        {kResOpenPresent, processOpenPresentRes},
        {kResRotaryTable, processRotaryTableRes},
        {kResFriendAward, processFriendAwardRes},
        {kResVip, processVIPRes},
        {kResUnlock, processUnlockRes},
        {kResNoticeCfg, processNoticeResCfg},
    };
    if (const auto decoder = kDecoders.find(type); decoder != kDecoders.end()) return decoder->second(reader);
    // An unkept type is not logged, but it returns 0 like an unknown one, since its body cannot be
    // skipped without a length.
    if (std::ranges::count(kUnkeptTypes, type) == 0) stage::log("ERROR, %d", static_cast<int>(type));
    return 0;
}
