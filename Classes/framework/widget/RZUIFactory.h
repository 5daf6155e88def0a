// Makes the ready-styled widgets that the screens share.
#pragma once

#include "stage/base/Color.h"
#include "stage/base/RefPtr.h"

#include <functional>
#include <string>

namespace stage {
class Button;
class EditBox;
class MenuItem;
class MenuItemSprite;
}  // namespace stage

class RZUIFactory {
public:
    using MenuCallback = std::function<void(stage::MenuItem* sender)>;

    RZUIFactory() = delete;

    // The general button in style 1 to 9; null for any other. It shows the caption, or, without one, the picture of
    // a word.
    static stage::Button* createGnlBTN(unsigned style, const std::string& caption, const std::string& labelImage = {});

    // As large as the picture, for 16 characters; null when the picture is missing.
    static stage::EditBox* createEditBoxInCommon(const std::string& backgroundImage);
    static stage::EditBox* createEditBoxInPassWord(const std::string& backgroundImage);

    // Without a selected picture the disabled one is not used either.
    static stage::RefPtr<stage::Button> createLabelBTN(const std::string& normalImage, const std::string& selectedImage,
                                                       const std::string& disabledImage, const std::string& title,
                                                       float fontSize, const stage::Color3& titleColor);

    static stage::MenuItemSprite* createMenuItemSprite(const std::string& normalImage, const std::string& selectedImage,
                                                       MenuCallback callback);
    static stage::MenuItemSprite* createMenuItemSprite(const std::string& normalImage, const std::string& selectedImage,
                                                       const std::string& disabledImage, MenuCallback callback);
};
