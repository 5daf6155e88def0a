// Scripts that give the server's holds, ignores, releases, drops and crashes in different orders, played by the
// driver as a user runs it. A driver that waits for a reply that the server will never send hangs, and is ended by
// the test's time-out.
#include "tests/drive/DriverRun.h"

namespace {

// A step that the driver is to refuse is marked so; every other script is to pass.
constexpr char kRefused[] = "# refused";

struct Order {
    const char* name;
    std::vector<std::string> steps;
};

const Order kOrders[] = {
    // Behind the held reply, the request that the ignore waits for cannot reach the server before the link goes;
    // after the retry the ignore would take the code sent again.
    {"DropWhileAnIgnoreWaitsBehindAHeldReply",
     {"account veteran", "server set veteran sweeps-used 999", "include login.steps", "wait @HallLayer",
      "include gift_code_beside_sweep.steps", "drop # refused", "include take_retry.steps",
      "tap anniuwenzi_queding.png", "wait \"恭喜您获得以下物品\""}},
    {"DropWhileAnIgnoreWaitsBehindAnIgnoredRequest",
     {"account veteran", "server set veteran sweeps-used 999", "include login.steps", "wait @HallLayer",
      "include open_sections.steps", "tap junbenjiemian(guanka)_saodang_N.png nth 2", "tap \"扫1次\"",
      "wait \"是否继续？\"", "server ignore 4017", "tap anniuwenzi_queding.png",
      "wait saodangjiemian3_saodangwancheng.png", "include type_gift_code.steps", "server ignore 2036",
      "tap anniuwenzi_queding.png", "drop # refused"}},
    // Nothing stuck would meet these ignores, which wait through the drop for the request that meets them after it.
    {"DropWhileASecondIgnoreWaitsForTheRequestSentAgain",
     {"include veteran.steps", "include type_gift_code.steps", "server ignore 2036", "server ignore 2036",
      "tap anniuwenzi_queding.png", "drop", "include take_retry.steps", "tap anniuwenzi_queding.png", "wait @DataWait",
      "drop", "include take_retry.steps", "tap anniuwenzi_queding.png", "wait \"恭喜您获得以下物品\""}},
    {"DropWhileAnIgnoreOfACodeNeverSentWaitsBesideAHeldPurchase",
     {"include veteran.steps", "server ignore 9999", "include open_market.steps", "wait 2", "server hold 2026",
      "tap anniuwenzi_goumai.png near \"一袋金币\"", "server holding", "drop", "include take_retry.steps",
      "server unmet ignore 9999"}},
    {"DropWhileAnIgnoreForLaterWaitsBesideAHeldDownloadOfTheUpdate",
     {"account veteran", "offer-config 2", "include server_list.steps", "server ignore 2036", "server hold 20002",
      "tap kaishiyouxi_N.png", "wait 0.5", "expect @ResUpdateLayer", "drop", "wait @HallLayer within 60",
      "include type_gift_code.steps", "tap anniuwenzi_queding.png", "wait @DataWait", "drop",
      "include take_retry.steps", "tap anniuwenzi_queding.png", "wait \"恭喜您获得以下物品\""}},
    // A crash forgets the ignore; released, the held reply lets the code go, and the ignore is met before the link
    // goes.
    {"CrashWhileAnIgnoreWaitsBehindAHeldReply",
     {"account veteran", "server set veteran sweeps-used 999", "include login.steps", "wait @HallLayer",
      "include gift_code_beside_sweep.steps", "include server_crash.steps", "tap anniuwenzi_queding.png",
      "wait \"恭喜您获得以下物品\""}},
    {"ReleaseThenDropAfterAnIgnoreBehindAHeldReply",
     {"account veteran", "server set veteran sweeps-used 999", "include login.steps", "wait @HallLayer",
      "include gift_code_beside_sweep.steps", "server release", "drop", "include take_retry.steps",
      "expect \"welcome\" in @ExchangeLayer", "tap anniuwenzi_queding.png", "wait \"恭喜您获得以下物品\""}},
    // A release leaves an ignored request unanswered until the link goes.
    {"ReleaseThenDropAfterAnIgnoreMet",
     {"include veteran.steps", "include type_gift_code.steps", "server ignore 2036", "tap anniuwenzi_queding.png",
      "server release", "wait 1", "expect @DataWait", "drop", "include take_retry.steps", "tap anniuwenzi_queding.png",
      "wait \"恭喜您获得以下物品\""}},
    // A fault that no request has met outlives a drop and a new life, and the request that meets it later is
    // withheld then.
    {"IgnoreThenDropThenTheRequest",
     {"include veteran.steps", "include type_gift_code.steps", "server ignore 2036", "drop", "include take_retry.steps",
      "tap anniuwenzi_queding.png", "wait @DataWait", "drop", "include take_retry.steps", "tap anniuwenzi_queding.png",
      "wait \"恭喜您获得以下物品\""}},
    {"HoldThenDropThenTheRequest",
     {"include veteran.steps", "include type_gift_code.steps", "server hold 2036", "drop", "include take_retry.steps",
      "tap anniuwenzi_queding.png", "wait @DataWait", "server release", "wait \"恭喜您获得以下物品\""}},
    {"HoldThenRestartThenTheRequest",
     {"include veteran.steps", "server hold 2036", "restart", "include login.steps", "wait @HallLayer",
      "include type_gift_code.steps", "tap anniuwenzi_queding.png", "wait @DataWait", "server release",
      "wait \"恭喜您获得以下物品\""}},
};

void PrintTo(const Order& order, std::ostream* out) {
    *out << order.name;
}

class FaultOrder : public testing::TestWithParam<Order> {};

TEST_P(FaultOrder, NeverLeavesTheDriverWaitingForAWithheldReply) {
    const std::vector<std::string>& steps = GetParam().steps;
    TempFolders folders;
    const DriverRun run = play(folders, steps);
    const auto refused = std::ranges::find_if(steps, [](const std::string& step) { return step.ends_with(kRefused); });
    if (refused == steps.end()) {
        EXPECT_EQ(run.status, EXIT_SUCCESS) << run.output;
        return;
    }
    EXPECT_NE(run.status, EXIT_SUCCESS) << run.output;
    const std::string place = ":" + std::to_string(refused - steps.begin() + 1) + ": " + *refused;
    EXPECT_THAT(run.output, testing::HasSubstr(place + "\n  FAILED: an ignore that no request has met")) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Drive, FaultOrder, testing::ValuesIn(kOrders),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
