// One counter for every configured consumable, gift bag and present. A consumable's counter is found under its
// configuration id and under its consume type, which is how the currencies are reached.
#pragma once

#include <cstdint>
#include <memory>

#include "config/GameEnums.h"
#include "model/item/Props.h"
#include "stage/base/RefMap.h"

class PropsPool {
public:
    using PropsType = ::PropsType;

    static void init();
    static void destroy();
    static PropsPool* getPropsPool();

    PropsPool();

    Props* getPropsInfo(uint32_t typeOrResId) const;
    // Adds to the counter of the same resource id; without one, `props` becomes that counter. Returns 1 for null.
    int addProps(Props* props);
    int updateProps(const Props* props);
    // Sets every counter to 0, ahead of a reply that carries them all.
    void resetCounts();

    void addPlayerProperty(PropsType type, uint32_t count);
    void subPlayerProperty(PropsType type, uint32_t count);
    void setPlayerProperty(PropsType type, uint32_t count);
    uint32_t getPlayerProperty(PropsType type) const;

    // Turns points of strength into the units its counter is kept in; returns 1 when `props` was strength.
    static int convertValue(Props* props);

    void printPropsPool() const;

private:
    Props* addCounter(uint32_t resId);

    static std::unique_ptr<PropsPool> sm_propsPool;

    stage::RefMap<uint32_t, Props> m_props;
};
