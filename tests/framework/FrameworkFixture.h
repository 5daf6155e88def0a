// The framework's managers and a director, over an empty package that each test fills with its own pictures.
#pragma once

#include "framework/RZEngine.h"
#include "io/RZEncrypt.h"
#include "stage/app/Director.h"
#include "stage/input/TouchDispatcher.h"
#include "stage/render/Image.h"
#include "stage/scene/Scene.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/TempFolders.h"

#include <gtest/gtest.h>

class FrameworkFixture : public testing::Test {
protected:
    // The members below are built before this body runs, so the empty package is in place when the
    // engine starts.
    FrameworkFixture() {
        folders.useEmptyPackage();
        engine::RZEngine::init();
    }

    // A derived fixture's destructor runs before this one and can still use the engine and the
    // director, which are taken down here in that order.
    ~FrameworkFixture() override {
        engine::RZEngine::destroy();
        director->shutdown();
    }

    // The path starts with "package/" or "writable/".
    void savePicture(const std::string& path, const stage::Image& image, bool scrambled = false) const {
        const std::string draft = folders.path("draft.png");
        // A failed assertion leaves only this helper; the calling test runs on.
        ASSERT_TRUE(image.savePng(draft));
        std::string bytes = *stage::Files::read(draft);
        // Encrypting the finished PNG in place makes a file that decodes only when it is loaded as
        // scrambled.
        if (scrambled) rzio::RZEncrypt::simEncrypt(reinterpret_cast<uint8_t*>(bytes.data()), std::ssize(bytes));
        ASSERT_TRUE(stage::Files::write(folders.path(path), bytes));
    }

    void shipPicture(const std::string& name, int width, int height) const {
        savePicture("package/" + name, stage::Image(width, height, stage::color::kWhite));
    }

    // Runs a scene that holds only this node.
    template <class T>
    T* show(T* node) const {
        stage::Scene* scene = stage::Scene::create();
        scene->addChild(node);
        director->runWithScene(scene);
        // The zero-length step lets the director take up the scene without using up any of the
        // node's animation time.
        director->step(0);
        return node;
    }

    void stepFrames(int count) const {
        for (int i = 0; i < count; ++i) director->step();
    }

    void touch(stage::TouchPhase phase, stage::Vec2 point) const {
        director->getTouchDispatcher()->dispatch(phase, point);
    }
    void tap(stage::Vec2 point) const { director->getTouchDispatcher()->tap(point); }

    TempFolders folders;
    CapturedLog logged;
    stage::Director* director = stage::Director::getInstance();
};
