#include "ui/hero/alchemy/RefineChoice.h"

#include "control/game/Shortcuts.h"
#include "model/pool/FragmentPool.h"
#include "ui/common/Resync.h"

using namespace shortcuts;

namespace refining {

// The player's own list, not the hero pool, which also holds the samples of the fragment chooser.
void dropGone(std::vector<uint32_t>& heroIds) {
    kit::dropGone(heroIds, &GMPlayer::ownsHero);
}

// A stack smaller than the count chosen has been refined, in part or whole; what is left was not chosen.
void dropGone(std::vector<Fragment>& fragments) {
    std::erase_if(fragments, [](const Fragment& stack) {
        const Fragment* owned = FragmentPool::getFragPool()->findFragment(stack);
        return !owned || owned->getCount() < stack.getCount();
    });
}

}  // namespace refining
