// The player's hero fragments, those closest to composing a hero first, and the universal fragment.
#pragma once

#include <cstdint>
#include <memory>

#include "model/item/Fragment.h"
#include "model/pool/FragmentList.h"

class FragmentPool : public FragmentList<FragmentPool, Fragment> {
public:
    static void init();
    static void destroy();
    static FragmentPool* getFragPool();

    FragmentPool();

    void setUniversalFragCount(uint32_t count) { m_universal.setCount(count); }
    uint32_t getUniversalFragCount() const { return m_universal.getCount(); }
    uint32_t addUniversalFrag(uint32_t count) { return m_universal.add(count); }
    uint32_t reduceUniversalFrag(uint32_t count) { return m_universal.remove(count); }
    Fragment* getUniversalFrag() { return &m_universal; }

    // While the fragment screen is open, the universal fragments head the list as two ordinary entries.
    void createUniFragList();
    void deleteUniFragList();

    // Whether b ranks ahead of a.
    bool fragCompare(const Fragment* a, const Fragment* b) const;
    void printFragPool() const;

private:
    static std::unique_ptr<FragmentPool> sm_fragPool;

    Fragment m_universal;
};
