// The three choices that survive a restart: music, sound effects and battle speed.
#pragma once

#include <cstdint>
#include <memory>

class UserInfo {
public:
    static void init();
    static void destroy();
    static UserInfo* getInstance();

    UserInfo();

    void setBgMusic(bool isOn);
    bool getBgMusic() const { return m_bgMusic; }
    void setEffectMusic(bool isOn);
    bool getEffectMusic() const { return m_effectMusic; }
    void setBattleSpeed(uint32_t speed);
    uint32_t getBattleSpeed() const { return m_battleSpeed; }

private:
    static std::unique_ptr<UserInfo> sm_instance;

    bool m_bgMusic;
    bool m_effectMusic;
    uint32_t m_battleSpeed;
};
