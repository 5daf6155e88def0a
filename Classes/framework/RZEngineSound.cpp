// Music and sound effects.
#include "framework/RZEngine.h"

#include "stage/service/Audio.h"

using stage::Audio;

namespace engine {

// The sound calls go to the one shared audio object and do not depend on the managers that `init`
// creates.
void RZEngine::preloadBackgroundMusic(const std::string& file) {
    Audio::getInstance()->preloadBackgroundMusic(file);
}

void RZEngine::playBackgroundMusic(const std::string& file, bool loop) {
    Audio::getInstance()->playBackgroundMusic(file, loop);
}

// `release` is handed on as it is; pausing is a call of its own, with `resumeBackgroundMusic` as
// its counterpart.
void RZEngine::stopBackgroundMusic(bool release) {
    Audio::getInstance()->stopBackgroundMusic(release);
}

void RZEngine::pauseBackgroundMusic() {
    Audio::getInstance()->pauseBackgroundMusic();
}

void RZEngine::resumeBackgroundMusic() {
    Audio::getInstance()->resumeBackgroundMusic();
}

bool RZEngine::isBackgroundMusicPlaying() {
    return Audio::getInstance()->isBackgroundMusicPlaying();
}

// The value is passed on without clamping, so callers keep it between 0 and 1.
void RZEngine::setBackgroundMusicVolume(float volume) {
    Audio::getInstance()->setBackgroundMusicVolume(volume);
}

void RZEngine::preloadEffect(const std::string& file) {
    Audio::getInstance()->preloadEffect(file);
}

// Goes by file name, as preloading does, and not by the id of a playing sound.
void RZEngine::unloadEffect(const std::string& file) {
    Audio::getInstance()->unloadEffect(file);
}

// Keep the returned id if the sound must be paused, resumed or stopped on its own, above all when
// it loops.
uint32_t RZEngine::playEffect(const std::string& file, bool loop) {
    return Audio::getInstance()->playEffect(file, loop);
}

void RZEngine::pauseEffect(uint32_t id) {
    Audio::getInstance()->pauseEffect(id);
}

void RZEngine::resumeEffect(uint32_t id) {
    Audio::getInstance()->resumeEffect(id);
}

void RZEngine::stopEffect(uint32_t id) {
    Audio::getInstance()->stopEffect(id);
}

// Needs no ids, so it also suits callers that did not keep what `playEffect` returned.
void RZEngine::pauseAllEffects() {
    Audio::getInstance()->pauseAllEffects();
}

void RZEngine::resumeAllEffects() {
    Audio::getInstance()->resumeAllEffects();
}

void RZEngine::stopAllEffects() {
    Audio::getInstance()->stopAllEffects();
}

// Not clamped here either, and set apart from the music's volume.
void RZEngine::setEffectsVolume(float volume) {
    Audio::getInstance()->setEffectsVolume(volume);
}

}  // namespace engine
