// A map, ordered by key, that holds a reference to each of its values.
#pragma once

#include <cstddef>
#include <map>
#include <utility>
#include <vector>

#include "stage/base/RefPtr.h"

namespace stage {

// `for (const auto& [key, value] : map)` gives each value as a RefPtr. A value is released only once it has left the
// map, so its destructor may use the map.
template <class Key, class T>
class RefMap {
public:
    using const_iterator = typename std::map<Key, RefPtr<T>>::const_iterator;
    using iterator = const_iterator;

    size_t size() const { return m_entries.size(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    const_iterator find(const Key& key) const { return m_entries.find(key); }

    // Null when absent.
    T* at(const Key& key) const {
        const auto found = find(key);
        return found == end() ? nullptr : found->second.get();
    }
    std::vector<Key> keys() const {
        std::vector<Key> result;
        for (const auto& entry : m_entries) result.push_back(entry.first);
        return result;
    }

    // Replaces any earlier value of the key.
    void insert(const Key& key, T* value) { m_entries[key] = value; }
    bool erase(const Key& key) { return !m_entries.extract(key).empty(); }
    void clear() { std::exchange(m_entries, {}).clear(); }

private:
    std::map<Key, RefPtr<T>> m_entries;
};

}  // namespace stage
