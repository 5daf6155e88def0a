// A running scene, a finger and plain-coloured pictures for the widgets' tests.
#pragma once

#include <gmock/gmock.h>
#include <deque>

#include "stage/app/Director.h"
#include "stage/input/TouchDispatcher.h"
#include "stage/render/Texture.h"
#include "stage/render/TextureCache.h"
#include "stage/scene/Scene.h"
#include "stage/widget/Button.h"

// Drives widgets as a player would: pictures go into the director's texture cache, widgets into a
// running scene, and touches through the director's dispatcher. Each gesture is built from press,
// moveBy and release, which share the finger's last position, so a release lands where the last
// press or move left it. Moves step the director after each dispatch, while press and release run
// no frame of their own. The scene pointer is a plain one and is not to be used after TearDown has
// shut the director down.
class WidgetFixture : public testing::Test {
protected:
    using Phases = std::vector<stage::TouchPhase>;

    void SetUp() override {
        addPicture("red", {100, 60}, stage::color::kRed);
        addPicture("green", {100, 60}, stage::color::kGreen);
        addPicture("blue", {40, 40}, stage::color::kBlue);
        scene = stage::Scene::create();
        director->runWithScene(scene);
        director->step();
    }

    void TearDown() override { director->shutdown(); }

    void addPicture(const std::string& name, stage::Size size, stage::Color3 color) {
        const stage::Image image(static_cast<int>(size.width), static_cast<int>(size.height), color);
        director->getTextureCache()->add(name, stage::Texture::create(image, name));
    }

    template <class T>
    T* place(T* node, stage::Vec2 position, stage::Node* parent = nullptr) {
        node->setPosition(position);
        (parent ? parent : scene)->addChild(node);
        return node;
    }

    // The phases that the widget reports from now on, moves left out.
    Phases& record(stage::Widget* widget) {
        // A deque keeps references to its elements valid when more are appended, so the listener
        // and the test can both hold this one while other widgets are recorded.
        Phases& phases = m_records.emplace_back();
        widget->addTouchEventListener([&phases](stage::Widget*, stage::TouchPhase phase) {
            if (phase != stage::TouchPhase::Moved) phases.push_back(phase);
        });
        return phases;
    }

    static std::vector<std::string> shownPictures(const stage::Node* widget) {
        std::vector<std::string> names;
        for (const stage::Node* part : widget->getParts()) {
            // Hidden parts and parts without a picture are left out, so the names are those of the
            // pictures on show, in part order.
            if (part->isVisible() && !part->getShownPicture().empty()) names.push_back(part->getShownPicture());
        }
        return names;
    }

    void press(stage::Vec2 point) { dispatch(stage::TouchPhase::Began, point); }
    void release() { dispatch(stage::TouchPhase::Ended, m_finger); }
    void tap(stage::Vec2 point) {
        press(point);
        release();
    }
    void moveBy(stage::Vec2 distance, int frames = 10) {
        const stage::Vec2 start = m_finger;
        for (int frame = 1; frame <= frames; ++frame) {
            // Counted from the fixed start, because dispatch overwrites m_finger each time. Moving
            // by 200 in 10 frames puts frame 3 at start + 60 and the last exactly at start + 200.
            dispatch(stage::TouchPhase::Moved, start + distance * frame / frames);
            director->step();
        }
    }
    // Lets go while moving.
    void fling(stage::Vec2 from, stage::Vec2 distance, int frames = 5) {
        press(from);
        moveBy(distance, frames);
        release();
    }
    // Rests before letting go.
    void drag(stage::Vec2 from, stage::Vec2 distance) {
        press(from);
        moveBy(distance);
        // A tenth of a second passes with no move, which is what tells this release from that of a
        // fling.
        director->advance(0.1f);
        release();
    }

    const Phases kTapped{stage::TouchPhase::Began, stage::TouchPhase::Ended};
    const Phases kCancelled{stage::TouchPhase::Began, stage::TouchPhase::Cancelled};

    stage::Director* director = stage::Director::getInstance();
    stage::Scene* scene = nullptr;

private:
    void dispatch(stage::TouchPhase phase, stage::Vec2 point) {
        m_finger = point;
        director->getTouchDispatcher()->dispatch(phase, point);
    }

    stage::Vec2 m_finger;
    std::deque<Phases> m_records;
};
