/*
 * Builds a counter for each configured item up front, so later calls mostly change counts rather
 * than entries. The configuration pools must therefore be loaded before init. Consume types and
 * resource ids share the key space of m_props, so the two must not overlap.
 */
#include "model/pool/PropsPool.h"

#include "config/ResPool.h"
#include "config/drop/ConsumeRes.h"
#include "config/drop/GifBagRes.h"
#include "config/drop/PresentRes.h"
#include "model/item/Props.h"
#include "model/player/GMPlayer.h"
#include "stage/base/Log.h"

std::unique_ptr<PropsPool> PropsPool::sm_propsPool;

void PropsPool::init() {
    sm_propsPool = std::make_unique<PropsPool>();
}

void PropsPool::destroy() {
    sm_propsPool.reset();
}

PropsPool* PropsPool::getPropsPool() {
    return sm_propsPool.get();
}

PropsPool::PropsPool() {
    for (const ConsumeRes* res : ResPool::getConsumeResPool()->getAll()) {
        Props* counter = addCounter(res->getResId());
        counter->setItemId(res->getConsumeType());
        // The same object goes in under a second key, so a change made through the consume type is
        // also seen through the resource id.
        m_props.insert(res->getConsumeType(), counter);
    }
    for (const uint32_t resId : ResPool::getGifBagResPool()->getKey()) addCounter(resId);
    for (const uint32_t resId : ResPool::getPresentResPool()->getKey()) addCounter(resId);
}

Props* PropsPool::addCounter(uint32_t resId) {
    const auto counter = stage::makeRef<Props>();
    counter->setResId(resId);
    m_props.insert(resId, counter);
    // The local reference ends here; the returned pointer stays valid because the map holds the
    // counter.
    return getPropsInfo(resId);
}

Props* PropsPool::getPropsInfo(uint32_t typeOrResId) const {
    return m_props.at(typeOrResId);
}

int PropsPool::addProps(Props* props) {
    if (!props) return 1;
    if (Props* counter = getPropsInfo(props->getResId())) {
        counter->addCount(props->getCount());
    } else {
        // The caller's object itself becomes the counter, under its resource id only.
        m_props.insert(props->getResId(), props);
    }
    return 0;
}

int PropsPool::updateProps(const Props* props) {
    // Sets the count instead of adding to it; null and unknown ids are ignored, and the result is
    // 0 either way.
    if (Props* counter = props ? getPropsInfo(props->getResId()) : nullptr) counter->setCount(props->getCount());
    return 0;
}

void PropsPool::resetCounts() {
    // Consumables are visited twice, once for each key, which does no harm when setting 0.
    for (const auto& [key, counter] : m_props) counter->setCount(0);
}

void PropsPool::addPlayerProperty(PropsType type, uint32_t count) {
    if (Props* counter = getPropsInfo(type)) counter->addCount(static_cast<int>(count));
}

void PropsPool::subPlayerProperty(PropsType type, uint32_t count) {
    if (Props* counter = getPropsInfo(type)) counter->subCount(static_cast<int>(count));
}

void PropsPool::setPlayerProperty(PropsType type, uint32_t count) {
    if (Props* counter = getPropsInfo(type)) counter->setCount(static_cast<int>(count));
}

uint32_t PropsPool::getPlayerProperty(PropsType type) const {
    const Props* counter = getPropsInfo(type);
    return counter ? static_cast<uint32_t>(counter->getCount()) : 0;
}

// Changes the object passed in, not the pool's counter, so convert before adding it. A second call
// on the same object would multiply again.
int PropsPool::convertValue(Props* props) {
    const ConsumeRes* res = props ? ResPool::getConsumeResPool()->getRes(props->getResId()) : nullptr;
    if (!res || res->getConsumeType() != kPropsStrength) return 0;
    // The product is formed in 64 bits and has to fit an int again afterwards.
    props->setCount(static_cast<int>(int64_t{props->getCount()} * GMPlayer::kStrengthUnitsPerPoint));
    return 1;
}

void PropsPool::printPropsPool() const {
    stage::log("[%s][%d], PropsPool Info", __func__, __LINE__);
    stage::log("count:%d", static_cast<int>(m_props.size()));
    for (const auto& [key, counter] : m_props) stage::log("index:%d, %x", key, counter->getItemId());
}
