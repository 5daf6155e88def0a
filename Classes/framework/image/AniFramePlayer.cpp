#include "framework/image/AniFramePlayer.h"

#include "framework/RZEngine.h"
#include "stage/scene/Sprite.h"

using namespace stage;
using engine::RZEngine;

AniFramePlayer* AniFramePlayer::create(std::vector<std::string> pictures, float interval) {
    return initialized(new AniFramePlayer(std::move(pictures), interval));
}

AniFramePlayer::AniFramePlayer(std::vector<std::string> pictures, float interval)
    : m_interval(interval), m_pictures(std::move(pictures)) {}

bool AniFramePlayer::init() {
    if (!Node::init() || m_pictures.empty() || m_interval <= 0) return false;
    m_sprite = RZEngine::getSprite(m_pictures.front());
    if (!m_sprite) return false;

    m_sprite->setPosition(m_sprite->getContentSize().center());
    addChild(m_sprite);
    setAnchorPoint(kAnchorMiddle);
    setContentSize(m_sprite->getContentSize());
    scheduleUpdate();
    return true;
}

void AniFramePlayer::update(float dt) {
    m_elapsed += dt;
    if (!(m_elapsed > m_interval)) return;

    const auto steps = static_cast<size_t>(m_elapsed / m_interval);
    m_elapsed = 0;
    m_index = (m_index + steps) % m_pictures.size();
    if (const Sprite* next = RZEngine::getSprite(m_pictures[m_index])) m_sprite->setSpriteFrame(next->getSpriteFrame());
}
