// The battle field: the scene picture, and over it the cards, the dark overlay and the moving effects.
#pragma once

#include <vector>

#include "framework/scene/RZDrawLayer.h"

class RZFrameAni;

namespace stage {
class ColorLayer;
class Sprite;
}  // namespace stage

class BattleLayer : public RZDrawLayer {
public:
    static BattleLayer* create() { return stage::create<BattleLayer>(); }
    ~BattleLayer() override;
    bool init() override;

    // The tiles in reading order. A null one leaves a gap of the size of the tile laid before it.
    void setBattleScene(const std::vector<stage::Sprite*>& sprites, int columns);
    void moveSceneTo(const stage::Vec2& position) { m_sceneNode->setPosition(position); }
    stage::Vec2 getScenePos() const { return m_sceneNode->getPosition(); }

    // Shaking and zooming start from the stored positions. Storing does nothing while the field is shaken out of
    // place, so that shakes may overlap.
    void storeScenePos();
    void restoreScenePos();
    void shakeScene(int dx, int dy);
    void scaleScene(const stage::Vec2& center, float scale);

    void addHero(stage::Node* card) { m_fighterNode->addChild(card); }
    void addDark(stage::ColorLayer* overlay);
    void removeDark();
    stage::ColorLayer* getDark() const;
    void addMoveEffect(RZFrameAni* animation);
    void updateCards(float dt);

private:
    stage::Node* m_sceneNode = nullptr;
    stage::Node* m_fighterNode = nullptr;
    stage::Vec2 m_storedScenePos;
    stage::Vec2 m_storedFighterPos;
    bool m_shaken = false;
};
