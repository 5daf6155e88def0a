// The start screen: the opening logo on the first launch, then the title picture while the platform logs in.
#pragma once

#include "framework/notify/LoginNotify.h"
#include "framework/scene/RZDrawLayer.h"
#include "stage/input/Touch.h"

class LoadResourceLayer : public RZDrawLayer, public LoginNotify {
public:
    static LoadResourceLayer* create(bool showLogo) { return stage::initialized(new LoadResourceLayer(showLogo)); }
    explicit LoadResourceLayer(bool showLogo) : m_showsLogo(showLogo) {}

    bool init() override;
    void update(float dt) override;
    // The controller moves on by itself.
    int updateNotify(int /*type*/, int /*result*/, const void* /*data*/) override { return 0; }

private:
    void playLogo();
    // Replaces the logo, if any, with the title picture, and starts the platform login.
    void loadConnet(stage::Node* logo);
    static void loginTouchEvent(stage::Ref* sender, stage::TouchPhase phase);

    int m_frame = 0;
    bool m_showsLogo;
};
