// An owning pointer to a reference-counted object.
#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "stage/base/Ref.h"

namespace stage {

// Retains what it is given and converts to a raw pointer, so `m_icon = Sprite::create(...)` and `addChild(m_icon)`
// just work. T may be only forward-declared wherever no raw pointer is assigned.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : RefPtr(object, object) {}
    RefPtr(const RefPtr& other) : RefPtr(other.m_object, other.m_counted) {}
    RefPtr(RefPtr&& other) noexcept { swap(other); }
    template <class U>
    requires std::is_convertible_v<U*, T*> RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() {
        if (m_counted) m_counted->release();
    }

    RefPtr& operator=(RefPtr other) noexcept {
        swap(other);
        return *this;
    }

    // Takes over the caller's reference, such as the first one of a new object.
    static RefPtr adopt(T* object) {
        RefPtr result;
        result.m_object = object;
        result.m_counted = object;
        return result;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    operator T*() const { return m_object; }

    void reset() { RefPtr().swap(*this); }
    void swap(RefPtr& other) noexcept {
        std::swap(m_object, other.m_object);
        std::swap(m_counted, other.m_counted);
    }

private:
    RefPtr(T* object, const Ref* counted) : m_object(object), m_counted(counted) {
        if (m_counted) m_counted->retain();
    }

    T* m_object = nullptr;
    const Ref* m_counted = nullptr;  // The same object; lets copying and destruction do without T's definition.
};

// A new object owned by the result alone; the autorelease pool is not involved.
template <class T, class... Args>
RefPtr<T> makeRef(Args&&... args) {
    return RefPtr<T>::adopt(new T(std::forward<Args>(args)...));
}

}  // namespace stage
