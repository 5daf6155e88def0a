#include "framework/image/RZFrameAniManager.h"

#include "framework/image/RZFrameAni.h"
#include "framework/image/RZImageManager.h"

std::unique_ptr<RZFrameAniManager> RZFrameAniManager::sm_instance;

void RZFrameAniManager::init() {
    if (!sm_instance) sm_instance = std::make_unique<RZFrameAniManager>();
}

void RZFrameAniManager::destroy() {
    sm_instance.reset();
}

RZFrameAni* RZFrameAniManager::createFrameAni(const std::string& file, float frameWidth, float frameHeight, bool flag) {
    return createFrameAni(file, frameWidth, frameHeight, frameWidth, frameHeight, flag);
}

RZFrameAni* RZFrameAniManager::createFrameAni(const std::string& file, float frameWidth, float frameHeight,
                                              float showWidth, float showHeight, bool flag) {
    stage::Texture* strip = engine::RZImageManager::getManager()->loadImage(file, true, flag);
    RZFrameAni* animation = RZFrameAni::create(strip, frameWidth, frameHeight, showWidth, showHeight);
    if (!animation) return nullptr;

    animation->setId(static_cast<int>(m_nextId));
    m_animations.insert(m_nextId++, animation);
    return animation;
}
