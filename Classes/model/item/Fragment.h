// Fragments of one hero, which compose it at their quality.
#pragma once

#include "config/GameEnums.h"
#include "model/item/FragmentStack.h"

class Fragment : public FragmentStack<HeroQuality> {
public:
    using FragmentStack::FragmentStack;

    void printFragInfo() const;
};
