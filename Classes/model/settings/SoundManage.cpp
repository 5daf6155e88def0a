/*
 * Turns numeric sound types into file names through the configuration and hands them to RZEngine,
 * which does the playing. Music and effects share one lookup, findSound, and a type it does not
 * find is dropped without an error. Of the playback state, only the current music type is
 * remembered here; stopping, pausing and volume act on all effects at once. ResPool has to be
 * filled before init, because the constructor reads the records and preloads the button sound.
 */
#include "model/settings/SoundManage.h"

#include "config/ResPool.h"
#include "config/media/SoundRes.h"
#include "framework/RZEngine.h"

using engine::RZEngine;

namespace {

constexpr uint32_t kBattleEffects[] = {1, 4, 5, 6, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26};
constexpr float kFullVolume = 1;
constexpr float kSilent = 0;

}  // namespace

std::unique_ptr<SoundManage> SoundManage::sm_manage;

void SoundManage::init() {
    if (!sm_manage) sm_manage = std::make_unique<SoundManage>();
}

void SoundManage::destroy() {
    // Balances the preload in the constructor, and has to come before the reset because the lookup
    // needs the sound map.
    if (sm_manage) sm_manage->unloadEffect(SoundRes::kSoundButton);
    sm_manage.reset();
}

SoundManage* SoundManage::getManage() {
    return sm_manage.get();
}

SoundManage::SoundManage() {
    // The map keeps pointers to the pool's records, so the pool must outlive this object. When two
    // records share a type, the later one wins.
    for (const SoundRes* res : ResPool::getSoundResPool()->getAll()) m_sounds[res->getMusicType()] = res;
    preloadEffect(SoundRes::kSoundButton);
}

const SoundRes* SoundManage::findSound(uint32_t type) const {
    const auto found = m_sounds.find(type);
    return found == m_sounds.end() ? nullptr : found->second;
}

void SoundManage::playBackGround(uint32_t type) {
    if (m_playing == type) return;
    // The old music stops before the lookup, so a type without a record leaves silence. m_playing
    // is then empty, and a later call with the same type looks it up again.
    stopBackGround();
    const SoundRes* sound = findSound(type);
    if (!sound) return;
    RZEngine::playBackgroundMusic(sound->getFileName(), sound->getIsRound());
    m_playing = type;
}

bool SoundManage::stopBackGround() {
    // An empty optional means no music, which leaves 0 usable as a type.
    if (!m_playing) return false;
    RZEngine::stopBackgroundMusic(true);
    m_playing.reset();
    return true;
}

void SoundManage::playEffect(uint32_t type) {
    if (const SoundRes* sound = findSound(type)) RZEngine::playEffect(sound->getFileName(), sound->getIsRound());
}

void SoundManage::preloadEffect(uint32_t type) {
    if (const SoundRes* sound = findSound(type)) RZEngine::preloadEffect(sound->getFileName());
}

void SoundManage::unloadEffect(uint32_t type) {
    if (const SoundRes* sound = findSound(type)) RZEngine::unloadEffect(sound->getFileName());
}

void SoundManage::preloadBattleEffect() {
    for (const uint32_t type : kBattleEffects) preloadEffect(type);
}

void SoundManage::unloadBattleEffect() {
    for (const uint32_t type : kBattleEffects) unloadEffect(type);
}

void SoundManage::stopAllEffect() {
    RZEngine::stopAllEffects();
}

void SoundManage::pauseAllEffect() {
    RZEngine::pauseAllEffects();
}

void SoundManage::resumeAllEffect() {
    RZEngine::resumeAllEffects();
}

void SoundManage::openEffect() {
    RZEngine::setEffectsVolume(kFullVolume);
}

void SoundManage::closeEffect() {
    RZEngine::setEffectsVolume(kSilent);
}

void SoundManage::openBackGround() {
    RZEngine::setBackgroundMusicVolume(kFullVolume);
}

void SoundManage::closeBackGround() {
    RZEngine::setBackgroundMusicVolume(kSilent);
}
