/*
 * Turns the item records of a reply into model objects, reading the fields strictly in wire order.
 * Fragments, props and malls are returned as read, while heroes and equipment pass a completion
 * step last and come back null if it fails. Callers have to allow for that null.
 */
#include "control/MainControl.h"
#include "control/protocol/Reply.h"
#include "model/item/EquFrag.h"
#include "model/item/Equipment.h"
#include "model/item/Fragment.h"
#include "model/item/Hero.h"
#include "model/item/ItemCompletion.h"
#include "model/item/Mall.h"
#include "model/item/Props.h"

using namespace reply;

namespace {

// The order in which a hero record lists its four equipment ids. Reordering it would put pieces in
// the wrong slots.
constexpr std::array kWireSlotOrder = {kEquClothes, kEquBelt, kEquRing, kEquNecklace};
constexpr int kUnusedHeroFields = 3;

template <typename Stack>
Stack* readFragmentStack(Reader* reader) {
    Stack* stack = stage::autoreleased(new Stack);
    stack->setResId(readU32(reader));
    stack->setQuality(HeroQuality{readU32(reader)});
    stack->setCount(readU32(reader));
    return stack;
}

template <typename Counter>
Counter* readCounter(Reader* reader) {
    Counter* counter = stage::autoreleased(new Counter);
    counter->setResId(readU32(reader));
    counter->addCount(static_cast<int>(readU32(reader)));
    return counter;
}

}  // namespace

Hero* MainControl::processHeroInfo(Reader* reader) {
    Hero* hero = stage::autoreleased(new Hero);
    hero->setResId(readU32(reader));
    hero->setItemId(readItemId(reader));
    hero->setQuality(HeroQuality{readU32(reader)});
    hero->setExceedLv(readU32(reader));
    hero->setLv(readU32(reader));
    hero->setLvCurExp(readU32(reader));
    // These fields are read only to get past them; without this the first of them would be taken
    // for the protect flag.
    for (int i = 0; i < kUnusedHeroFields; ++i) readU32(reader);
    if (readU32(reader) != 0) hero->protect();
    for (const EquipPos slot : kWireSlotOrder) hero->setEqu(slot, readItemId(reader));
    SkillLevels skillLevels;
    for (uint32_t& level : skillLevels) level = readU32(reader);
    auto weapon = std::make_unique<Sanctity>();
    weapon->setPeriod(SancPeriod{readU32(reader)});
    weapon->setLv(readU32(reader));
    hero->setSanctity(std::move(weapon));
    // Completion runs after the last read, so a rejected hero still leaves the reader at the start
    // of the next record.
    return completeHero(*hero, skillLevels, __func__) ? hero : nullptr;
}

Equipment* MainControl::processEquInfo(Reader* reader) {
    Equipment* piece = stage::autoreleased(new Equipment);
    piece->setResId(readU32(reader));
    piece->setItemId(readItemId(reader));
    piece->setAptitude(EquAptitude{readU32(reader)});
    piece->setBaseValue(readU32(reader));
    piece->setExp(static_cast<int>(readU32(reader)));
    piece->setLv(static_cast<int>(readU32(reader)));
    // The record carries no count of its own: one value follows for each property, in the order of
    // their numbers.
    for (uint32_t property = 0; property < kEquPropertyCount; ++property) {
        piece->setProValue(HeroProperty{property}, readU32(reader));
    }
    return completeEquipment(*piece) ? piece : nullptr;
}

Fragment* MainControl::processFragmentInfo(Reader* reader) {
    return readFragmentStack<Fragment>(reader);
}

EquFrag* MainControl::processEquFragInfo(Reader* reader) {
    return readFragmentStack<EquFrag>(reader);
}

Props* MainControl::processPropsInfo(Reader* reader) {
    return readCounter<Props>(reader);
}

Mall* MainControl::processMallInfo(Reader* reader) {
    return readCounter<Mall>(reader);
}
