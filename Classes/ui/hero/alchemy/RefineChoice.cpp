#include "ui/hero/alchemy/RefineChoice.h"

#include "control/game/Shortcuts.h"
#include "model/pool/FragmentPool.h"

using namespace shortcuts;

namespace refining {

// The player's own list, not the hero pool, which also holds the samples of the fragment chooser.
void dropGone(std::vector<uint32_t>& heroIds) {
    std::erase_if(heroIds, [](uint32_t heroId) {
        for (int i = 0; i < player().getAllHeroCount(); ++i) {
            if (player().getAllHeroId(i) == heroId) return false;
        }
        return true;
    });
}

// A stack smaller than the count chosen has been refined, in part or whole; what is left was not chosen.
void dropGone(std::vector<Fragment>& fragments) {
    std::erase_if(fragments, [](const Fragment& stack) {
        const Fragment* owned = FragmentPool::getFragPool()->findFragment(stack);
        return !owned || owned->getCount() < stack.getCount();
    });
}

}  // namespace refining
