/*
 * Draws small scenes offscreen and checks the result by counting pixels of exact colours. A test
 * builds its nodes, calls capture() to draw and keep the frame, then reads it with at() and
 * count(), whose coordinates run upwards from the bottom left as the scene's do. Draw call and
 * quad numbers come from the renderer's statistics for the frame just captured. Textures made from
 * encoded bytes are decoded later than they are created, which several tests depend on. The image
 * header reader and the texture sheet's packing are tested on their own, with no scene.
 */
#include <tuple>
#include <vector>

#include "stage/render/ImageDecoder.h"
#include "stage/render/Renderer.h"
#include "stage/render/TextureAtlas.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/ClippingNode.h"
#include "stage/scene/ColorLayer.h"
#include "stage/scene/NineSlice.h"
#include "stage/scene/ProgressTimer.h"
#include "stage/text/Label.h"
#include "tests/support/RunningScene.h"
#include "tests/support/TempFolders.h"

using namespace stage;
using namespace stage::color;

namespace {

constexpr int kSide = 100;

class Rendering : public RunningScene {
protected:
    Rendering() : RunningScene({DisplayMode::Offscreen, {kSide, kSide}}) {}

    // 20 by 20: red at the top left, green at the top right, blue at the bottom left, clear at the bottom right.
    static Texture* quarters() {
        const Color4 colors[2][2] = {{kRed, kGreen}, {kBlue, {}}};
        Image image(20, 20);
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) image.setPixel(x, y, colors[y / 10][x / 10]);
        }
        return Texture::create(image);
    }

    template <class T>
    T* centered(T* node) {
        node->setPosition(kSide / 2, kSide / 2);
        return add(node);
    }

    // The PNG file of quarters().
    static std::string quartersPng() {
        const TempFolders folders;
        Image image(20, 20);
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) image.setPixel(x, y, y < 10 && x < 10 ? kRed : kBlue);
        }
        EXPECT_TRUE(image.savePng(folders.path("quarters.png")));
        return Files::read(folders.path("quarters.png")).value();
    }

    // Too large to share a sheet with other pictures, so each keeps a texture and a call of its own. Drawn 10 by 10.
    static Sprite* alone(Texture* texture) { return Sprite::createWithTexture(texture, {0, 0, 10, 10}); }
    static Texture* large(Color4 color) { return Texture::create(Image(600, 600, color)); }

    void capture() { frame = director->captureFrame().value(); }
    // Image rows run down from the top while the scene's y runs up, so y = 0 reads row 99.
    Color3 at(int x, int y) const { return frame.getPixel(x, kSide - 1 - y).rgb(); }
    // The upper edges are excluded, so {40, 50, 10, 10} looks at exactly 100 pixels. The area must
    // stay inside the view.
    int count(Color3 color, const Rect& area = {0, 0, kSide, kSide}) const {
        int found = 0;
        for (int y = area.getMinY(); y < area.getMaxY(); ++y) {
            for (int x = area.getMinX(); x < area.getMaxX(); ++x) found += at(x, y) == color;
        }
        return found;
    }

    Image frame;
};

TEST_F(Rendering, StartsOnlyWithTheFirstDrawAndSavesWhatItDrew) {
    centered(Sprite::createWithTexture(quarters()));
    // A blank label has nothing to draw, so it must not disturb the pixel counts below.
    centered(Label::createWithTTF(" ", "", 20));
    director->advance(0.1f);
    // Time alone creates no renderer; the screenshot below is the first thing that needs one.
    EXPECT_EQ(director->getRenderer(), nullptr);

    const TempFolders folders;
    ASSERT_TRUE(director->saveScreenshot(folders.path("shot.png")));
    const std::string bytes = Files::read(folders.path("shot.png")).value();
    frame = Image::decode(bytes.data(), bytes.size()).value();
    EXPECT_EQ(count(kRed, {40, 50, 10, 10}), 100);
    // Three quarters of 100 pixels are coloured; through the clear one the black background shows.
    EXPECT_EQ(count(kBlack), kSide * kSide - 300);
}

TEST_F(Rendering, APictureKnowsItsSizeAtOnceAndIsDecodedByItsFirstDraw) {
    const std::string png = quartersPng();
    for (int i = 0; i < 8; ++i) {
        Texture* texture = Texture::createWithData(png, "quarters.png");
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->getContentSize(), Size(20, 20));
        centered(Sprite::createWithTexture(texture))->setPositionX(10 + i * 10);
    }
    capture();
    // Each covers the right half of the one before it.
    EXPECT_EQ(count(kRed, {0, 50, kSide, 10}), 80 * 10);
    EXPECT_EQ(count(kBlue, {0, 50, kSide, 10}), 10 * 10);
}

TEST_F(Rendering, APictureThatFailsToDecodeLateIsReportedOnceAndDrawsNothing) {
    std::vector<std::string> missing;
    director->getTextureCache()->setMissingHandler([&](const std::string& name) { missing.push_back(name); });
    // The header is whole; the pixels are cut short.
    const std::string png = quartersPng().substr(0, 40);
    centered(Sprite::createWithTexture(Texture::createWithData(png, "cut.png")));
    capture();
    // The second draw must not report the same picture again.
    capture();
    // The handler refers to a local vector, so it has to go before the test returns.
    director->getTextureCache()->setMissingHandler(nullptr);
    EXPECT_EQ(missing, std::vector<std::string>{"cut.png"});
    EXPECT_EQ(count(kBlack), kSide * kSide);
}

TEST_F(Rendering, PicturesDroppedWhileTheyDecodeLeaveTheDecodersWorking) {
    std::string big;
    {
        const TempFolders folders;
        ASSERT_TRUE(Image(512, 512, kGreen).savePng(folders.path("big.png")));
        big = Files::read(folders.path("big.png")).value();
    }
    // Nothing holds them when the pool drains, so most go while their pixels are still being decoded.
    for (int i = 0; i < 32; ++i) ASSERT_NE(Texture::createWithData(big, "big.png"), nullptr);
    director->step();
    // Decoded after the dropped ones, so it would stay missing if an abandoned picture had stopped
    // or blocked the decoders.
    centered(Sprite::createWithTexture(Texture::createWithData(quartersPng(), "quarters.png")));
    capture();
    EXPECT_EQ(count(kRed), 100);
    EXPECT_EQ(count(kGreen), 0);
}

TEST_F(Rendering, APictureJustOutOfViewIsUploadedByAFrameThatUploadsNothingElse) {
    Texture* near = quarters();
    Texture* far = quarters();
    // At x = 150 it lies half a view beyond the right edge; the other, at 350, is two and a half
    // views away and keeps waiting.
    add(Sprite::createWithTexture(near))->setPosition(kSide * 1.5f, kSide / 2);
    add(Sprite::createWithTexture(far))->setPosition(kSide * 3.5f, kSide / 2);
    centered(Sprite::createWithTexture(quarters()));
    // The first frame uploads the picture in view.
    director->step(Director::kFrameTime, true);
    EXPECT_TRUE(near->awaitsUpload());
    director->step(Director::kFrameTime, true);
    EXPECT_FALSE(near->awaitsUpload());
    EXPECT_TRUE(far->awaitsUpload());
    capture();
    EXPECT_EQ(count(kRed), 100);
}

TEST(ImageDecoder, ReadsTheSizeFromAPngOrJpegHeaderOnly) {
    // Explicit lengths keep the zero bytes, at which a plain literal would end. The two pieces
    // make 24 bytes, the last of them belonging to the height, so the case cut to 23 has no size.
    const std::string png = std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + std::string("\0\0\x01\x2c\0\0\0\x07", 8);
    const std::string jpegStart("\xff\xd8\xff\xe0\0\x04\0\0", 8);
    const std::string frame("\xff\xc0\0\x11\x08\0\x07\x01\x2c\x03", 10);
    const struct {
        std::string bytes;
        std::optional<std::pair<int, int>> size;
    } cases[] = {
        {png, std::pair{300, 7}},
        {png.substr(0, 23), std::nullopt},
        {jpegStart + frame, std::pair{300, 7}},
        // Padding before a marker, and a table whose code lies among the frames'.
        {jpegStart + "\xff\xff\xc4" + std::string("\0\x02", 2) + frame, std::pair{300, 7}},
        {jpegStart + std::string("\xff\xda\0\x02", 4) + frame, std::nullopt},
        {jpegStart + frame.substr(0, 8), std::nullopt},
        {"GIF89a\x01\0\x01\0", std::nullopt},
    };
    for (const auto& [bytes, size] : cases) {
        EXPECT_EQ(ImageDecoder::readSize(bytes.data(), bytes.size()), size) << testing::PrintToString(bytes);
    }
}

TEST_F(Rendering, SpritesFlipAndShowTheirBackInPerspective) {
    Sprite* sprite = centered(Sprite::createWithTexture(quarters()));
    sprite->setFlippedY(true);
    capture();
    // Flipped, the red quarter moves from the top left to the bottom left. The half turn about the
    // vertical axis then shows the back, with red at the bottom right.
    EXPECT_EQ(at(45, 45), kRed);
    sprite->setRotation3D({0, 180, 0});
    capture();
    EXPECT_EQ(at(55, 45), kRed);

    sprite->setScale(3);
    sprite->setRotation3D({0, 50, 0});
    capture();
    // The rotation is set anew, not added, so red is on the left again. That side comes nearer to
    // the viewer and looks larger; without perspective both halves would cover about the same
    // area.
    EXPECT_GT(count(kRed), count(kGreen) * 3 / 2);
}

TEST_F(Rendering, BlendsNormallyOrByAdding) {
    add(ColorLayer::create({200, 0, 0}));
    Sprite* glow = centered(Sprite::createWithTexture(Texture::create(Image(10, 10, {0, 0, 255, 128}))));
    capture();
    // With alpha 128 about half of the layer's 200 remains, and the blue adds 255 * 128 / 255 =
    // 128. The tolerance of 1 leaves room for rounding.
    EXPECT_NEAR(at(50, 50).r, 100, 1);
    EXPECT_NEAR(at(50, 50).b, 128, 1);
    glow->setBlendMode(BlendMode::Additive);
    glow->setOpacity(128);
    capture();
    EXPECT_EQ(at(50, 50).r, 200);
    // Adding leaves the red at 200. The node's opacity multiplies the picture's alpha, so the blue
    // is 255 * 0.5 * 0.5, about 64.
    EXPECT_NEAR(at(50, 50).b, 64, 1);
}

TEST_F(Rendering, RectangleClipsNestAlsoWhenTurned) {
    Node* outer = add();
    outer->setContentSize({50, 50});
    outer->setClippingEnabled(true);
    Node* inner = add(Node::create(), outer);
    inner->setContentSize({40, 20});
    inner->setPosition(20, 40);
    inner->setClippingEnabled(true);
    Node* fill = add(ColorLayer::create(kRed), inner);
    // Shifted back so that the fill covers the whole inner node, before and after the turn; what
    // is missing from the count was cut by a clip.
    fill->setPosition(-20, -20);
    // Lies outside both clips and is drawn after them, so it shows that the clipping ends with its
    // nodes.
    add(ColorLayer::create(kBlue, 5, 5))->setPosition(90, 90);
    capture();
    // Inner spans x 20 to 60 and y 40 to 60; outer ends at 50 both ways, which leaves 30 by 10.
    // The point (55, 45) is inside inner but outside outer, hence clipped.
    EXPECT_EQ(count(kRed), 30 * 10);
    EXPECT_EQ(count(kBlue), 25);
    EXPECT_FALSE(fill->isClippedAt({45, 45}));
    EXPECT_TRUE(fill->isClippedAt({55, 45}));

    inner->setRotation(90);
    capture();
    // Turned clockwise about its corner at (20, 40), inner spans x 20 to 40 and y 0 to 40, which
    // is wholly inside outer. The clip has to follow the turned shape.
    EXPECT_EQ(count(kRed), 20 * 40);
}

TEST_F(Rendering, StencilsCutByRectangleOrAlphaInvertAndNest) {
    Sprite* stencil = Sprite::createWithTexture(quarters());
    stencil->setPosition(50, 50);
    ClippingNode* clip = add(ClippingNode::create(stencil));
    add(ColorLayer::create(kWhite), clip);
    capture();
    // Without a threshold the stencil's whole rectangle counts, its clear quarter included; a
    // threshold of 0.5 takes that quarter's 100 pixels away.
    EXPECT_EQ(count(kWhite), 400);
    clip->setAlphaThreshold(0.5f);
    capture();
    EXPECT_EQ(count(kWhite), 300);
    clip->setInverted(true);
    add(ColorLayer::create(kRed), add(ClippingNode::create(ColorLayer::create(kWhite, 50, 50)), clip));
    capture();
    EXPECT_EQ(count(kBlack), 300);
    // The inner stencil covers 50 by 50 from the corner. The inverted outer one still applies and
    // removes the picture's bottom left quarter, 10 by 10, from it.
    EXPECT_EQ(count(kRed), 50 * 50 - 100);
}

TEST_F(Rendering, ABarShowsItsShareAndANineSliceKeepsItsCorners) {
    ProgressTimer* bar = centered(ProgressTimer::create(Sprite::createWithTexture(quarters())));
    bar->setPercentage(75);
    capture();
    EXPECT_EQ(count(kRed), 100);
    // 75 percent of 20 columns is 15: all ten of the red half and five of the green one.
    EXPECT_EQ(count(kGreen), 50);
    bar->removeFromParent();

    NineSlice* panel = centered(NineSlice::createWithTexture(quarters()));
    panel->setCapInsets({12, 12, 4, 4});
    panel->setContentSize({kSide, kSide});
    capture();
    // The left and top margins are 12 wide and so hold the whole red quarter, which keeps its 10
    // by 10. Green takes the other 90 columns of the top ten rows.
    EXPECT_EQ(count(kRed), 100);
    EXPECT_EQ(count(kGreen), 900);
}

TEST_F(Rendering, TextStaysInItsBoxWithOutlineAndSeparateLetters) {
    Label* label = centered(Label::createWithTTF("英雄", "", 40));
    label->setTextColor(kYellow);
    label->enableOutline(kBlue, 2);
    capture();
    const Rect box = label->getBoundingBox();
    EXPECT_GT(count(kYellow), 200);
    EXPECT_GT(count(kBlue), 200);
    // The outline counts towards the box: no blue pixel may lie outside it.
    EXPECT_EQ(count(kBlue, box), count(kBlue));

    // The label is centred, so its two letters meet at x = 50 and the left half of the view holds
    // the first.
    const int inFirstLetter = count(kYellow, {0, 0, 50, kSide});
    label->getLetter(0)->setColor(kRed);
    label->getLetter(1)->setVisible(false);
    capture();
    EXPECT_EQ(count(kYellow), 0);
    EXPECT_EQ(count(kRed), inFirstLetter);
}

TEST_F(Rendering, ScaledTextIsAsSharpAsTextOfThatSize) {
    Label* label = centered(Label::createWithTTF("英", "", 60));
    capture();
    const int solidPixels = count(kWhite);
    label->setFontSize(20);
    label->setScale(3);
    capture();
    // Equal counts need the glyph to be drawn at its final size of 60; one made at 20 and enlarged
    // would have blurred edges and a different number of pure white pixels.
    EXPECT_EQ(count(kWhite), solidPixels);
}

TEST_F(Rendering, ARunOfOneTextureIsOneDrawCall) {
    Texture* texture = quarters();
    for (int i = 0; i < 50; ++i) centered(Sprite::createWithTexture(texture));
    for (int i = 0; i < 5; ++i) centered(Label::createWithTTF("ab", "", 20 + i));
    // Ends at x = -40, outside the view, so it adds neither a quad nor a call. The 60 quads are 50
    // sprites and five labels of two letters, whose different font sizes still share one call.
    add(Sprite::createWithTexture(quarters()))->setPosition(-50, 0);
    capture();
    EXPECT_EQ(director->getRenderer()->getStatistics().drawCalls, 2);
    EXPECT_EQ(director->getRenderer()->getStatistics().quads, 60);
}

TEST_F(Rendering, QuadsApartShareACallButOverlappingOnesKeepTheirOrder) {
    Texture* red = large(kRed);
    Texture* blue = large(kBlue);
    const auto place = [&](Texture* texture, float x) {
        Sprite* sprite = add(alone(texture));
        sprite->setPosition(x, 50);
        return sprite;
    };
    // Adds red, blue, red, blue, spanning 10 to 20, 30 to 40, 50 to 60 and 70 to 80. None overlap,
    // so the second red may move ahead of the first blue and join the first call.
    for (const float x : {15, 55}) {
        place(red, x);
        place(blue, x + 20);
    }
    capture();
    EXPECT_EQ(director->getRenderer()->getStatistics().drawCalls, 2);
    EXPECT_EQ(count(kRed), 200);
    EXPECT_EQ(count(kBlue), 200);

    // Over the first blue one, so it must come after it; it cannot join the first call.
    place(red, 38);
    capture();
    EXPECT_EQ(director->getRenderer()->getStatistics().drawCalls, 3);
    EXPECT_EQ(at(38, 50), kRed);
    EXPECT_EQ(count(kRed), 300);
    // The new red one spans 33 to 43 and hides seven columns of the blue one that spans 30 to 40.
    EXPECT_EQ(count(kBlue), 200 - 7 * 10);

    // Nothing can pass one turned out of the plane, whose bounds are not known.
    place(blue, 55)->setRotation3D({0, 30, 0});
    place(red, 15);
    capture();
    // Each of the two adds a call to the three before: the turned one stays behind them, and the
    // last red cannot get past it to join another red.
    EXPECT_EQ(director->getRenderer()->getStatistics().drawCalls, 5);
}

TEST_F(Rendering, AQuadPassesACallThatSurroundsItWithoutCoveringIt) {
    Texture* red = large(kRed);
    Texture* blue = large(kBlue);
    // The two blue quads together span x 10 to 90, with the last red one in the gap between them.
    // Overlap has to be tested quad by quad; against their common bounds the red one would need a
    // third call.
    for (const auto& [texture, x, y] : {std::tuple(red, 50, 15), {blue, 15, 50}, {blue, 85, 50}, {red, 50, 50}}) {
        add(alone(texture))->setPosition(x, y);
    }
    capture();
    EXPECT_EQ(director->getRenderer()->getStatistics().drawCalls, 2);
    EXPECT_EQ(count(kRed), 200);
}

TEST_F(Rendering, SmallPicturesShareACallAndNoneTakesInItsNeighbour) {
    // Made one after the other, so that they lie side by side on one sheet.
    Texture* red = Texture::create(Image(10, 10, kRed));
    Texture* green = Texture::create(Image(10, 10, kGreen));
    Texture* decoded = Texture::createWithData(quartersPng(), "quarters.png");
    // Enlarged, its edge texels are blended with what lies around them on the sheet.
    centered(Sprite::createWithTexture(red))->setScale(4);
    add(Sprite::createWithTexture(green))->setPosition(10, 10);
    add(Sprite::createWithTexture(decoded))->setPosition(85, 85);
    // A plain colour goes into the same call as the pictures, so it must not need a texture of its
    // own.
    add(ColorLayer::create({255, 255, 255}, 10, 10))->setPosition(0, 90);
    capture();
    EXPECT_EQ(director->getRenderer()->getStatistics().drawCalls, 1);
    // Exact red up to the edge shows that nothing of the neighbouring green is blended in.
    EXPECT_EQ(count(kRed, {30, 30, 40, 40}), 40 * 40);
    EXPECT_EQ(count(kGreen), 100);
    EXPECT_EQ(count(kBlue, {75, 75, 20, 20}), 300);
    EXPECT_EQ(count(kWhite, {0, 0, 10, kSide}), 100);
}

TEST(TextureSheet, FillsShelvesAndTakesBackTheRoomOfPicturesThatGo) {
    TextureSheet sheet(0);
    const auto a = sheet.reserve(100, 30).value();
    const auto b = sheet.reserve(100, 28).value();
    const auto tall = sheet.reserve(100, 200).value();
    // Each with its gutter; the second fits the first one's shelf, the tall one starts a shelf of its own.
    EXPECT_EQ(std::tuple(a.x, a.y, a.width, a.height), std::tuple(0, 0, 102, 32));
    EXPECT_EQ(std::tuple(b.x, b.y), std::tuple(102, 0));
    EXPECT_EQ(std::tuple(tall.x, tall.y), std::tuple(0, 32));

    sheet.release(a);
    // Slightly narrower than the released room, and put back at its place instead of behind the
    // others.
    const auto again = sheet.reserve(90, 30).value();
    EXPECT_EQ(std::tuple(again.x, again.y), std::tuple(0, 0));
    for (const auto& room : {again, b, tall}) sheet.release(room);
    EXPECT_TRUE(sheet.isEmpty());

    // Four quarters fill it; nothing more fits, and nothing wider than the sheet ever does.
    std::vector<TextureSheet::Room> quarters;
    // With gutters each takes 1024 by 1024, two on each of two shelves. A width of kSide has no
    // room left for its gutter.
    for (int i = 0; i < 4; ++i) quarters.push_back(sheet.reserve(1022, 1022).value());
    EXPECT_FALSE(sheet.reserve(1, 1).has_value());
    sheet.release(quarters[3]);
    EXPECT_TRUE(sheet.reserve(1022, 1022).has_value());
    EXPECT_FALSE(TextureSheet(0).reserve(TextureSheet::kSide, 1).has_value());

    // Once no new shelf fits, a picture takes what is left of a much taller one.
    TextureSheet shelved(0);
    shelved.reserve(1022, 1022);
    // Too wide for the rest of the first shelf, it takes all the height that was left. The small
    // picture then goes to x = 1024 on the first shelf, although that is 1024 high and it needs
    // 32.
    shelved.reserve(2046, 1022);
    const auto small = shelved.reserve(100, 30).value();
    EXPECT_EQ(std::tuple(small.x, small.y), std::tuple(1024, 0));
}

}  // namespace
