/*
 * Checks pictures against the tables that use them: animation strips must divide evenly into
 * frames, and scenes must be long enough for the most waves fought on them. Both tests measure
 * through sizeOf.
 */
#include "config/story/SceneRes.h"
#include "stage/scene/Sprite.h"
#include "tests/battle/SampleBattle.h"

namespace {

class BattleContent : public SampleBattle {
protected:
    static stage::Size sizeOf(const std::string& picture) {
        const stage::Sprite* sprite = engine::RZEngine::getSprite(picture, true);
        EXPECT_TRUE(sprite) << picture;
        // A missing picture is reported above and counts as empty, so the loops go on to the
        // remaining ones.
        return sprite ? sprite->getContentSize() : stage::Size{};
    }
};

TEST_F(BattleContent, EveryStripIsAWholeGridOfItsFrames) {
    for (const uint32_t id : ResPool::getSubAnimationResPool()->getKey()) {
        const SubAnimationRes& res = *ResPool::getSubAnimationResPool()->getRes(id);
        const stage::Size size = sizeOf(res.getImageName());
        EXPECT_EQ(std::fmod(size.width, res.getFrameWidth()), 0) << res.getName();
        EXPECT_EQ(std::fmod(size.height, res.getFrameHeight()), 0) << res.getName();
    }
}

TEST_F(BattleContent, EveryBattlefieldIsLongEnoughForItsMarches) {
    std::map<uint32_t, size_t> mostWaves;
    for (const uint32_t id : ResPool::getSectionResPool()->getKey()) {
        const SectionRes::Row& section = ResPool::getSectionResPool()->getRes(id)->row();
        // A scene shared by several sections has to serve the one with the most waves.
        mostWaves[section.sceneId] = std::max(mostWaves[section.sceneId], section.troopId.size());
    }
    for (const auto& [sceneId, waves] : mostWaves) {
        const SceneRes::Row& scene = ResPool::getSceneResPool()->getRes(sceneId)->row();
        float height = 0;
        // A tile adds its share of a row: with two side by side, four tiles of height 200 make
        // 400.
        for (const std::string& tile : scene.imageName) height += sizeOf(tile).height / scene.horizontalCount;
        // Each wave after the first needs 640 more, so three waves need 2560.
        EXPECT_GE(height, 1280 + 640 * (waves - 1)) << sceneId;
    }
}

}  // namespace
