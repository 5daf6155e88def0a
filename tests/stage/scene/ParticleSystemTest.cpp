/*
 * Runs a small particle effect from files the fixture writes into an empty package. The tests
 * follow how many particles live over time, where they are drawn once their system moves, and what
 * is reported when a file is unusable. The effect gives no speed, so particles stay where they
 * appear.
 */
#include "stage/scene/ParticleSystem.h"

#include "stage/render/Texture.h"
#include "stage/render/TextureCache.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/RunningScene.h"
#include "tests/support/TempFolders.h"

using namespace stage;

namespace {

class Particles : public RunningScene {
protected:
    Particles() : RunningScene({DisplayMode::Offscreen, {64, 64}}) {
        folders.useEmptyPackage();
        // One size is given as a string, which the reader must accept as a number. Green and blue
        // are left out and count as zero, so the white picture is drawn red.
        Files::write(folders.path("package/fx/dots.plist"), R"(<?xml version="1.0" encoding="UTF-8"?>
            <plist version="1.0"><dict>
            <key>textureFileName</key><string>dot.png</string>
            <key>maxParticles</key><integer>20</integer>
            <key>duration</key><integer>-1</integer>
            <key>particleLifespan</key><real>1</real>
            <key>startParticleSize</key><string>8</string>
            <key>finishParticleSize</key><real>-1</real>
            <key>startColorRed</key><real>1</real><key>finishColorRed</key><real>1</real>
            <key>startColorAlpha</key><real>1</real><key>finishColorAlpha</key><real>1</real>
            </dict></plist>)");
        Image(2, 2, color::kWhite).savePng(folders.path("package/fx/dot.png"));
    }

    TempFolders folders;
};

TEST_F(Particles, FillUpRunOutAndWorkAgainAfterRemoval) {
    const RefPtr<ParticleSystem> system = add(ParticleSystem::create("fx/dots.plist"));
    ASSERT_TRUE(system);
    // Taken out and put back before any time has passed; the system must still emit afterwards.
    system->removeFromParent();
    add(system.get());
    director->advance(0.5f);
    // Twenty particles that live one second make 20 births a second, hence 10 after half a second.
    // Later, births and deaths balance near the maximum.
    EXPECT_NEAR(system->getParticleCount(), 10, 1);
    director->advance(3);
    EXPECT_NEAR(system->getParticleCount(), 19, 1);

    system->setAutoRemoveOnFinish(true);
    system->stopSystem();
    // Slightly longer than a particle's life, so the last one is gone and the system removes
    // itself. The RefPtr keeps it valid for the check.
    director->advance(1.1f);
    EXPECT_EQ(system->getParent(), nullptr);
}

TEST_F(Particles, StayBehindWhenFreeAndFollowWhenGrouped) {
    for (const auto& [type, x] :
         {std::pair{ParticleSystem::PositionType::Free, 10}, {ParticleSystem::PositionType::Grouped, 50}}) {
        ParticleSystem* system = add(ParticleSystem::create("fx/dots.plist"));
        system->setPositionType(type);
        system->setPosition(10, 32);
        director->advance(0.2f);
        system->setPosition(50, 32);
        const Image frame = director->captureFrame().value();
        EXPECT_EQ(frame.getPixel(x, 32).rgb(), color::kRed);
        // 60 - x is the other of the two places: free particles stay at 10, where they were
        // emitted, while grouped ones move along to 50.
        EXPECT_EQ(frame.getPixel(60 - x, 32).rgb(), color::kBlack);
        system->removeFromParent();
    }
}

TEST_F(Particles, AMissingOrBrokenFileIsReported) {
    const CapturedLog log;
    director->getTextureCache()->setMissingHandler([this](const std::string& file) { events.push_back(file); });
    EXPECT_EQ(ParticleSystem::create("fx/none.plist"), nullptr);
    // The file exists but is a picture, not a particle description; the next line tries the
    // reverse. Both are reported like a missing file.
    EXPECT_EQ(ParticleSystem::create("fx/dot.png"), nullptr);
    EXPECT_EQ(Texture::load("fx/dots.plist"), nullptr);
    director->getTextureCache()->setMissingHandler({});
    EXPECT_THAT(events, testing::ElementsAre("fx/none.plist", "fx/dot.png", "fx/dots.plist"));
}

}  // namespace
