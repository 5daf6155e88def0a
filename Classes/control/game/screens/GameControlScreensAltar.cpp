// The summoning altar.
#include "control/GameControl.h"

void GameControl::switchToAltarSummonLayer(int /*start*/) {
    screenNotBuilt(__func__);
}

void GameControl::switchToSummonSuccessLayer(uint32_t /*kind*/, uint32_t /*ten*/, const SummonResultMap& /*results*/,
                                             uint32_t /*mustDropFive*/) {
    screenNotBuilt(__func__);
}
