// The player's equipment fragments, in the order of their configured sequence numbers.
#pragma once

#include <memory>

#include "model/item/EquFrag.h"
#include "model/pool/FragmentList.h"

class EquFragPool : public FragmentList<EquFragPool, EquFrag> {
public:
    static void init();
    static void destroy();
    static EquFragPool* getFragPool();

    // Whether b ranks ahead of a.
    static bool fragCompare(const EquFrag* a, const EquFrag* b);
    void printFragPool() const;

private:
    static std::unique_ptr<EquFragPool> sm_fragPool;
};
