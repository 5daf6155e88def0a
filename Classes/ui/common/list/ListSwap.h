// Swapping a paged list for one built anew, as after a retry.
#pragma once

#include "ui/common/layout/Place.h"
#include "ui/common/list/BackpackBase.h"

namespace kit {

// Puts the fresh list where the old one was, at the player's place in it: the page and its scroll, or the last page if
// the fresh one has fewer. Without `keepPlace` it starts at the top of its first page.
template <typename List>
List* replaceList(stage::Node* parent, BackpackBase* old, List* fresh, const Place& place, bool keepPlace = true) {
    const BackpackBase::ListPlace kept = old && keepPlace ? old->getPlace() : BackpackBase::ListPlace{};
    if (old) parent->removeChild(old);
    add(parent, fresh, place);
    if (fresh && (kept.page > 1 || kept.scrolled > 0)) fresh->showPlace(kept);
    return fresh;
}

}  // namespace kit
