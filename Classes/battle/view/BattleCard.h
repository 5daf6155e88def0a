// Draws one fighter: a card on its shadow, the HP and sync bars, and the animations of its lasting effects.
// It knows no battle rules.
#pragma once

#include "stage/scene/Node.h"

namespace stage {
class ProgressTimer;
class Sprite;
}  // namespace stage

class BattleCard : public stage::Node {
public:
    enum BattleCardStatus : int { kCardNone = 0, kCardIdle = 1, kCardHurt = 2, kCardMoving = 16 };

    // Any of the sprites may be null. The background decides the card's size.
    static BattleCard* create(stage::Sprite* shadow, stage::Sprite* bg, stage::Sprite* hero, stage::Sprite* charactor);
    BattleCard();
    bool init(stage::Sprite* shadow, stage::Sprite* bg, stage::Sprite* hero, stage::Sprite* charactor);

    // Null only removes the old sprite.
    void setShadow(stage::Sprite* sprite);
    void setBg(stage::Sprite* sprite);
    void setHero(stage::Sprite* sprite);
    void setCharactor(stage::Sprite* sprite);
    stage::Sprite* getShadow() const { return m_shadow; }
    stage::Sprite* getBg() const { return m_bg; }
    stage::Sprite* getHero() const { return m_hero; }
    stage::Sprite* getCharactor() const { return m_charactor; }

    // Also ends every 3D rotation.
    void setStatus(BattleCardStatus status);
    void resetLayers(const stage::Size& size);
    void fixShadowPosition();

    void set3DWalkRotation(float degrees);
    float get3DWalkRotation() const { return m_walkRotation; }
    void setCardRotation3D(const stage::Vec3& degrees) { m_rootNode->setRotation3D(degrees); }
    stage::Vec3 getCardRotation3D() const { return m_rootNode->getRotation3D(); }
    // Above 1 the card is in the air, and leaves its shadow behind.
    void setCardScale(float scale);
    float getCardScale() const { return m_cardScale; }

    // Called by the battle layer, not by the scheduler.
    void update(float dt) override;
    void updateAniNode(float dt);
    void setAniFrameSpeed(int speed) { m_aniFrameSpeed = speed; }

    // An animation's tag is the id of its `SubAnimationRes`, which may have it stand in for the hero's picture.
    void addAniNode(stage::Node* node);
    void removeAniNode(int tag);
    // Removes this very animation, although others may carry its tag.
    void removeAniNode(stage::Node* node);
    void addHaloNode(stage::Node* node);
    void removeHaloNode() { m_haloNode->removeAllChildren(); }

    void setMaxHp(int maxHp);
    void setCurHp(int curHp);
    void setCurSync(int sync);

private:
    using Node::init;

    void initBarLayer();
    stage::ProgressTimer* addBar(const char* background, const char* fill, float y);
    void refreshHpBar();
    void refreshHeroVisibility();
    void breathe(int ticks);
    void jitter(int ticks);
    stage::Vec2 getShadowRestPosition() const;

    stage::Node* m_rootNode;
    stage::Node* m_cardNode;
    stage::Node* m_shadowNode;
    stage::Node* m_shadowHolder;
    stage::Node* m_bgNode;
    stage::Node* m_bgHolder;
    stage::Node* m_barLayer;
    stage::Node* m_heroNode;
    stage::Node* m_haloNode;
    stage::Node* m_heroHolder;
    stage::Node* m_charactorHolder;
    stage::Node* m_aniNode;

    stage::Sprite* m_shadow = nullptr;
    stage::Sprite* m_bg = nullptr;
    stage::Sprite* m_hero = nullptr;
    stage::Sprite* m_charactor = nullptr;
    stage::ProgressTimer* m_syncBar = nullptr;
    stage::ProgressTimer* m_hpBar = nullptr;

    BattleCardStatus m_status = kCardNone;
    int m_statusFrames = 0;
    float m_walkRotation = 0;
    float m_cardScale = 1;
    int m_frameCount = 0;
    int m_aniFrameSpeed = 1;
    int m_maxHp = 0;
    int m_curHp = 0;
    int m_curSync = 0;
};
