// One piece of background music and any number of sound effects, by file name. Without a sound device every
// call still succeeds and keeps its state; only the sound is missing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace stage {

class Audio {
public:
    static Audio* getInstance();
    // Stops everything and closes the device.
    static void destroyInstance();
    // Whether instances made from now on open the sound device. The driver and the tests do without.
    static void setDeviceEnabled(bool enabled);

    ~Audio();

    void preloadBackgroundMusic(const std::string& file);
    void playBackgroundMusic(const std::string& file, bool loop = false);
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    // The file that is playing or paused; empty when there is none.
    std::string getBackgroundMusicFile() const;
    // Volumes run from 0 to 1.
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const;

    void preloadEffect(const std::string& file);
    void unloadEffect(const std::string& file);
    // The id of this playing of the effect; 0 when the file is missing.
    uint32_t playEffect(const std::string& file, bool loop = false);
    void pauseEffect(uint32_t id);
    void resumeEffect(uint32_t id);
    void stopEffect(uint32_t id);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    void setEffectsVolume(float volume);
    float getEffectsVolume() const;

private:
    struct State;

    Audio();

    std::unique_ptr<State> m_state;
};

}  // namespace stage
