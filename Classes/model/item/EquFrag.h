// Fragments of one kind of equipment.
#pragma once

#include "config/GameEnums.h"
#include "model/item/FragmentStack.h"

class EquFrag : public FragmentStack<EquQuality> {
public:
    using FragmentStack::FragmentStack;
};
