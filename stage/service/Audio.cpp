/*
 * Plays music and effects through SDL_mixer and keeps the state that callers ask about. Everything
 * lives in State, which loads files on demand and remembers them by name; the public calls update
 * it first or alongside the mixer, and touch the mixer only when a device is open. Effects are
 * addressed by ids that playEffect hands out and that State maps to mixer channels.
 */
#include "stage/service/Audio.h"

#include "stage/base/Files.h"
#include "stage/base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>
#include <algorithm>
#include <array>
#include <map>

namespace stage {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 32;
constexpr int kAllChannels = -1;
constexpr int kForever = -1;

template <auto Free>
struct Freer {
    void operator()(auto* data) const { Free(data); }
};
using Music = std::unique_ptr<Mix_Music, Freer<Mix_FreeMusic>>;
using Effect = std::unique_ptr<Mix_Chunk, Freer<Mix_FreeChunk>>;

// Read only when an Audio is constructed, so it must be set before the first getInstance to affect
// that instance.
bool deviceEnabled = true;
Audio* instance = nullptr;

// ALSA writes to the terminal of each device that it fails to find while the sound library looks for one. The game
// says in a line of its own when there is none, and that line must not drown among these.
void ignoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

// Without a device the subsystem stays up until the instance goes: shutting it down waits for the sound library's
// device watch to wake, which would hold up the first frame by a tenth of a second.
bool openDevice(bool& subsystemUp) {
    snd_lib_error_set_handler(ignoreAlsaError);
    // Reported apart from the result, because the subsystem can be up although no device opens;
    // the destructor needs both facts.
    subsystemUp = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (subsystemUp && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kSpeakers, kBufferSamples) == 0) {
        Mix_AllocateChannels(kEffectChannels);
        return true;
    }
    log("No sound device; playing silently");
    return false;
}

std::string findSound(const std::string& file) {
    std::string path = Files::findUpdatable(file);
    if (path.empty()) log("Missing sound %s", file.c_str());
    return path;
}

int mixerVolume(float volume) {
    // Expects a volume already clamped to 0-1; 0.5 gives 64 of the mixer's 128.
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

}  // namespace

struct Audio::State {
    bool subsystemUp = false;
    bool hasDevice = false;

    Music music;
    std::string loadedMusic;
    std::string playingMusic;
    bool musicPaused = false;
    float musicVolume = 1;

    std::map<std::string, Effect> effects;
    std::array<uint32_t, kEffectChannels> channelIds{};
    uint32_t lastEffectId = 0;
    float effectsVolume = 1;

    bool loadMusic(const std::string& file) {
        // Also true for a file that was found but could not be decoded, so it is neither opened
        // nor logged again until the music is released or another file is loaded.
        if (file == loadedMusic) return true;
        const std::string path = findSound(file);
        // A missing file leaves the music that was loaded before in place.
        if (path.empty()) return false;
        if (hasDevice) {
            music.reset(Mix_LoadMUS(path.c_str()));
            if (!music) log("Cannot decode %s: %s", file.c_str(), Mix_GetError());
        }
        loadedMusic = file;
        return true;
    }

    bool loadEffect(const std::string& file) {
        if (effects.contains(file)) return true;
        const std::string path = findSound(file);
        if (path.empty()) return false;
        // The entry is made even without a device or when decoding fails. An empty one marks the
        // file as found, so later calls succeed silently and do not search again.
        Effect& effect = effects[file];
        if (hasDevice) {
            effect.reset(Mix_LoadWAV(path.c_str()));
            if (!effect) log("Cannot decode %s: %s", file.c_str(), Mix_GetError());
        }
        return true;
    }

    // Channels are reused, so an old id must not reach the effect that plays there now.
    void withChannel(uint32_t id, auto operation) const {
        // Channels that have played nothing yet hold 0, so id 0 would match one of them without
        // the check below. An id whose channel has been taken over is found nowhere, and nothing
        // happens.
        const auto found = std::ranges::find(channelIds, id);
        if (id != 0 && found != channelIds.end()) operation(static_cast<int>(found - channelIds.begin()));
    }
};

Audio* Audio::getInstance() {
    if (!instance) instance = new Audio;
    return instance;
}

void Audio::destroyInstance() {
    delete instance;
    instance = nullptr;
}

void Audio::setDeviceEnabled(bool enabled) {
    deviceEnabled = enabled;
}

Audio::Audio() : m_state(std::make_unique<State>()) {
    m_state->hasDevice = deviceEnabled && openDevice(m_state->subsystemUp);
    // Goes through the setters so that the mixer and the stored volumes agree from the start.
    setBackgroundMusicVolume(1);
    setEffectsVolume(1);
}

Audio::~Audio() {
    // Copied out, because the state is destroyed before the last use of these flags.
    const bool hadDevice = m_state->hasDevice;
    const bool subsystemUp = m_state->subsystemUp;
    // Music and effects must be freed while the mixer is still open, so this precedes closing it.
    m_state.reset();
    if (hadDevice) {
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (subsystemUp) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audio::preloadBackgroundMusic(const std::string& file) {
    // Music is streamed and only one piece is open, so loading another would cut off the one that plays.
    if (getBackgroundMusicFile().empty()) m_state->loadMusic(file);
}

void Audio::playBackgroundMusic(const std::string& file, bool loop) {
    // Keeps the loaded data, so playing the same file again need not open it anew. The old piece
    // stops even when the new file is missing.
    stopBackgroundMusic();
    if (!m_state->loadMusic(file)) return;
    m_state->playingMusic = file;
    if (m_state->music) Mix_PlayMusic(m_state->music.get(), loop ? kForever : 0);
}

void Audio::stopBackgroundMusic(bool releaseData) {
    // Clears the pause first; otherwise the next piece would be reported as not playing.
    resumeBackgroundMusic();
    if (m_state->hasDevice) Mix_HaltMusic();
    m_state->playingMusic.clear();
    if (!releaseData) return;
    m_state->music.reset();
    m_state->loadedMusic.clear();
}

void Audio::pauseBackgroundMusic() {
    m_state->musicPaused = true;
    if (m_state->hasDevice) Mix_PauseMusic();
}

void Audio::resumeBackgroundMusic() {
    m_state->musicPaused = false;
    if (m_state->hasDevice) Mix_ResumeMusic();
}

bool Audio::isBackgroundMusicPlaying() const {
    return !m_state->musicPaused && !getBackgroundMusicFile().empty();
}

std::string Audio::getBackgroundMusicFile() const {
    // Paused music still counts as playing for the mixer. Without a device nothing tells when a
    // piece ends, so the name stays until the music is stopped.
    const bool hasEnded = m_state->hasDevice && !Mix_PlayingMusic();
    return hasEnded ? std::string() : m_state->playingMusic;
}

void Audio::setBackgroundMusicVolume(float volume) {
    m_state->musicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (m_state->hasDevice) Mix_VolumeMusic(mixerVolume(m_state->musicVolume));
}

float Audio::getBackgroundMusicVolume() const {
    return m_state->musicVolume;
}

void Audio::preloadEffect(const std::string& file) {
    m_state->loadEffect(file);
}

void Audio::unloadEffect(const std::string& file) {
    // Freeing a chunk makes the mixer halt the channels that still play it.
    m_state->effects.erase(file);
}

uint32_t Audio::playEffect(const std::string& file, bool loop) {
    if (!m_state->loadEffect(file)) return 0;
    const uint32_t id = ++m_state->lastEffectId;
    if (Mix_Chunk* effect = m_state->effects[file].get()) {
        const int channel = Mix_PlayChannel(kAllChannels, effect, loop ? kForever : 0);
        // The channel is negative when all 32 are busy. The caller still gets an id, but it
        // matches no channel, so pausing or stopping it does nothing.
        if (channel >= 0) m_state->channelIds.at(static_cast<size_t>(channel)) = id;
    }
    return id;
}

void Audio::pauseEffect(uint32_t id) {
    m_state->withChannel(id, Mix_Pause);
}

void Audio::resumeEffect(uint32_t id) {
    m_state->withChannel(id, Mix_Resume);
}

void Audio::stopEffect(uint32_t id) {
    m_state->withChannel(id, Mix_HaltChannel);
}

void Audio::pauseAllEffects() {
    if (m_state->hasDevice) Mix_Pause(kAllChannels);
}

void Audio::resumeAllEffects() {
    if (m_state->hasDevice) Mix_Resume(kAllChannels);
}

void Audio::stopAllEffects() {
    if (m_state->hasDevice) Mix_HaltChannel(kAllChannels);
}

void Audio::setEffectsVolume(float volume) {
    m_state->effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    if (m_state->hasDevice) Mix_Volume(kAllChannels, mixerVolume(m_state->effectsVolume));
}

float Audio::getEffectsVolume() const {
    return m_state->effectsVolume;
}

}  // namespace stage
