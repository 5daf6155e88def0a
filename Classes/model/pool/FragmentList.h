// The list behind both fragment pools: one entry for each kind and quality, ordered by `Pool::fragCompare`.
#pragma once

#include <cstdint>

#include "model/Lists.h"
#include "stage/base/RefPtr.h"
#include "stage/base/RefVector.h"

template <class Pool, class Stack>
class FragmentList {
public:
    int getFragmentCount() const { return static_cast<int>(m_fragments.size()); }
    Stack* getFragment(uint32_t index) const { return m_fragments.at(index); }
    // The entry of the same kind and quality, or null.
    Stack* findFragment(const Stack& like) const {
        for (Stack* entry : m_fragments) {
            if (entry->getResId() == like.getResId() && entry->getQuality() == like.getQuality()) return entry;
        }
        return nullptr;
    }

    // The given object becomes the entry and takes over the count of the one it replaces.
    int addFragment(Stack* fragment) {
        if (!fragment) return 1;
        const stage::RefPtr<Stack> old = take(*fragment);
        if (old && old.get() != fragment) fragment->add(old->getCount());
        insert(fragment);
        return 0;
    }

    int reduceFragment(const Stack* fragment) {
        if (!fragment) return 1;
        const stage::RefPtr<Stack> entry = take(*fragment);
        if (entry && entry->remove(fragment->getCount()) > 0) insert(entry.get());
        return 0;
    }

    void clear() { m_fragments.clear(); }

protected:
    stage::RefVector<Stack> m_fragments;

private:
    stage::RefPtr<Stack> take(const Stack& like) {
        stage::RefPtr<Stack> entry = findFragment(like);
        if (entry) m_fragments.remove(entry);
        return entry;
    }

    void insert(Stack* fragment) {
        const Pool& pool = static_cast<const Pool&>(*this);
        lists::insertRanked(m_fragments, fragment,
                            [&](const Stack* entry) { return pool.fragCompare(entry, fragment); });
    }
};
