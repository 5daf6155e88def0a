/*
 * Runs the same calls against a driver that works and one that does not exist, expecting equal
 * answers, so callers need not know whether there is sound.
 */
#include "stage/service/Audio.h"

#include "tests/support/TempFolders.h"

#include <gtest/gtest.h>

using namespace stage;
using namespace std::string_literals;

namespace {

// One second of 8-bit mono silence.
std::string silentWave() {
    // The s suffix keeps the zero bytes, at which a plain literal would end. In unsigned 8-bit
    // sound 0x80 is the middle, hence silence.
    return "RIFF\x64\x1f\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\x40\x1f\0\0"s +
           std::string(8000, '\x80');
}

}  // namespace

TEST(Audio, BehavesAlikeWithAndWithoutADevice) {
    const TempFolders folders;
    folders.useEmptyPackage();
    Files::write(folders.path("package/tune.wav"), silentWave());

    for (const char* driver : {"dummy", "no-such-driver"}) {
        SCOPED_TRACE(driver);
        setenv("SDL_AUDIODRIVER", driver, 1);
        // The driver is chosen when the instance is made, so the old one must go after the
        // variable is set.
        Audio::destroyInstance();
        Audio::setDeviceEnabled(true);
        Audio* audio = Audio::getInstance();

        audio->playBackgroundMusic("tune.wav", true);
        audio->setBackgroundMusicVolume(0);
        EXPECT_TRUE(audio->isBackgroundMusicPlaying());
        audio->pauseBackgroundMusic();
        EXPECT_FALSE(audio->isBackgroundMusicPlaying());
        audio->playBackgroundMusic("tune.wav", true);
        EXPECT_TRUE(audio->isBackgroundMusicPlaying());
        // A missing tune still ends the one that was playing.
        audio->playBackgroundMusic("missing.wav");
        EXPECT_FALSE(audio->isBackgroundMusicPlaying());

        const uint32_t first = audio->playEffect("tune.wav", true);
        EXPECT_NE(first, 0u);
        audio->unloadEffect("tune.wav");
        // Ids grow and are not reused, even after unloading; 0 means nothing was started.
        EXPECT_GT(audio->playEffect("tune.wav"), first);
        audio->stopEffect(first);
        EXPECT_EQ(audio->playEffect("missing.wav"), 0u);
    }
    Audio::destroyInstance();
    Audio::setDeviceEnabled(false);
    unsetenv("SDL_AUDIODRIVER");
}
