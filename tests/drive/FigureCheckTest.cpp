// Checks of a shown figure, played by the driver as a user runs it: each passes on that figure alone.
#include "tests/drive/DriverRun.h"

namespace {

// On a won result the friend points stand beside the experience and the coins, whose digits hold theirs, and each
// figure is checked by the label beside its icon.
TEST(FigureCheck, ChecksAFigureByTheLabelBesideItsPicture) {
    const std::string coins = "zhandoushenglijiemian_1_huodejinbi.png";
    const std::string experience = "zhandoushenglijiemian_1_huodejingyan.png";
    const std::string friendPoints = "zhandoushenglijiemian_1_huodeyouqingdian.png";
    TempFolders folders;
    const DriverRun run =
        play(folders, {"include veteran.steps", "include open_sections.steps", "include fight_first_section.steps",
                       "include skip_battle.steps", "wait " + coins, "wait 3", "expect \"4000\" near " + coins,
                       "expect \"1020\" near " + experience, "expect \"10\" near " + friendPoints,
                       "expect no \"1\" near " + friendPoints, "expect no \"0\" near " + friendPoints,
                       "expect no \"400\" near " + coins, "expect no \"1020\" near " + coins,
                       "expect no \"10\" near " + experience, "expect no \"10\" near " + coins});
    EXPECT_EQ(run.status, EXIT_SUCCESS) << run.output;
}

// `clock-ms` times a span on the time since boot, which the device's clock set back does not move and a restart takes
// up where it was, to the millisecond.
TEST(FigureCheck, TimesOnTheTimeSinceBootAcrossTheDeviceClockAndARestart) {
    TempFolders folders;
    const DriverRun run = play(folders, {"include veteran.steps", "wait 0.5", "remember clock-ms",
                                         "advance device -86400", "expect clock-ms == $clock-ms", "restart",
                                         "expect clock-ms >= $clock-ms", "expect clock-ms < $clock-ms + 100"});
    EXPECT_EQ(run.status, EXIT_SUCCESS) << run.output;
}

// A life killed on a cue hands its time since boot on too, as a restart does: here, as a section's tap asks for its
// assists.
TEST(FigureCheck, TimesOnTheTimeSinceBootAcrossAKillOnACue) {
    TempFolders folders;
    const DriverRun run = play(folders, {"include veteran.steps", "include open_sections.steps", "remember clock-ms",
                                         "kill at \"send:\" nth 1", "tap putongguankalan_N.png nth 1",
                                         "expect clock-ms >= $clock-ms", "expect clock-ms < $clock-ms + 100"});
    EXPECT_EQ(run.status, EXIT_SUCCESS) << run.output;
}

}  // namespace
