/*
 * Asks for the summon timers and performs summons, turning the replies into objects that listeners
 * receive by pointer. Those objects are locals of the handlers, so a listener must copy whatever
 * it needs after the call.
 */
#include "control/MainControl.h"
#include "control/protocol/NetDataPool.h"
#include "control/protocol/Reply.h"
#include "control/protocol/Request.h"
#include "control/protocol/Rewards.h"
#include "model/ModelNotifyId.h"
#include "model/item/Equipment.h"
#include "model/item/Fragment.h"
#include "model/item/Hero.h"
#include "model/welfare/CallRefrerInfo.h"

using namespace reply;

namespace {

// By the kind of summon.
constexpr std::array kSummonNotices = {kNotifySummonRare, kNotifySummonFriend, kNotifySummonPray};
// Each unit of a fragment becomes a card on the result screen, so a wild count must not be believed.
constexpr size_t kMaxSummonEntries = 100;

SummonResultMap readSummoned(Reader* reader) {
    SummonResultMap summoned;
    rewards::readHeroes(reader, [&](const Hero& hero) { summoned.emplace(hero.getItemId(), kSummonedHero); });
    rewards::readFragments(reader, [&](const Fragment& fragment) {
        if (rewards::isUniversal(fragment)) return;
        for (uint32_t unit = 0; unit < fragment.getCount() && summoned.size() < kMaxSummonEntries; ++unit) {
            // Fragments are keyed by resource id and marked with their quality on top of the base
            // value, so quality 2 is stored as kSummonedFragment + 2; heroes and equipment are
            // keyed by item id.
            summoned.emplace(fragment.getResId(), kSummonedFragment + fragment.getQuality());
        }
    });
    rewards::readEquipment(reader,
                           [&](const Equipment& piece) { summoned.emplace(piece.getItemId(), kSummonedEquipment); });
    return summoned;
}

}  // namespace

int MainControl::getRemainTime() {
    return Request(kCmdRemainTime).send();
}

int MainControl::handleRemainTime(Reader* reader) {
    CallRefrerInfo timers;
    const auto apply = [&] {
        timers.setLastRareTime(readU32(reader));
        timers.setRareFreeCall(readU32(reader));
        timers.setLastPrayTime(readU32(reader));
        timers.setPrayFreeCall(readU32(reader));
        timers.setMustDropFive(readU32(reader));
    };
    return handle(kCmdRemainTime, reader, apply, &timers);
}

int MainControl::altarSummon(uint32_t kind, uint32_t count, uint32_t paid) {
    // `paid` is sent but not kept: the handler needs only the kind, at the front, and the count,
    // at the back.
    NetDataPool::pushList(kCmdAltarSummon, {kind, count});
    return Request(kCmdAltarSummon).u32(kind).u32(count).u32(paid).send();
}

int MainControl::handleAltarSummon(Reader* reader) {
    const IdList kept = NetDataPool::popList(kCmdAltarSummon);
    SummonResultMap summoned;
    const uint32_t result = decode(reader, [&] { summoned = readSummoned(reader); });
    // Kind 1 sends kNotifySummonFriend, while a kind of 3 or an empty list skips the extra notice
    // and still reaches the announcement below.
    if (!kept.empty() && kept.front() < kSummonNotices.size()) {
        announce(kSummonNotices[kept.front()], result, &kept.back());
    }
    return announce(kCmdAltarSummon, result, &summoned);
}
