/*
 * Keeps two design-sized nodes, one for the scene picture and one for the cards, the dark overlay
 * and the effects, and moves them together so that the field shakes and zooms as a whole. init()
 * creates both and must succeed before the methods that touch the field are used. storeScenePos()
 * records the base positions from which shakeScene() and scaleScene() compute, and m_shaken
 * protects that record until restoreScenePos().
 */
#include "battle/view/BattleLayer.h"

#include "battle/view/BattleCard.h"
#include "framework/image/RZFrameAni.h"
#include "framework/scene/Placement.h"
#include "stage/base/Log.h"
#include "stage/scene/ColorLayer.h"
#include "stage/scene/Sprite.h"

using namespace stage;

namespace {

constexpr int kTagDark = 100;

Node* makeDesignNode() {
    Node* node = Node::create();
    node->setContentSize(getDesignSize());
    return node;
}

}  // namespace

BattleLayer::~BattleLayer() {
    stage::log("battlelayer out");
}

bool BattleLayer::init() {
    if (!RZDrawLayer::init()) return false;
    m_sceneNode = makeDesignNode();
    addBgNode(m_sceneNode);
    m_fighterNode = makeDesignNode();
    addContentNode(m_fighterNode);
    return true;
}

void BattleLayer::setBattleScene(const std::vector<Sprite*>& sprites, int columns) {
    const size_t perRow = static_cast<size_t>(std::max(columns, 1));
    // Rounds up so that a short last row counts: 10 tiles in 4 columns give (10 + 3) / 4 = 3 rows.
    const size_t rows = (sprites.size() + perRow - 1) / perRow;
    Size tileSize;
    float y = 0;
    // The last row is laid first, at y = 0, so the first row gets the largest y. Testing before
    // the decrement keeps the unsigned index from wrapping inside the body.
    for (size_t row = rows; row-- > 0;) {
        float x = 0;
        float rowHeight = 0;
        for (size_t index = row * perRow; index < std::min((row + 1) * perRow, sprites.size()); ++index) {
            if (Sprite* tile = sprites[index]) {
                tileSize = tile->getContentSize();
                tile->setPosition(Vec2(x, y) + tileSize.center());
                m_sceneNode->addChild(tile);
            }
            // Steps are whole numbers: a tile 100.6 wide moves x by 100, so neighbours overlap
            // slightly instead of leaving a seam.
            x = std::trunc(x + tileSize.width);
            rowHeight = std::max(rowHeight, std::trunc(tileSize.height));
        }
        y += rowHeight;
    }
    m_sceneNode->setContentSize({getDesignSize().width, y});
}

void BattleLayer::storeScenePos() {
    if (m_shaken) return;
    m_storedScenePos = m_sceneNode->getPosition();
    m_storedFighterPos = m_fighterNode->getPosition();
}

void BattleLayer::restoreScenePos() {
    shakeScene(0, 0);
    // Cleared after shakeScene(), which sets the flag.
    m_shaken = false;
}

void BattleLayer::shakeScene(int dx, int dy) {
    m_sceneNode->setPosition(m_storedScenePos + Vec2(dx, dy));
    m_fighterNode->setPosition(m_storedFighterPos + Vec2(dx, dy));
    m_shaken = true;
}

void BattleLayer::scaleScene(const Vec2& center, float scale) {
    // Starts from the stored position, not the current one, so repeated calls do not accumulate.
    const auto zoom = [&](Node* node, Vec2 stored) {
        node->setScale(scale);
        node->setPosition(getDesignSize().center() - (stored + center) * scale);
    };
    zoom(m_sceneNode, m_storedScenePos);
    zoom(m_fighterNode, m_storedFighterPos);
}

void BattleLayer::addDark(ColorLayer* overlay) {
    m_fighterNode->addChild(overlay, 0, kTagDark);
}

void BattleLayer::removeDark() {
    m_fighterNode->removeChildByTag(kTagDark);
}

ColorLayer* BattleLayer::getDark() const {
    return m_fighterNode->getChildByTag<ColorLayer>(kTagDark);
}

void BattleLayer::addMoveEffect(RZFrameAni* animation) {
    m_fighterNode->addChild(animation);
}

void BattleLayer::updateCards(float dt) {
    for (Node* child : m_fighterNode->getChildren()) {
        if (auto* card = dynamic_cast<BattleCard*>(child)) card->update(dt);
    }
}
