// Swapping a paged list for one built anew, as after a retry.
#pragma once

#include "ui/common/layout/Place.h"
#include "ui/common/list/BackpackBase.h"

namespace kit {

// Puts the fresh list where the old one was, on the page that it showed, or its last if it has fewer, or on the first.
template <typename List>
List* replaceList(stage::Node* parent, BackpackBase* old, List* fresh, const Place& place, bool samePage = true) {
    const int page = old && samePage ? old->getCurPage() : 1;
    if (old) parent->removeChild(old);
    add(parent, fresh, place);
    if (fresh && page > 1) fresh->showPlace({.page = page});
    return fresh;
}

}  // namespace kit
