/*
 * Turns the item lists of a reply into changes of the model's pools and of the player's own lists,
 * and collects on the way what a popup or the prize wheel shows. Each list starts with its own
 * count and is read to its end before the next, so the order of the read calls is the order on the
 * wire and must not change. The single-list readers take an optional callback; the whole-reply
 * functions pass callbacks that fill their result map. The configuration pools supply names,
 * pictures and item types, while the model pools take the decoded objects.
 */
#include "control/protocol/Rewards.h"

#include "config/ResPool.h"
#include "config/drop/ConsumeRes.h"
#include "config/drop/GifBagRes.h"
#include "config/drop/PresentRes.h"
#include "config/equip/EquRes.h"
#include "config/hero/HeroRes.h"
#include "config/hero/HeroResCfg.h"
#include "config/pool/ResIdCfgPool.h"
#include "control/MainControl.h"
#include "control/protocol/Reply.h"
#include "model/player/GMPlayer.h"
#include "model/pool/EquFragPool.h"
#include "model/pool/EquPool.h"
#include "model/pool/FragmentPool.h"
#include "model/pool/HeroPool.h"
#include "model/pool/PropsPool.h"
#include "stage/base/Log.h"

namespace rewards {

using namespace reply;

namespace {

// Keeps a fragment's entry apart from the hero or piece of the same name, since the wheel's result
// is keyed by name alone.
const std::string kFragmentSuffix = "碎片";

ResItemType typeOf(uint32_t resId) {
    return ResPool::getResIdCfgPool()->getResType(resId);
}

const HeroRes* heroKind(uint32_t resId) {
    return ResPool::getHeroPool()->getRes(resId);
}

const EquRes* equipmentKind(uint32_t resId) {
    return ResPool::getEquPool()->getRes(resId);
}

const ConsumeRes* consumable(uint32_t resId) {
    return ResPool::getConsumeResPool()->getRes(resId);
}

// Items other than consumables show in the bag. A consumable does so only with a pack flag of 1,
// and one without configuration does not.
bool showsInBag(uint32_t resId) {
    if (typeOf(resId) != kResConsume) return true;
    const ConsumeRes* res = consumable(resId);
    return res && res->getIsPack() == 1;
}

// With a count of 3 the name "A" becomes "A*3"; with 1 or 0 it stays "A". The key is picture plus
// text without the kind, so for two equal entries the kind of the first one stays.
void show(GainedItemMap& shown, GainedItemKind kind, const std::string& image, std::string name, uint32_t count = 1) {
    if (count > 1) name += "*" + std::to_string(count);
    shown.insert({{{image, name}}, kind});
}

// The entries by which the gained-items popup shows what came: a count above 1 follows the name.
void showHero(GainedItemMap& shown, uint32_t resId, uint32_t quality) {
    // A hero without configuration gets no entry here, though the player has gained it all the
    // same.
    if (const HeroRes* kind = heroKind(resId)) show(shown, kGainedHero, kind->getIconName(quality), kind->getName());
}

void showFragments(GainedItemMap& shown, uint32_t resId, uint32_t quality, uint32_t count) {
    if (const HeroRes* kind = heroKind(resId)) {
        show(shown, kGainedFragment, kind->getIconName(quality), kind->getName(), count);
    }
}

void showEquipment(GainedItemMap& shown, uint32_t resId) {
    if (const EquRes* kind = equipmentKind(resId)) show(shown, kGainedEquipment, kind->getImageName(), kind->getName());
}

void showProps(GainedItemMap& shown, uint32_t resId, uint32_t count) {
    const auto add = [&](const std::string& image, const std::string& name) {
        show(shown, kGainedProps, image, name, count);
    };
    // The item type decides which configuration pool knows the name and the picture; an id that
    // its pool does not know adds nothing.
    switch (typeOf(resId)) {
        case kResConsume:
            if (const auto* res = consumable(resId)) add(res->getImageName(), res->getName());
            break;
        case kResGifBag:
            if (const auto* res = ResPool::getGifBagResPool()->getRes(resId)) add(res->getImage(), res->getName());
            break;
        case kResPresent:
            if (const auto* res = ResPool::getPresentResPool()->getRes(resId)) add(res->getImage(), res->getName());
            break;
        default: add("", "");
    }
}

}  // namespace

// The null check comes first because the decoder's result is passed in unchecked. The false it
// gives also keeps `readHeroes` from calling back with a missing hero.
bool gainHero(Hero* hero) {
    if (!hero) return false;
    HeroPool::getHeroPool()->addHero(hero);
    player()->addHeroInAllHero(hero->getItemId());
    return true;
}

bool gainEquipment(Equipment* piece) {
    if (!piece) return false;
    EquPool::getEquPool()->addEqu(piece);
    player()->addEqu(piece->getItemId());
    player()->setEquHeroId(piece->getItemId(), 0);
    return true;
}

void gainProps(Props* props) {
    PropsPool::getPropsPool()->addProps(props);
    // The pool gets the props in either case. A count of 0, or a consumable that is not packed,
    // only stays out of the player's bag list.
    if (props->getCount() > 0 && showsInBag(props->getResId())) player()->addProps(props->getResId());
}

bool isUniversal(const Fragment& fragment) {
    return fragment.getResId() == ResPool::getHeroResCfg()->getUniversalResId();
}

void readHeroes(Reader* reader, const OnGained<Hero>& onGained) {
    // The step returns nothing, which `forEach` takes as success, so one bad hero does not end the
    // list and the later lists still start at the right place.
    forEach(reader, [&] {
        Hero* hero = MainControl::processHeroInfo(reader);
        if (gainHero(hero) && onGained) onGained(*hero);
    });
}

void readFragments(Reader* reader, const OnGained<Fragment>& onGained) {
    forEach(reader, [&] {
        Fragment* fragment = MainControl::processFragmentInfo(reader);
        // Before the pool adds the count already held to it.
        if (onGained) onGained(*fragment);
        // Universal fragments are one common stock, so only their count is passed on; the others
        // go to the pool as objects of their own.
        if (isUniversal(*fragment)) {
            FragmentPool::getFragPool()->addUniversalFrag(fragment->getCount());
        } else {
            FragmentPool::getFragPool()->addFragment(fragment);
        }
    });
}

void readEquipment(Reader* reader, const OnGained<Equipment>& onGained) {
    forEach(reader, [&] {
        Equipment* piece = MainControl::processEquInfo(reader);
        if (gainEquipment(piece) && onGained) onGained(*piece);
    });
}

void readEquFragments(Reader* reader, const OnGained<EquFrag>& onGained) {
    forEach(reader, [&] {
        EquFrag* fragment = MainControl::processEquFragInfo(reader);
        // The callback runs before the pool gets the fragment, as in `readFragments`, so it sees
        // the count that came with the reply.
        if (onGained) onGained(*fragment);
        EquFragPool::getFragPool()->addFragment(fragment);
    });
}

// Reads four lists: heroes, fragments, equipment, props. Unlike the wheel's reply, this one has no
// equipment fragments at the end.
GainedItemMap readGainedItems(Reader* reader) {
    GainedItemMap shown;
    readHeroes(reader, [&](const Hero& hero) { showHero(shown, hero.getResId(), hero.getQuality()); });
    readFragments(reader, [&](const Fragment& fragment) {
        showFragments(shown, fragment.getResId(), fragment.getQuality(), fragment.getCount());
    });
    readEquipment(reader, [&](const Equipment& piece) { showEquipment(shown, piece.getResId()); });
    forEach(reader, [&] {
        Props* props = MainControl::processPropsInfo(reader);
        // Shown before `gainProps` hands the object to the pool, so the entry carries the count of
        // this reply.
        showProps(shown, props->getResId(), props->getCount());
        gainProps(props);
    });
    return shown;
}

// Reads five lists into name and amount. `emplace` keeps the first entry of a name: if the same
// props come as 5 and then as 3, the result says 5, while both go to the model.
RotaryItemMap readRotaryItems(Reader* reader) {
    RotaryItemMap won;
    readHeroes(reader, [&](const Hero& hero) { won.emplace(heroKind(hero.getResId())->getName(), 1); });
    readFragments(reader, [&](const Fragment& fragment) {
        if (const HeroRes* kind = heroKind(fragment.getResId())) {
            // A universal fragment goes by its plain name; another one gets the suffix, so a hero
            // "A" and its fragments fill two entries.
            won.emplace(kind->getName() + (isUniversal(fragment) ? "" : kFragmentSuffix), fragment.getCount());
        }
    });
    readEquipment(reader, [&](const Equipment& piece) { won.emplace(equipmentKind(piece.getResId())->getName(), 1); });
    forEach(reader, [&] {
        Props* props = MainControl::processPropsInfo(reader);
        // Props of another type are logged and still counted in the pool, but they reach neither
        // the bag list nor the result. The return leaves only this step, and the loop goes on with
        // the next props.
        if (typeOf(props->getResId()) != kResConsume) {
            stage::log("error: rotary table wrong item type");
            PropsPool::getPropsPool()->addProps(props);
            return;
        }
        if (const ConsumeRes* res = consumable(props->getResId())) won.emplace(res->getName(), props->getCount());
        gainProps(props);
    });
    readEquFragments(reader, [&](const EquFrag& fragment) {
        if (const EquRes* kind = equipmentKind(fragment.getResId())) {
            won.emplace(kind->getName() + kFragmentSuffix, fragment.getCount());
        }
    });
    return won;
}

}  // namespace rewards

// Takes in a drop without collecting anything to show, from the same five lists in the same order
// as the wheel's reply. The props differ: some are turned into a player property at once.
int MainControl::processDropInfo(Reader* reader) {
    rewards::readHeroes(reader);
    rewards::readFragments(reader);
    rewards::readEquipment(reader);
    reply::forEach(reader, [&] {
        Props* props = processPropsInfo(reader);
        const ConsumeRes* res = rewards::consumable(props->getResId());
        // A pack flag of 0 marks a consumable that is not kept as an item: its count is added to
        // the property that its consume type names.
        if (res && res->getIsPack() == 0) {
            PropsPool::getPropsPool()->addPlayerProperty(res->getConsumeType(), props->getCount());
        } else if (PropsPool::getPropsPool()->getPropsInfo(props->getResId())) {
            rewards::gainProps(props);
        }
    });
    rewards::readEquFragments(reader);
    return 0;
}
