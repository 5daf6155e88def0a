/*
 * Checks how pictures are found, decoded, cached and put together into sprites, tiled images,
 * strips and frame animations. The tests write generated PNGs into temporary folders, ask for a
 * node and inspect its size, children or texture rectangle, while the fixture collects the names
 * that the texture cache reports as missing. One test opens an offscreen display and reads back
 * drawn pixels instead. Textures stay cached between requests, so a test that wants a changed file
 * read again calls unloadAllImage() first.
 */
#include "framework/image/AniFramePlayer.h"
#include "framework/image/CutImage.h"
#include "framework/image/RZFragImage.h"
#include "framework/image/RZFrameAni.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/Sprite.h"
#include "tests/framework/FrameworkFixture.h"

using namespace stage;
using engine::RZEngine;

namespace {

class Picture : public FrameworkFixture {
protected:
    Picture() {
        director->getTextureCache()->setMissingHandler([this](const std::string& name) { missing.push_back(name); });
    }
    // The handler writes to this fixture's list, so the cache has to let go of it before the list
    // is destroyed.
    ~Picture() override { director->getTextureCache()->setMissingHandler(nullptr); }

    static float widthOf(const std::string& name) { return RZEngine::getSprite(name)->getContentSize().width; }

    static Rect shownCell(const RZFrameAni* animation) {
        EXPECT_EQ(animation->getChildrenCount(), 1);
        return static_cast<Sprite*>(animation->getChildren().front())->getTextureRect();
    }

    // How many pixels well inside the node are not of the colour, when it is drawn enlarged and off the pixel grid.
    int countFlaws(Node* node, Color4 expected) const {
        // A fractional position and scale make drawing sample between texels, which is where seams
        // and colours from neighbouring cells would show.
        node->setPosition(100.3f, 100.6f);
        node->setScale(1.37f);
        const Rect box = show(node)->getWorldBoundingBox();
        const Image frame = director->captureFrame().value();

        int flaws = 0;
        // Rounding inwards leaves out the edge pixels, which may be partly background.
        for (int y = std::ceil(box.getMinY()); y < std::floor(box.getMaxY()); ++y) {
            for (int x = std::ceil(box.getMinX()); x < std::floor(box.getMaxX()); ++x) {
                // World y grows upwards while image rows run downwards, so in a frame 200 pixels
                // high y = 0 is row 199.
                if (frame.getPixel(x, frame.getHeight() - 1 - y).rgb() != expected.rgb()) ++flaws;
            }
        }
        return flaws;
    }

    std::vector<std::string> missing;
};

}  // namespace

TEST_F(Picture, IsDecodedOnceForEachCacheUntilThatIsEmptied) {
    savePicture("package/ui/a.png", Image(8, 8), true);
    // Holding references keeps both textures alive, so a later match of addresses cannot come from
    // a freed texture's memory being used again.
    const RefPtr<Texture> first = RZEngine::getSprite("ui/a.png", true)->getTexture();
    const RefPtr<Texture> global = RZEngine::getGlobalSprite("ui/a.png", true)->getTexture();
    EXPECT_EQ(first->getName(), "ui/a.png");
    EXPECT_NE(first.get(), global.get());

    // The file now differs from the cached texture. The ordinary cache serves the old one until it
    // is emptied and then gives width 16, while the global cache keeps its own.
    shipPicture("ui/a.png", 16, 16);
    EXPECT_EQ(RZEngine::getSprite("ui/a.png", {0, 0, 4, 4})->getTexture(), first.get());
    RZEngine::unloadAllImage();
    EXPECT_EQ(widthOf("ui/a.png"), 16);
    EXPECT_EQ(RZEngine::getGlobalSprite("ui/a.png")->getTexture(), global.get());
}

TEST_F(Picture, ADownloadComesBeforeThePackageAndABareNameLast) {
    int width = 0;
    // The paths go from the lowest priority to the highest and the earlier files stay in place.
    // Each picture is one pixel wider than the last, so widths 1, 2 and 3 tell which file was
    // chosen.
    for (const char* path : {"writable/a.png", "package/ui/a.png", "writable/ui/a.png"}) {
        savePicture(path, Image(++width, 1));
        RZEngine::unloadAllImage();
        EXPECT_EQ(widthOf("ui/a.png"), width) << path;
    }
}

TEST_F(Picture, AMissingOrUndecodableFileIsReportedAndNotCached) {
    savePicture("package/scrambled.png", Image(8, 8), true);
    EXPECT_EQ(RZEngine::getSprite("scrambled.png"), nullptr);
    EXPECT_EQ(RZEngine::getSprite("none.png", {0, 0, 1, 1}), nullptr);
    EXPECT_EQ(RZEngine::getGlobalSprite("none.png"), nullptr);
    EXPECT_EQ(RZEngine::getSpriteBatchNode("none.png", false, true), nullptr);
    EXPECT_EQ(missing, (std::vector<std::string>{"scrambled.png", "none.png", "none.png", "none.png"}));
    // The failure under this name was not remembered, so asking again with the scrambled flag
    // succeeds.
    EXPECT_NE(RZEngine::getSprite("scrambled.png", true), nullptr);
}

TEST_F(Picture, FragmentsRunFromTheTopLeft) {
    const std::string name(80, 'n');
    for (int tile = 1; tile <= 12; ++tile) shipPicture(stage::format("%s_%02d.png", name.c_str(), tile), 100, 50);
    const Node* image = RZEngine::getFragImage(name, 3, 4);
    EXPECT_EQ(image->getContentSize(), Size(400, 150));
    // Tiles are placed by their centres: the top row lies at 150 - 50 / 2 = 125 and the first
    // column at 100 / 2 = 50.
    EXPECT_EQ(image->getChildren().front()->getPosition(), Vec2(50, 125));
    EXPECT_EQ(image->getChildren().back()->getPosition(), Vec2(350, 25));
    // Four rows of four need sixteen tiles and only twelve exist, so no partial image is returned.
    EXPECT_EQ(RZEngine::getFragImage(name, 4, 4), nullptr);
}

TEST_F(Picture, StripsStackFromTheLastAndSkipAMissingOne) {
    shipPicture("ImageCut/zhuanpan_01.png", 60, 10);
    shipPicture("ImageCut/zhuanpan_03.png", 50, 20);
    shipPicture("ImageCut/zhuanpan_04.png", 50, 30);
    const Node* image = CutImage::create(19);
    // Without strip 02 the heights add up to 30 + 20 + 10 = 60 and the widest strip is 60, with
    // the whole centred on the origin.
    EXPECT_EQ(image->getBoundingBox(), Rect(-30, -30, 60, 60));
    EXPECT_EQ(image->getChildren()[0]->getBoundingBox(), Rect(0, 0, 50, 30));
    EXPECT_EQ(image->getChildren()[2]->getBoundingBox(), Rect(0, 50, 60, 10));
    EXPECT_EQ(image->getChildren()[2]->getShownPicture(), "ImageCut/zhuanpan_01.png");
    EXPECT_EQ(CutImage::create(23), nullptr);
}

TEST_F(Picture, EveryKindDrawsWithoutSeams) {
    ASSERT_TRUE(director->open({DisplayMode::Offscreen, {200, 200}, ""}));
    const Color4 green(20, 200, 60);
    for (int number = 1; number <= 4; ++number) {
        savePicture(stage::format("package/ImageCut/zhuanpan_%02d.png", number), Image(41, 10 + number, green));
        savePicture(stage::format("package/tile_%02d.png", number), Image(21, 15, green));
    }
    savePicture("package/scrambled.png", Image(31, 17, green), true);
    // The middle cell of nine, among cells whose colour must not bleed in.
    Image strip(48, 48, color::kRed);
    // i % 16 walks the columns and i / 16 the rows of the cell that starts at (16, 16); i = 17
    // sets pixel (17, 17).
    for (int i = 0; i < 16 * 16; ++i) strip.setPixel(16 + i % 16, 16 + i / 16, green);
    savePicture("package/strip.png", strip, true);

    EXPECT_EQ(countFlaws(RZEngine::getSprite("tile_01.png"), green), 0);
    EXPECT_EQ(countFlaws(RZEngine::getSprite("scrambled.png", true), green), 0);
    EXPECT_EQ(countFlaws(CutImage::create(CutImage::kPrizeWheel), green), 0);
    EXPECT_EQ(countFlaws(RZEngine::getFragImage("tile", 2, 2), green), 0);
    RZFrameAni* animation = RZEngine::createFrameAni("strip.png", 16, 16, false);
    animation->spriteInIdx(4);
    EXPECT_EQ(countFlaws(animation, green), 0);
}

TEST_F(Picture, AFrameAnimationStepsInItsThreeWays) {
    // Three whole 64-pixel cells fit into 250, and the 58 pixels left over do not make a frame.
    savePicture("package/strip.png", Image(250, 64), true);
    RZFrameAni* animation = RZEngine::createFrameAni("strip.png", 64, 64, false);
    const auto shownFrame = [&] { return shownCell(animation).origin.x / 64; };
    EXPECT_EQ(shownFrame(), 0);
    // After the last frame one update leaves it up, and the next goes on with frame 1, so frame 0
    // is not shown again.
    for (const int frame : {1, 2, 2, 1, 2, 2}) {
        animation->update(0);
        EXPECT_EQ(shownFrame(), frame);
    }

    // An index past the end wraps round and returns false: 3 shows frame 0, and 7 shows 7 % 3 = 1.
    for (const auto& [index, frame] : {std::pair{2, 2}, {3, 0}, {7, 1}, {0, 0}}) {
        EXPECT_EQ(animation->spriteInIdx(index), index < 3);
        EXPECT_EQ(shownFrame(), frame);
    }

    animation->setShowFrameH(21);
    // PlayEffect goes on from frame 0, where the loop above ended, and returns false on the step
    // that wraps back to it.
    for (const int frame : {1, 2, 0, 1}) {
        EXPECT_EQ(animation->PlayEffect(0, 1), frame != 0);
        EXPECT_EQ(shownCell(animation), Rect(frame * 64, 0, 64, 21));
    }
    // The shortened cell stays at the top: its centre is 64 - 21 / 2 = 54 in whole numbers.
    EXPECT_EQ(animation->getChildren().front()->getPosition(), Vec2(32, 54));
}

TEST_F(Picture, AFrameAnimationNeedsAWholeCellAndHoldsItsStrip) {
    savePicture("package/strip.png", Image(256, 128), true);
    EXPECT_EQ(RZEngine::createFrameAni("strip.png", 0, 64, false), nullptr);
    EXPECT_EQ(RZEngine::createFrameAni("strip.png", 64, 200, false), nullptr);
    EXPECT_EQ(RZEngine::createFrameAni("none.png", 64, 64, false), nullptr);

    // Only the id is kept, and the animation is looked up again after the cache and the
    // autorelease pool have been emptied. Its strip must therefore be held by the animation
    // itself.
    const int id = RZEngine::createFrameAni("strip.png", 64, 64, false)->getId();
    RZEngine::unloadAllImage();
    drainAutoreleasePool();
    RZEngine::getFrameAni(id)->spriteInIdx(5);
    // The strip has 256 / 64 = 4 columns, so index 5 is column 1 of row 1.
    EXPECT_EQ(shownCell(RZEngine::getFrameAni(id)), Rect(64, 64, 64, 64));
    RZEngine::destroyFrameAni(id);
    EXPECT_EQ(RZEngine::getFrameAni(id), nullptr);
}

TEST_F(Picture, AFrameListDropsSpareTimeAndKeepsItsPictureOverAGap) {
    for (const char* name : {"a", "b", "c"}) shipPicture(name, 4, 4);
    EXPECT_EQ(AniFramePlayer::create({}, 0.2f), nullptr);
    // The first picture has to load, whereas a gap later in the list is accepted, as below.
    EXPECT_EQ(AniFramePlayer::create({"none", "a"}, 0.2f), nullptr);
    EXPECT_EQ(AniFramePlayer::create({"a"}, 0), nullptr);

    AniFramePlayer* player = show(AniFramePlayer::create({"a", "b", "none", "c"}, 0.2f));
    const auto play = [&](int frames, float dt) {
        std::string shown;
        for (int i = 0; i < frames; ++i) {
            director->step(dt);
            shown += player->getChildren().front()->getShownPicture();
        }
        return shown;
    };
    // Three steps of 0.07 make 0.21 and pass the interval of 0.2. So b replaces a on the third
    // step, the gap due on the sixth keeps b, and c comes on the ninth.
    EXPECT_EQ(play(9, 0.07f), "aabbbbbbc");
    player->didPause();
    EXPECT_EQ(play(1, 0.5f), "c");
    player->didResume();
    player->didResume();
    EXPECT_EQ(play(1, 0.5f), "b");
}
