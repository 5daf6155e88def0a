// Makes frame animations from scrambled strip pictures and keeps them by id, so that scripts can name them.
#pragma once

#include "stage/base/RefMap.h"

#include <cstdint>
#include <memory>
#include <string>

class RZFrameAni;

class RZFrameAniManager {
public:
    static void init();
    static void destroy();
    static RZFrameAniManager* getManager() { return sm_instance.get(); }

    // Null when the picture is missing or holds no whole cell. `flag` has no effect.
    RZFrameAni* createFrameAni(const std::string& file, float frameWidth, float frameHeight, bool flag);
    RZFrameAni* createFrameAni(const std::string& file, float frameWidth, float frameHeight, float showWidth,
                               float showHeight, bool flag);

    RZFrameAni* getFrameAni(uint32_t id) const { return m_animations.at(id); }
    void destroyFrameAni(uint32_t id) { m_animations.erase(id); }
    void destroyAllFrameAni() { m_animations.clear(); }

private:
    static std::unique_ptr<RZFrameAniManager> sm_instance;

    stage::RefMap<uint32_t, RZFrameAni> m_animations;
    uint32_t m_nextId = 1;
};
