// A game scene with one empty screen on it, and a finger to touch it with.
#pragma once

#include "framework/scene/RZDrawLayer.h"
#include "model/ModelNotifyId.h"
#include "stage/input/TouchDispatcher.h"
#include "stage/scene/Scene.h"
#include "tests/support/GameFixture.h"
#include "ui/common/MsgNotify.h"
#include "ui/common/layout/Builders.h"

class KitFixture : public GameFixture {
protected:
    using Texts = std::vector<std::string>;

    void SetUp() override {
        GameFixture::SetUp();
        finishLoad();
        m_content = openScreen();
    }

    // Covers the screens that are there, and returns the new one's content node.
    static stage::Node* openScreen() {
        RZDrawLayer* screen = stage::create<RZDrawLayer>();
        control().addLayer(screen, true, false);
        return screen->getContentNode();
    }

    static void coverAndUncover() {
        openScreen();
        director().step();
        control().removeLastGroup();
    }

    // A lost link, the retry, and every reply of the fetch that follows it.
    static void retry() {
        announce(kNotifyNetLost);
        control().updateForControl(kFormControlNotify, 0, MsgNotify::kAnswerOk, 0, nullptr);
        while (waitCount() != 0) {
            for (const uint32_t code : DataWait::getDataWait()->getCmdCodes()) announce(code);
        }
        director().advance(1);
    }

    static void touch(stage::TouchPhase phase, stage::Vec2 point) {
        director().getTouchDispatcher()->dispatch(phase, point);
    }
    static void tap(stage::Vec2 point) { director().getTouchDispatcher()->tap(point); }
    static void tap(const stage::Node* node) { tap(centerOf(node)); }
    static stage::Vec2 centerOf(const stage::Node* node) { return node->getWorldBoundingBox().center(); }

    // Comes to rest before it lets go, so that nothing is flung.
    static void drag(stage::Vec2 from, stage::Vec2 by, stage::TouchPhase end = stage::TouchPhase::Ended) {
        touch(stage::TouchPhase::Began, from);
        touch(stage::TouchPhase::Moved, from + by / 2);
        touch(stage::TouchPhase::Moved, from + by);
        director().advance(0.2f);
        touch(end, from + by);
    }

    // The first picture of that name shown in the node, or null.
    static const stage::Node* findPicture(stage::Node* root, const std::string& picture) {
        for (const stage::Node* node : root->listInDrawOrder()) {
            if (node->isVisibleInTree() && node->getShownPicture() == picture) return node;
        }
        return nullptr;
    }
    // Taps it, and says whether it was there.
    static bool tapPicture(stage::Node* root, const std::string& picture) {
        const stage::Node* node = findPicture(root, picture);
        if (node) tap(node);
        return node != nullptr;
    }

    static Texts textsIn(stage::Node* root) { return shownIn(root, &stage::Node::getShownText); }
    static Texts picturesIn(stage::Node* root) { return shownIn(root, &stage::Node::getShownPicture); }

    stage::Node* m_content = nullptr;

private:
    static Texts shownIn(stage::Node* root, std::string (stage::Node::*what)() const) {
        Texts shown;
        for (const stage::Node* node : root->listInDrawOrder()) {
            if (node->isVisibleInTree() && !(node->*what)().empty()) shown.push_back((node->*what)());
        }
        return shown;
    }
};
