// Plays music and sound effects by their SoundRes::MusicType. A type without a record is silent.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "config/media/SoundRes.h"

class SoundManage {
public:
    static void init();
    static void destroy();
    static SoundManage* getManage();

    SoundManage();

    // Does nothing when that music is already playing.
    void playBackGround(uint32_t type);
    // False when no music was playing.
    bool stopBackGround();

    void playEffect(uint32_t type);
    void preloadEffect(uint32_t type);
    void unloadEffect(uint32_t type);
    void preloadBattleEffect();
    void unloadBattleEffect();
    void stopAllEffect();
    void pauseAllEffect();
    void resumeAllEffect();

    // Switched-off sound keeps playing at volume 0.
    void openEffect();
    void closeEffect();
    void openBackGround();
    void closeBackGround();

private:
    const SoundRes* findSound(uint32_t type) const;

    static std::unique_ptr<SoundManage> sm_manage;

    std::map<uint32_t, const SoundRes*> m_sounds;
    std::optional<uint32_t> m_playing;
};
