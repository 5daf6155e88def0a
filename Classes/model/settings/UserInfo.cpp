/*
 * Holds the settings in memory and writes changes through to stage::UserSettings. The constructor
 * loads them once, getters answer from memory, and a setter touches the storage only when its
 * value differs from the current one.
 */
#include "model/settings/UserInfo.h"

#include <utility>

#include "stage/base/UserSettings.h"

namespace {

// These strings name the stored values. Renaming one makes the constructor miss what was saved and
// fall back to the default.
constexpr char kKeyBgMusic[] = "m_bgMusic";
constexpr char kKeyEffectMusic[] = "m_effectMusic";
constexpr char kKeyBattleSpeed[] = "m_battleSpeed";
constexpr int kDefaultBattleSpeed = 1;

stage::UserSettings& settings() {
    return *stage::UserSettings::getInstance();
}

}  // namespace

std::unique_ptr<UserInfo> UserInfo::sm_instance;

void UserInfo::init() {
    if (!sm_instance) sm_instance = std::make_unique<UserInfo>();
}

void UserInfo::destroy() {
    sm_instance.reset();
}

UserInfo* UserInfo::getInstance() {
    return sm_instance.get();
}

UserInfo::UserInfo()
    : m_bgMusic(settings().getBool(kKeyBgMusic, true)),
      m_effectMusic(settings().getBool(kKeyEffectMusic, true)),
      m_battleSpeed(static_cast<uint32_t>(settings().getInt(kKeyBattleSpeed, kDefaultBattleSpeed))) {}

void UserInfo::setBgMusic(bool isOn) {
    // std::exchange stores the new value and returns the old one, so the comparison detects a
    // change: setting true over true writes nothing.
    if (std::exchange(m_bgMusic, isOn) != isOn) settings().setBool(kKeyBgMusic, isOn);
}

void UserInfo::setEffectMusic(bool isOn) {
    if (std::exchange(m_effectMusic, isOn) != isOn) settings().setBool(kKeyEffectMusic, isOn);
}

void UserInfo::setBattleSpeed(uint32_t speed) {
    if (std::exchange(m_battleSpeed, speed) != speed) settings().setInt(kKeyBattleSpeed, static_cast<int>(speed));
}
