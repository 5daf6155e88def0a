/*
 * Looks a drop up by its id, stacks the pictures of its content on the parent, and returns the
 * stack so that a caller can measure it.
 */
#include "ui/task/TaskParts.h"

#include "control/game/Shortcuts.h"
#include "ui/common/item/ItemLooks.h"

using shortcuts::game;

namespace task {

stage::Node* addRewardIcon(stage::Node* parent, uint32_t dropId, const kit::Place& place) {
    PictureStack pictures;
    if (dropId != 0) pictures = game().getDropItemImage(game().getDropItem(dropId).getContentResId());
    if (pictures.empty()) pictures.emplace_back("UIEquipRes/tongyongkuang1.png", false);
    return kit::addPictureStack(parent, pictures, place);
}

}  // namespace task
