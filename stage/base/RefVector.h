// An ordered list that holds a reference to each of its elements.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

#include "stage/base/Ref.h"

namespace stage {

// Elements read as raw pointers and may be null. An element is released only once it has left the list, so its
// destructor may use the list. Copy the list to walk it while it may change.
template <class T>
class RefVector {
public:
    using value_type = T*;
    using const_iterator = typename std::vector<T*>::const_iterator;
    using iterator = const_iterator;

    RefVector() = default;
    RefVector(std::initializer_list<T*> items) : m_items(items) { retainAll(); }
    explicit RefVector(std::vector<T*> items) : m_items(std::move(items)) { retainAll(); }
    RefVector(const RefVector& other) : m_items(other.m_items) { retainAll(); }
    RefVector(RefVector&& other) noexcept { m_items.swap(other.m_items); }
    ~RefVector() { clear(); }

    RefVector& operator=(RefVector other) noexcept {
        m_items.swap(other.m_items);
        return *this;
    }

    size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }

    T* operator[](size_t index) const { return m_items[index]; }
    // These three give null when there is no such element.
    T* at(size_t index) const { return index < size() ? m_items[index] : nullptr; }
    T* front() const { return at(0); }
    T* back() const { return at(size() - 1); }

    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }
    auto rbegin() const { return m_items.rbegin(); }
    auto rend() const { return m_items.rend(); }
    const std::vector<T*>& items() const { return m_items; }

    bool contains(const T* item) const { return indexOf(item) >= 0; }
    // -1 when absent.
    int indexOf(const T* item) const {
        const auto found = std::find(begin(), end(), item);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }

    void push_back(T* item) { insert(size(), item); }
    void insert(size_t index, T* item) {
        hold(item);
        m_items.insert(begin() + std::min(index, size()), item);
    }

    void pop_back() { eraseAt(size() - 1); }
    // Does nothing out of range.
    void eraseAt(size_t index) {
        if (index < size()) erase(begin() + index);
    }
    const_iterator erase(const_iterator position) {
        const size_t index = position - begin();
        T* item = *position;
        m_items.erase(position);
        drop(item);
        return begin() + std::min(index, size());
    }
    // Removes the first occurrence; false when there is none.
    bool remove(const T* item) {
        const int index = indexOf(item);
        if (index >= 0) eraseAt(index);
        return index >= 0;
    }
    template <class Predicate>
    void removeIf(Predicate unwanted) {
        const auto tail =
            std::stable_partition(m_items.begin(), m_items.end(), [&](T* item) { return !unwanted(item); });
        const std::vector<T*> removed(tail, m_items.end());
        m_items.erase(tail, m_items.end());
        for (T* item : removed) drop(item);
    }
    void clear() {
        for (T* item : std::exchange(m_items, {})) drop(item);
    }

    void reverse() { std::reverse(m_items.begin(), m_items.end()); }
    // Stable.
    template <class Less>
    void sort(Less less) {
        std::stable_sort(m_items.begin(), m_items.end(), less);
    }

private:
    static void hold(const Ref* item) {
        if (item) item->retain();
    }
    static void drop(const Ref* item) {
        if (item) item->release();
    }
    void retainAll() {
        for (T* item : m_items) hold(item);
    }

    std::vector<T*> m_items;
};

}  // namespace stage
