#include "stage/base/Ref.h"

#include <vector>

namespace stage {
namespace {

class AutoreleasePool {
public:
    ~AutoreleasePool() { drain(); }

    void add(const Ref* object) { m_objects.push_back(object); }

    void drain() {
        // A destructor may autorelease further objects.
        while (!m_objects.empty()) {
            for (const Ref* object : std::exchange(m_objects, {})) object->release();
        }
    }

private:
    std::vector<const Ref*> m_objects;
};

thread_local AutoreleasePool pool;

}  // namespace

void Ref::release() const {
    if (--m_referenceCount != 0) return;
    // A destructor that briefly holds its own object must not delete it a second time.
    m_referenceCount = 1;
    delete this;
}

void Ref::autorelease() const {
    pool.add(this);
}

void drainAutoreleasePool() {
    pool.drain();
}

}  // namespace stage
