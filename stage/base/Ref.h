// The base of every reference-counted object, and two-phase creation through the autorelease pool.
#pragma once

#include <utility>

namespace stage {

// The count starts at 1 and the last release() deletes the object. A counted type may also live by value: its first
// reference is then simply never given back. Counts are not atomic, so an object belongs to one thread at a time.
class Ref {
public:
    virtual ~Ref() = default;

    void retain() const { ++m_referenceCount; }
    void release() const;
    // Hands one reference to this thread's pool, which gives it back at the end of the frame.
    void autorelease() const;
    unsigned getReferenceCount() const { return m_referenceCount; }

protected:
    Ref() = default;
    // The count belongs to the object, not to its value.
    Ref(const Ref&) noexcept {}
    Ref& operator=(const Ref&) noexcept { return *this; }

private:
    mutable unsigned m_referenceCount = 1;
};

// Gives back every autoreleased reference of this thread. The director calls it at the end of each frame.
void drainAutoreleasePool();

// `return autoreleased(new Foo(...));`
template <class T>
T* autoreleased(T* object) {
    object->autorelease();
    return object;
}

// Finishes the creation of a new object: autoreleased when its init(args...) succeeds, otherwise deleted and null.
template <class T, class... Args>
T* initialized(T* object, Args&&... args) {
    if (object->init(std::forward<Args>(args)...)) return autoreleased(object);
    object->release();
    return nullptr;
}

// `static Foo* create(int id) { return stage::create<Foo>(id); }` for a default constructor and an init(id).
template <class T, class... Args>
T* create(Args&&... args) {
    return initialized(new T(), std::forward<Args>(args)...);
}

}  // namespace stage
