// A fixture with an empty scene running, and a director that is as new afterwards.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "stage/app/Director.h"
#include "stage/scene/Scene.h"

class RunningScene : public testing::Test {
protected:
    explicit RunningScene(const stage::WindowOptions& options = {stage::DisplayMode::None}) {
        director->open(options);
        scene = stage::Scene::create();
        director->runWithScene(scene);
        director->step();
    }
    ~RunningScene() override { director->shutdown(); }

    template <class T = stage::Node>
    T* add(T* node = T::create(), stage::Node* parent = nullptr) {
        (parent ? parent : scene)->addChild(node);
        return node;
    }

    // A callback of any signature that appends to `events`.
    auto note(std::string event) {
        return [this, event](auto&&...) { events.push_back(event); };
    }

    stage::Director* const director = stage::Director::getInstance();
    stage::Scene* scene = nullptr;
    std::vector<std::string> events;
};
