// The three picture stories before the tutorial battle: night falls on the town, the marquis's demons rise, and the
// exorcists answer.
#include <algorithm>
#include <cmath>
#include <span>

#include "battle/BattleControl.h"
#include "battle/tutorial/BattleGuideLayer.h"
#include "framework/RZEngine.h"
#include "stage/scene/ColorLayer.h"
#include "stage/scene/Sprite.h"

using namespace stage;

namespace {

// The canvas of the stories. Its origin is the bottom left corner, so a picture anchored at the
// bottom left and added at y = kHeight waits just above the visible part.
constexpr int kWidth = 720;
constexpr int kHeight = 1280;

// These ids become node tags. The three picture lists are loaded before the story starts, so an id
// must be unique across them. The blood moon frames take 600 to 605 and the hero panels 400 to
// 403, so a fifth panel would clash with kExorcists.
enum SpriteId : int {
    kPrologue = 10,
    kNightSky = 11,
    kGreatMoon = 12,
    kLowCloud = 13,
    kHighCloud = 14,
    kHorizon = 22,
    kTownAtPeace = 23,
    kTownAfire = 24,
    kMarquisCloaked = 25,
    kMarquisRising = 26,
    kMarquisSpread = 27,
    kMoon = 28,
    kLightning = 29,
    kBloodMoonFrames = 600,

    kMarquis = 31,
    kLair = 32,
    kThreat = 33,
    kOmen = 34,
    kHorde = 35,
    kImp = 36,
    kLange = 37,
    kBurningStreet = 38,
    kOath = 39,
    kSpark = 310,

    kHeroPanels = 400,
    kExorcists = 404,
    kFlash = 500,
};

constexpr int kBloodMoonFrameCount = 6;
constexpr int kHeroPanelCount = 4;
constexpr int kMoonX = 624;
constexpr int kMoonY = 780;
constexpr int kSpireX = 610;
constexpr int kSpireY = 680;
constexpr float kDrift = 0.05f;

struct Picture {
    int id;
    const char* image;
    Vec2 anchor = kAnchorMiddle;
};

// Each list runs from the back to the front.
constexpr Picture kNightfallPictures[] = {
    {kNightSky, "UIGuide/1_1.png"},
    {kGreatMoon, "UIGuide/1_2.png"},
    {kPrologue, "UIGuide/1_0.png"},
    {kHorizon, "UIGuide/2_2.png"},
    {kMoon, "UIGuide/2_8.png"},
    {kTownAtPeace, "UIGuide/2_3.png", kAnchorBottomLeft},
    {kTownAfire, "UIGuide/2_4.png", kAnchorBottomLeft},
    {kMarquisCloaked, "UIGuide/2_5.png"},
    {kMarquisRising, "UIGuide/2_6.png"},
    {kMarquisSpread, "UIGuide/2_7.png"},
    {kLowCloud, "UIGuide/yun1.png", kAnchorBottomRight},
    {kHighCloud, "UIGuide/yun2.png", kAnchorTopRight},
    {kLightning, "UIGuide/2_9.png", kAnchorTopLeft},
    {kBloodMoonFrames, "UIGuide/41500001_00000.png"},
    {kBloodMoonFrames + 1, "UIGuide/41500001_00001.png"},
    {kBloodMoonFrames + 2, "UIGuide/41500001_00002.png"},
    {kBloodMoonFrames + 3, "UIGuide/41500001_00003.png"},
    {kBloodMoonFrames + 4, "UIGuide/41500001_00004.png"},
    {kBloodMoonFrames + 5, "UIGuide/41500001_00005.png"},
};

// kOath is the last to fade in yet lies at the very back, while kSpark lies in front of the rest
// of this list.
constexpr Picture kInvasionPictures[] = {
    {kOath, "UIGuide/3_9.png", kAnchorBottomLeft},
    {kBurningStreet, "UIGuide/3_8.png", kAnchorBottomLeft},
    {kLange, "UIGuide/3_7.png", kAnchorBottomLeft},
    {kImp, "UIGuide/3_6.png", kAnchorBottomLeft},
    {kHorde, "UIGuide/3_5.png", kAnchorBottomLeft},
    {kLair, "UIGuide/3_2.png", kAnchorTopLeft},
    {kMarquis, "UIGuide/3_1.png", kAnchorBottomRight},
    {kThreat, "UIGuide/3_3.png", kAnchorTopLeft},
    {kOmen, "UIGuide/3_4.png"},
    {kSpark, "UIGuide/3_10.png"},
};

constexpr Picture kExorcistPictures[] = {
    {kHeroPanels, "UIGuide/4_1.png", kAnchorBottomLeft},     {kHeroPanels + 1, "UIGuide/4_2.png", kAnchorBottomLeft},
    {kHeroPanels + 2, "UIGuide/4_3.png", kAnchorBottomLeft}, {kHeroPanels + 3, "UIGuide/4_4.png", kAnchorBottomLeft},
    {kExorcists, "UIGuide/4_5.png", kAnchorBottomLeft},
};

// The tag is the handle by which the commands find the node later. Pictures wait invisible until
// their add command runs. One that failed to load is left out, and the commands for its id then
// end at once.
void addHidden(BattleGuideLayer& layer, Node* sprite, int id, Vec2 anchor) {
    if (!sprite) return;
    sprite->setTag(id);
    sprite->setAnchorPoint(anchor);
    sprite->setVisible(false);
    layer.addSprite(sprite);
}

void addPictures(BattleGuideLayer& layer, std::span<const Picture> pictures) {
    for (const Picture& picture : pictures) {
        addHidden(layer, engine::RZEngine::getSprite(picture.image), picture.id, picture.anchor);
    }
}

// Empty when the picture is missing.
Size getSize(const BattleGuideLayer& layer, int id) {
    const Node* sprite = layer.getSprite(id);
    return sprite ? sprite->getContentSize() : Size{};
}

}  // namespace

// The percentage is the target, but the step counts in opacity units of 0 to 255: from 0 to 100
// percent with a step of 2 takes about 128 ticks.
Script BattleControl::buildFadeSprites(std::initializer_list<int> ids, int percent, float step) {
    Script fades = parallel();
    for (int id : ids) fades->addSubScript(buildChangeSpriteAlpha(id, percent, step));
    return fades;
}

Script BattleControl::buildRemoveSprites(std::initializer_list<int> ids) {
    Script removals = parallel();
    for (int id : ids) removals->addSubScript(buildRemoveSprite(id));
    return removals;
}

// The scripts below are laid out one step to a line.
// clang-format off

Script BattleControl::getGuideAnimation1() {
    // This must come first: buildMoonRetreat reads picture sizes while the script is being built,
    // not when it runs.
    addPictures(*m_guideLayer, kNightfallPictures);
    // A replacement is added before the old picture is removed, so that nothing blinks: the small
    // moon before the great one goes, the burning town before the peaceful one. The cloud drift,
    // 15 units at 0.05 per tick, takes about 300 ticks and outlasts the awakening beside it, which
    // needs about 30.
    return sequence(
        buildAddSprite(kNightSky, kWidth / 2, kHeight / 2, 100),
        buildAddSprite(kGreatMoon, kWidth / 2, kHeight / 2, 12),
        buildAddSprite(kPrologue, kWidth / 2, kHeight / 2, 0),
        buildChangeSpriteAlpha(kPrologue, 100, 1.5f),
        buildStayFrames(30),
        buildChangeSpriteAlpha(kPrologue, 30, 1),
        parallel(buildChangeSpriteAlpha(kPrologue, 0, 1), buildChangeSpriteAlpha(kGreatMoon, 100, 1)),
        buildRemoveSprite(kPrologue),

        buildMoonRetreat(),
        buildAddSprite(kMoon, kMoonX, kMoonY, 100),
        buildRemoveSprite(kGreatMoon),

        buildAddSprite(kHorizon, kWidth / 2, kHeight / 2, 0),
        buildAddSprite(kTownAtPeace, 0, 0, 0),
        buildAddSprite(kLowCloud, kWidth, 0, 0),
        buildAddSprite(kHighCloud, kWidth, kHeight, 0),
        buildFadeSprites({kHorizon, kTownAtPeace, kLowCloud, kHighCloud}, 100, 2),
        buildRemoveSprite(kNightSky),

        buildAddSprite(kTownAfire, 0, 0, 100),
        buildAddSprite(kMarquisCloaked, kSpireX, kSpireY, 100),
        buildAddSprite(kLightning, 0, kHeight, 100),
        buildRemoveSprite(kTownAtPeace),
        parallel(
            sequence(buildStayFrames(12), buildRemoveSprite(kLightning)),
            buildMoveSprite(kLowCloud, kWidth + 15, 15, kDrift, kDrift),
            buildMoveSprite(kHighCloud, kWidth + 15, kHeight + 15, kDrift, kDrift),
            buildMarquisAwakening()),

        buildFadeSprites({kHorizon, kTownAfire, kMarquisSpread, kLowCloud, kHighCloud}, 0, 1.2f),
        buildRemoveSprite(kHorizon),
        buildRemoveSprite(kTownAfire),
        buildRemoveSprite(kMarquisSpread),
        buildRemoveSprite(kLowCloud),
        buildRemoveSprite(kHighCloud));
}

// The great moon shrinks to the size of the small one and reaches its place in the same tick.
Script BattleControl::buildMoonRetreat() {
    const float greatWidth = getSize(*m_guideLayer, kGreatMoon).width;
    // A missing great moon has width 0; the scale then stays 1 instead of coming from a division
    // by zero.
    const float scale = greatWidth > 0 ? getSize(*m_guideLayer, kMoon).width / greatWidth : 1;
    // The scale command moves one percentage point per tick, so the change in percent is also the
    // number of ticks. With a scale of 0.4 that is 60, and the moon moves 264 / 60 = 4.4 across
    // and 140 / 60 = 2.33 up per tick. The lower bound keeps the division valid when the scale is
    // 1.
    const float ticks = std::max(std::abs(100 - 100 * scale), 1.0f);
    return parallel(
        buildChangeSpriteScale(kGreatMoon, scale, 1),
        buildMoveSprite(kGreatMoon, kMoonX, kMoonY, (kMoonX - kWidth / 2) / ticks, (kMoonY - kHeight / 2) / ticks));
}

Script BattleControl::buildMarquisAwakening() {
    Script bloodMoon = parallel();
    for (int frame = 0; frame < kBloodMoonFrameCount; ++frame) {
        // The frames run in parallel but start staggered: frame 2 waits 6, shows for 3 and goes as
        // frame 3 appears. The six together take 18.
        bloodMoon->addSubScript(sequence(
            buildStayFrames(3 * frame),
            buildAddSprite(kBloodMoonFrames + frame, kMoonX, kMoonY, 100),
            buildStayFrames(3),
            buildRemoveSprite(kBloodMoonFrames + frame)));
    }
    // The first two poses of the marquis last 6 frames each. The third stays on the canvas;
    // getGuideAnimation1 fades and removes it later.
    return sequence(
        buildStayFrames(6),
        buildRemoveSprite(kMarquisCloaked),
        buildAddSprite(kMarquisRising, kSpireX, kSpireY, 100),
        buildStayFrames(6),
        buildRemoveSprite(kMarquisRising),
        buildAddSprite(kMarquisSpread, kSpireX, kSpireY, 100),
        buildRemoveSprite(kMoon),
        std::move(bloodMoon));
}

Script BattleControl::getGuideAnimation2() {
    addPictures(*m_guideLayer, kInvasionPictures);
    // The lair drifts 30 units at 0.05, about 600 ticks, while the invasion takes roughly 1200, so
    // the drift ends about halfway through. The spark is not in the fade because buildInvasion has
    // already faded it out, but it still has to be removed.
    return sequence(
        buildAddSprite(kLair, -10, kHeight + 10, 0),
        buildAddSprite(kMarquis, kWidth, kHeight - 530, 0),
        buildFadeSprites({kLair, kMarquis}, 100, 1.5f),
        parallel(buildMoveSprite(kLair, -40, kHeight + 40, -kDrift, kDrift), buildInvasion()),
        buildFadeSprites({kMarquis, kLair, kThreat, kOmen, kHorde, kImp, kLange, kBurningStreet, kOath}, 0, 1.5f),
        buildRemoveSprites({kMarquis, kLair, kThreat, kOmen, kHorde, kImp, kLange, kBurningStreet, kOath, kSpark}));
}

Script BattleControl::buildInvasion() {
    // A twentieth of the width, 36 units per tick, so the four pictures cross the canvas in about
    // 20 ticks.
    constexpr int kSlide = kWidth / 20;
    // kOath is anchored at the bottom left and placed at 0, 0, so half its size is its centre,
    // where the spark goes.
    const Size oath = getSize(*m_guideLayer, kOath);
    // After the slide the imp rises 60 units at 0.3 and kLange 20 at 0.1, so both arrive after
    // about 200 ticks.
    return sequence(
        buildAddSprite(kThreat, 20, kHeight - 20, 0),
        buildChangeSpriteAlpha(kThreat, 100, 1),

        buildAddSprite(kHorde, kWidth, 400, 100),
        buildAddSprite(kImp, kWidth, 500, 100),
        buildAddSprite(kLange, kWidth, 500, 100),
        buildAddSprite(kBurningStreet, kWidth, 400, 100),
        parallel(
            buildMoveSprite(kHorde, 0, 400, kSlide, 0),
            buildMoveSprite(kImp, 0, 500, kSlide, 0),
            buildMoveSprite(kLange, 0, 500, kSlide, 0),
            buildMoveSprite(kBurningStreet, 0, 400, kSlide, 0)),
        buildAddSprite(kOmen, 587, 755, 0),
        parallel(
            buildMoveSprite(kImp, 0, 560, 0, 0.3f),
            buildMoveSprite(kLange, 0, 520, 0, 0.1f),
            buildChangeSpriteAlpha(kOmen, 100, 1)),

        buildAddSprite(kSpark, static_cast<int>(oath.width / 2), static_cast<int>(oath.height / 2), 0),
        buildChangeSpriteAlpha(kSpark, 100, 1),
        buildStayFrames(30),
        buildAddSprite(kOath, 0, 0, 0),
        buildFadeSprites({kOath}, 100, 1.5f),
        buildChangeSpriteAlpha(kSpark, 0, 1.5f));
}

// clang-format on

Script BattleControl::getGuideAnimation3() {
    addPictures(*m_guideLayer, kExorcistPictures);
    // Added after the pictures, so the flash covers them.
    addHidden(*m_guideLayer, ColorLayer::create({254, 254, 254, 255}, kWidth, kHeight), kFlash, kAnchorBottomLeft);

    Script scene = sequence();
    Script drops = parallel();
    for (int i = 0; i < kHeroPanelCount; ++i) {
        const int x = i * kWidth / kHeroPanelCount;
        scene->addSubScript(buildAddSprite(kHeroPanels + i, x, kHeight, 100));
        // At 100 units per tick a panel falls 1280 units in about 13 ticks. Each starts 3 after
        // its left neighbour, so the last lands after about 22.
        drops->addSubScript(sequence(buildStayFrames(3 * i), buildMoveSprite(kHeroPanels + i, x, 0, 0, 100)));
    }
    scene->addSubScript(std::move(drops));
    scene->addSubScript(buildStayFrames(18));

    // The white rises in about 51 ticks, 255 / 5. The panels and the group picture are exchanged
    // while it is at full opacity, so the change isn't seen; then it clears at the same pace.
    scene->addSubScript(buildAddSprite(kFlash, 0, 0, 0));
    scene->addSubScript(buildChangeSpriteAlpha(kFlash, 100, 5));
    for (int i = 0; i < kHeroPanelCount; ++i) scene->addSubScript(buildRemoveSprite(kHeroPanels + i));
    scene->addSubScript(buildAddSprite(kExorcists, 0, 0, 100));
    scene->addSubScript(buildChangeSpriteAlpha(kFlash, 0, 5));
    scene->addSubScript(buildStayFrames(90));
    scene->addSubScript(buildRemoveSprites({kExorcists, kFlash}));
    return scene;
}
