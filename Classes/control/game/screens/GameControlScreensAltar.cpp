// The summoning altar.
#include "control/GameControl.h"
#include "ui/altar/AltarSummonLayer.h"
#include "ui/altar/SummonSuccessLayer.h"

// Shows the altar and the result of a summon; the altar's sentMessage is called only after
// showScreen has been given the layer, and not at all if create returned null.
void GameControl::switchToAltarSummonLayer(int start) {
    beginHome();
    AltarSummonLayer* altar = AltarSummonLayer::create(start);
    showScreen(altar);
    if (altar) altar->sentMessage();
}

// Only the bottom bar stays.
void GameControl::switchToSummonSuccessLayer(uint32_t kind, uint32_t ten, const SummonResultMap& results,
                                             uint32_t mustDropFive) {
    removeLayersAbove(1);
    showScreen(SummonSuccessLayer::create(kind, ten, results, mustDropFive));
}
