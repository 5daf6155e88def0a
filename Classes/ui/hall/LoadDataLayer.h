// The first screen of the game scene. It asks for the player's whole state, shows how much has come, and hands over to
// the controller when nothing more is awaited.
#pragma once

#include "framework/notify/LoginNotify.h"
#include "framework/scene/RZDrawLayer.h"

class ResProgressBar;

class LoadDataLayer : public RZDrawLayer, public LoginNotify {
public:
    static LoadDataLayer* create() { return stage::create<LoadDataLayer>(); }

    bool init() override;
    int updateNotify(int code, int result, const void* data) override;

private:
    void addBackdrop();
    // Returns the caption's height.
    float addCaption();

    void advanceChain(int code, int result);
    void requestLists();

    ResProgressBar* m_bar = nullptr;
    // Until then, a moment without waits is a failure and not the end of the load.
    bool m_listsRequested = false;
};
