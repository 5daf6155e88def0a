/*
 * Checks how SoundManage starts, mutes and switches the background music, and that the choices in
 * UserInfo outlive a restart. The fixture adds two music records and writes a file for each before
 * it builds SoundManage anew. The music test gives its orders to SoundManage and reads the outcome
 * from the audio engine.
 */
#include <gtest/gtest.h>
#include <tuple>

#include "config/ResPool.h"
#include "config/media/SoundRes.h"
#include "model/settings/SoundManage.h"
#include "model/settings/UserInfo.h"
#include "tests/model/SmallGame.h"

namespace {

class Sound : public SmallGame {
protected:
    void SetUp() override {
        SmallGame::SetUp();
        add(ResPool::getSoundResPool(), {46001, "hall.mp3", SoundRes::kMusicHall, true});
        add(ResPool::getSoundResPool(), {46002, "battle.mp3", SoundRes::kMusicBattle, true});
        m_folders.useEmptyPackage();
        for (const char* file : {"package/hall.mp3", "package/battle.mp3"})
            stage::Files::write(m_folders.path(file), "x");
        SoundManage::destroy();
        SoundManage::init();
    }

    static SoundManage& sounds() { return *SoundManage::getManage(); }
    static stage::Audio& audio() { return *stage::Audio::getInstance(); }

    // Destroys the settings store along with UserInfo, so what the new instance reports must have
    // been saved and cannot come from memory. References taken before the call are dead after it.
    static UserInfo& afterRestart() {
        UserInfo::destroy();
        stage::UserSettings::destroyInstance();
        UserInfo::init();
        return *UserInfo::getInstance();
    }
};

TEST_F(Sound, MusicStartsOnlyWhenItIsNotPlaying) {
    EXPECT_FALSE(sounds().stopBackGround());
    sounds().playBackGround(SoundRes::kMusicHall);
    EXPECT_EQ(audio().getBackgroundMusicFile(), "hall.mp3");
    // The engine is stopped without SoundManage being told, and asking again for the same type
    // does not restart the music.
    audio().stopBackgroundMusic();
    sounds().playBackGround(SoundRes::kMusicHall);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());

    sounds().playBackGround(SoundRes::kMusicBattle);
    // Closing mutes the music and leaves its file in place; effects keep their full volume.
    sounds().closeBackGround();
    EXPECT_EQ(audio().getBackgroundMusicFile(), "battle.mp3");
    EXPECT_EQ(audio().getBackgroundMusicVolume(), 0);
    EXPECT_EQ(audio().getEffectsVolume(), 1);

    sounds().playBackGround(SoundRes::kSoundWheel);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying()) << "a type without a record still stops the old music";
    EXPECT_FALSE(sounds().stopBackGround());
}

TEST_F(Sound, MutingAndBattleSpeedSurviveARestart) {
    const auto choices = [](const UserInfo& user) {
        return std::tuple(user.getBgMusic(), user.getEffectMusic(), user.getBattleSpeed());
    };
    EXPECT_EQ(choices(afterRestart()), std::tuple(true, true, 1u));
    UserInfo::getInstance()->setBgMusic(false);
    UserInfo::getInstance()->setBattleSpeed(2);
    EXPECT_EQ(choices(afterRestart()), std::tuple(false, true, 2u));
    // The speed is not set again here, yet 2 is still expected after the restart.
    UserInfo::getInstance()->setBgMusic(true);
    UserInfo::getInstance()->setEffectMusic(false);
    EXPECT_EQ(choices(afterRestart()), std::tuple(true, false, 2u));
}

}  // namespace
