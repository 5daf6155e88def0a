// What the model's many small lists have in common: ranked insertion and lookup by id.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "stage/base/RefVector.h"

namespace lists {

// Puts `item` in front of the first entry that `isOutranked`, so that equal entries keep their arrival order.
template <class T, class Predicate>
void insertRanked(stage::RefVector<T>& list, T* item, Predicate isOutranked) {
    list.insert(static_cast<size_t>(std::find_if(list.begin(), list.end(), isOutranked) - list.begin()), item);
}

template <class T, class GetId>
T* findById(const stage::RefVector<T>& list, GetId getId, uint32_t id) {
    for (T* item : list) {
        if ((item->*getId)() == id) return item;
    }
    return nullptr;
}

template <class T, class GetId>
void eraseById(stage::RefVector<T>& list, GetId getId, uint32_t id) {
    list.remove(findById(list, getId, id));
}

// 0 outside the list. A negative index converts to a huge one, so it too is outside.
inline uint32_t idAt(const std::vector<uint32_t>& ids, size_t index) {
    return index < ids.size() ? ids[index] : 0;
}

// -1 when the list lacks the id.
inline int indexOf(const std::vector<uint32_t>& ids, uint32_t id) {
    const auto found = std::find(ids.begin(), ids.end(), id);
    return found == ids.end() ? -1 : static_cast<int>(found - ids.begin());
}

inline bool contains(const std::vector<uint32_t>& ids, uint32_t id) {
    return indexOf(ids, id) >= 0;
}

inline bool eraseFirst(std::vector<uint32_t>& ids, uint32_t id) {
    const int index = indexOf(ids, id);
    if (index >= 0) ids.erase(ids.begin() + index);
    return index >= 0;
}

}  // namespace lists
