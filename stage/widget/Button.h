// A push button with a normal, a pressed and a disabled picture and a title, any of which may be absent. It takes
// the size of its normal picture. Tint and opacity reach the pictures and the title, which are not children.
#pragma once

#include <string>

#include "stage/widget/Widget.h"

namespace stage {

class Label;
class WidgetPicture;

class Button : public Widget {
public:
    // Never null.
    static Button* create(const std::string& normal = {}, const std::string& pressed = {},
                          const std::string& disabled = {});
    Button();

    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled = {});
    void loadTextureNormal(const std::string& file);
    void loadTextureDisabled(const std::string& file);

    // Stretches the pictures over the content size in nine slices; a size that was set survives a new picture.
    void setScale9Enabled(bool enabled);
    // Makes the pictures and the title grow a little under the finger.
    void setPressedActionEnabled(bool enabled) { m_zoomsWhenPressed = enabled; }
    void setFlippedX(bool flipped);

    void setTitleText(const std::string& text);
    void setTitleFontName(const std::string& fontFile);
    void setTitleFontSize(float fontSize);
    void setTitleColor(const Color3& color);
    // Made on first use.
    Label* getTitleLabel();

    void setContentSize(const Size& size) override;

protected:
    void updateLook() override;

private:
    WidgetPicture* pictureForState() const;
    void arrangeParts();
    void setZoomed(bool zoomed);

    WidgetPicture* m_normal;
    WidgetPicture* m_pressed;
    WidgetPicture* m_disabled;
    Label* m_title = nullptr;
    bool m_zoomed = false;
    bool m_stretches = false;
    bool m_zoomsWhenPressed = false;
};

}  // namespace stage
