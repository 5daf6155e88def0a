/*
 * Checks the order and the reach of Model's notifications when listeners come and go during a
 * call. Each listener appends its letter to a shared string, so the string is the exact sequence
 * of calls.
 */
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <utility>

#include "framework/notify/ModelListener.h"
#include "model/Model.h"

namespace {

class Listener final : public ModelListener {
public:
    Listener(char name, std::string& calls) : m_name(name), m_calls(calls) {}

    void updateForCommand(uint32_t, uint32_t, const void*) override {
        m_calls += m_name;
        // Emptied before it is called, so a nested notification that comes back to this listener
        // does not run the action again.
        if (once) std::exchange(once, nullptr)();
    }

    std::function<void()> once;

private:
    char m_name;
    std::string& m_calls;
};

class Notifications : public testing::Test {
protected:
    void SetUp() override {
        Model::init();
        for (Listener* listener : {&m_a, &m_b, &m_c}) hub().addListener(listener);
    }
    // Also runs after a test that has destroyed the hub itself, so destroy must accept a second
    // call.
    void TearDown() override { Model::destroy(); }

    static Model& hub() { return *Model::getModel(); }

    std::string notify() {
        hub().notifyUpdate(kNotifyNetLost, 0, nullptr);
        return std::exchange(m_calls, {});
    }

    // Declared ahead of the listeners, which keep a reference to it, so it outlives them.
    std::string m_calls;
    Listener m_a{'a', m_calls};
    Listener m_b{'b', m_calls};
    Listener m_c{'c', m_calls};
};

TEST_F(Notifications, ReachEachRegistrationInOrder) {
    hub().addListener(&m_a);
    hub().addListener(nullptr);
    hub().removeListener(nullptr);
    EXPECT_EQ(notify(), "abca");
    // Takes away the first of the two registrations, so "abca" becomes "bca".
    hub().removeListener(&m_a);
    EXPECT_EQ(notify(), "bca");
    EXPECT_EQ(hub().notifyUpdate(kNotifyNetLost, 0, nullptr), 3);
}

// A removal counts at once, while an addition waits for the next round: b loses its old place and
// is skipped, then follows c.
TEST_F(Notifications, SkipListenersRemovedOrAddedOnTheWay) {
    m_a.once = [&] {
        hub().removeListener(&m_a);
        hub().removeListener(&m_b);
        hub().addListener(&m_b);
    };
    EXPECT_EQ(notify(), "ac");
    EXPECT_EQ(notify(), "cb");
}

// The inner round runs b and c before the outer one goes on to c: a, b, (b, c), c.
TEST_F(Notifications, MayNest) {
    m_b.once = [&] {
        hub().removeListener(&m_a);
        hub().notifyUpdate(kNotifyNetException, 0, nullptr);
    };
    EXPECT_EQ(notify(), "abbcc");
}

TEST_F(Notifications, OutliveAListenerThatDestroysTheHub) {
    m_a.once = Model::destroy;
    EXPECT_EQ(notify(), "abc");
    EXPECT_EQ(Model::getModel(), nullptr);
}

}  // namespace
