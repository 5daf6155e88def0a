// A bar that shows a percentage of a sprite's picture. It is anchored at its centre and has the sprite's size.
#pragma once

#include "stage/scene/Sprite.h"

namespace stage {

class ProgressTimer : public Node {
public:
    // Without a sprite the bar is empty and has no size.
    static ProgressTimer* create(Sprite* sprite);

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return m_sprite; }
    // Clamped to 0-100; starts at 0.
    void setPercentage(float percentage);
    float getPercentage() const { return m_percentage; }
    // The point the bar grows from, and how far each axis follows the percentage. The defaults, (0, 0.5) and (1, 0),
    // fill it from the left.
    void setMidpoint(const Vec2& midpoint) { m_midpoint = midpoint; }
    void setBarChangeRate(const Vec2& rate) { m_changeRate = rate; }

    std::string getShownPicture() const override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    RefPtr<Sprite> m_sprite;
    float m_percentage = 0;
    Vec2 m_midpoint{0, 0.5f};
    Vec2 m_changeRate{1, 0};
};

}  // namespace stage
