/*
 * Checks reference counting, the two containers that hold counted objects, and UTF-8 conversion.
 * Objects report their own destruction through a callback, so a test can see the moment an owner
 * lets go and what state the container was in by then.
 */
#include <gmock/gmock.h>

#include "stage/base/RefMap.h"
#include "stage/base/RefVector.h"
#include "stage/base/Utf8.h"

using namespace stage;

namespace {

struct Counted : Ref {
    ~Counted() override {
        if (onDestroy) onDestroy();
    }
    bool init(bool succeeds) { return succeeds; }

    std::function<void()> onDestroy;
};

TEST(Ref, LivesUntilThePoolAndTheLastOwnerLetGo) {
    bool destroyed = false;
    RefPtr<Counted> owner = create<Counted>(true);
    owner->onDestroy = [&] { destroyed = true; };
    drainAutoreleasePool();
    EXPECT_EQ(owner->getReferenceCount(), 1u);
    // Assigning its own pointer must not let the count touch zero: owner holds the last reference
    // here, the pool's having gone with the drain.
    owner = owner.get();
    EXPECT_FALSE(destroyed);
    owner = nullptr;
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(create<Counted>(false), nullptr);
}

TEST(Ref, CopiesLeaveTheCountAlone) {
    Counted original;
    const RefPtr<Counted> owner = &original;
    Counted copy = original;
    EXPECT_EQ(copy.getReferenceCount(), 1u);
    // The count belongs to the object, not its value: original keeps 2 (its own first reference
    // plus owner) although copy holds 1.
    original = copy;
    EXPECT_EQ(original.getReferenceCount(), 2u);
}

TEST(RefContainers, ReleaseAnElementOnlyOnceItIsOut) {
    RefVector<Counted> list;
    RefMap<int, Counted> map;
    std::vector<size_t> sizesSeen;
    for (int key = 0; key < 2; ++key) {
        list.push_back(makeRef<Counted>());
        list.back()->onDestroy = [&] { sizesSeen.push_back(list.size()); };
        map.insert(key, makeRef<Counted>());
        map.at(key)->onDestroy = [&] { sizesSeen.push_back(map.size()); };
    }
    list.eraseAt(0);
    list.clear();
    map.erase(0);
    map.clear();
    EXPECT_THAT(sizesSeen, testing::ElementsAre(1, 0, 1, 0));
    EXPECT_EQ(list.back(), nullptr);
}

TEST(Utf8, CountsCharactersAndSurvivesMalformedBytes) {
    const std::string text = "aé英😀";
    EXPECT_EQ(utf8::decode(text), U"aé英😀");
    EXPECT_EQ(utf8::encode(U"aé英😀"), text);
    EXPECT_EQ(utf8::substr(text, 1, 2), "é英");
    // The start counts characters, so 9 lies past the four here, though the text has ten bytes.
    EXPECT_EQ(utf8::substr(text, 9), "");
    for (const char* malformed : {"\xE8\x8B", "\xC0\xAF", "\x80\xFF"}) {
        EXPECT_EQ(utf8::decode(malformed), U"\uFFFD\uFFFD");
    }
}

}  // namespace
