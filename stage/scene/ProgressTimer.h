// A bar that shows a percentage of a sprite's picture. It is anchored at its centre and has the sprite's size.
#pragma once

#include "stage/scene/Sprite.h"

namespace stage {

class ProgressTimer : public Node {
public:
    // Without a sprite the bar is empty and has no size.
    static ProgressTimer* create(Sprite* sprite);

    void setSprite(Sprite* sprite);
    // Clamped to 0-100; starts at 0.
    void setPercentage(float percentage);
    float getPercentage() const { return m_percentage; }

    std::string getShownPicture() const override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    RefPtr<Sprite> m_sprite;
    float m_percentage = 0;
};

}  // namespace stage
