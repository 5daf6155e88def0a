/*
 * Tests two countdown nodes, both made from the seconds left and a number of free turns. A case
 * builds a new node, advances the clock, draws one frame, then compares getIsFree and the texts
 * shown. The tables bring out how the nodes differ at zero seconds and with no free turns.
 */
#include "stage/base/Clock.h"
#include "tests/ui/KitFixture.h"
#include "ui/altar/TimeNode.h"
#include "ui/welfare/TableTimeNode.h"

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

namespace {

// A node made with the server's two numbers, and what it says on the frame drawn after the time has passed.
struct Case {
    uint32_t seconds;
    uint32_t freeCount;
    double after;
    bool isFree;
    std::vector<std::string> shown;
    std::vector<std::string> hidden = {};
};

class Countdown : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        stage::Clock::set(1'800'000'000);
    }
    void TearDown() override {
        // The clock is shared, so a time left set would carry over into later tests.
        stage::Clock::reset();
        KitFixture::TearDown();
    }

    template <class Node>
    void expectEach(std::initializer_list<Case> cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.seconds << " s, " << c.freeCount << " free, after " << c.after);
            Node* node = kit::add(m_content, Node::create(c.seconds, c.freeCount));
            stage::Clock::advance(c.after);
            director().step();
            EXPECT_EQ(node->getIsFree(), c.isFree);
            EXPECT_THAT(textsIn(node), IsSupersetOf(c.shown));
            for (const std::string& text : c.hidden) EXPECT_THAT(textsIn(node), Not(Contains(text)));
            node->removeFromParent();
        }
    }
};

TEST_F(Countdown, TheAltarIsFreeOnTheSecondAndTellsTheCountItWasGiven) {
    // 3725 seconds is 1 h 2 min 5 s. Fractions round up: 0.01 s left still reads 00:00:01, and the
    // node turns free at 90 exactly. A count of 0 does not hold that back.
    expectEach<TimeNode>({
        {90, 1, 0, false, {"00:01:30", "后可免费召唤"}},
        {90, 1, 0.5, false, {"00:01:30"}},
        {3725, 1, 0, false, {"01:02:05"}},
        {90, 1, 89.99, false, {"00:00:01"}},
        {90, 1, 90, true, {"可免费召唤1次"}, {"后可免费召唤"}},
        {0, 2, 0, true, {"可免费召唤2次"}},
        {90, 0, 3600, true, {"可免费召唤0次"}},
    });
}

TEST_F(Countdown, TheWheelIsFreeAfterTheSecondWhileFreeSpinsAreLeft) {
    // At exactly 125 s the wheel reads 00:00 and still costs; 0.02 s later it is free. Without
    // free spins it shows no countdown and stays paid even after an hour.
    expectEach<TableTimeNode>({
        {125, 1, 0, false, {"消耗 幸运符*1", "02:05", "后免费"}},
        {125, 1, 125, false, {"00:00", "后免费"}},
        {125, 1, 125.02, true, {"本次免费"}, {"后免费"}},
        {0, 1, 0, false, {"00:00"}},
        {0, 1, 0.02, true, {"本次免费"}},
        {125, 0, 0, false, {"消耗 幸运符*1"}, {"后免费"}},
        {0, 0, 3600, false, {"消耗 幸运符*1"}, {"后免费", "本次免费"}},
    });
}

TEST_F(Countdown, TheDevicesClockMovesNeither) {
    TimeNode* altar = kit::add(m_content, TimeNode::create(90, 1));
    TableTimeNode* wheel = kit::add(m_content, TableTimeNode::create(125, 1));
    // An hour is far more than 90 or 125 seconds, so a node that followed this shift would be
    // free.
    stage::Clock::shift(3600);
    director().step();
    EXPECT_FALSE(altar->getIsFree());
    EXPECT_FALSE(wheel->getIsFree());
    EXPECT_THAT(textsIn(m_content), IsSupersetOf({"00:01:30", "02:05"}));
}

}  // namespace
