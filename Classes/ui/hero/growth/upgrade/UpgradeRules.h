// What feeding heroes to a hero would give, and which heroes the upgrade screens offer for it.
#pragma once

#include <cstdint>
#include <vector>

class Hero;

namespace growth {

struct UpgradePreview {
    // All that the materials are worth; the other figures stop at the level cap.
    uint32_t absorbExp = 0;
    uint32_t levels = 0;
    uint32_t coins = 0;
    float percentBefore = 0;
    float percentAfter = 0;
    // Still missing without the materials.
    uint32_t expToNextLevel = 0;
    uint32_t expToCap = 0;
};

UpgradePreview previewUpgrade(const Hero& hero, const std::vector<uint32_t>& materials);
uint32_t sumAbsorbExp(const std::vector<uint32_t>& materials);
bool isExpCard(const Hero& hero);

// The free white and green monsters with the lowest ids, at most `limit` of them.
std::vector<uint32_t> pickFodder(uint32_t heroId, size_t limit);
// Every hero that this one may swallow: the experience cards first, each group in reverse order of the bag.
std::vector<uint32_t> listSwallowable(uint32_t heroId);

}  // namespace growth
