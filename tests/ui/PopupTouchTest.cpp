#include <functional>

#include "control/GameControl.h"
#include "tests/ui/KitFixture.h"

namespace {

// Longer than the opening grows and swings.
constexpr int kOpeningFrames = 20;

struct Opener {
    const char* name;
    std::function<void(GameControl&)> open;
};

class PopupWhileOpening : public KitFixture, public testing::WithParamInterface<Opener> {};

const Opener kOpeners[] = {
    {"MessageBox", [](GameControl& game) { game.loadMsgNotify(MsgNotify::kOk, "购买成功"); }},
    {"PlayerInfo", [](GameControl& game) { game.switchToPlayerInfoView(); }},
};

}  // namespace

// While it grows from the middle, a popup covers little of the screen, and a tap in a corner would reach a button.
TEST_P(PopupWhileOpening, KeepsEveryTapFromTheScreenBeneath) {
    int taps = 0;
    const stage::Widget* corner = kit::addTapArea(m_content, {80, 80}, {60, 60}, [&] { ++taps; });
    tap(corner);
    ASSERT_EQ(taps, 1);

    GetParam().open(control());
    for (int frame = 0; frame < kOpeningFrames; ++frame) {
        tap(corner);
        director().step();
    }
    EXPECT_EQ(taps, 1);
}

INSTANTIATE_TEST_SUITE_P(Popups, PopupWhileOpening, testing::ValuesIn(kOpeners),
                         [](const testing::TestParamInfo<Opener>& info) { return info.param.name; });
