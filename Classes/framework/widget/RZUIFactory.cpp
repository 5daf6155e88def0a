#include "framework/widget/RZUIFactory.h"

#include "framework/GameFont.h"
#include "framework/RZEngine.h"
#include "stage/base/Log.h"
#include "stage/scene/NineSlice.h"
#include "stage/widget/Button.h"
#include "stage/widget/EditBox.h"
#include "stage/widget/menu/MenuItemSprite.h"

using namespace stage;
using engine::RZEngine;

namespace {

constexpr unsigned kLastStyle = 9;
constexpr unsigned kLastStyleWithDisabledImage = 5;
constexpr float kCaptionFontSize = 28;
constexpr Color3 kCaptionColor{206, 251, 255};

constexpr float kEditBoxFontSize = 20;
constexpr int kEditBoxMaxLength = 16;

std::string styleImage(unsigned style, char state) {
    return stage::format("UIGeneral/tongyonganniu%u_%c.png", style, state);
}

void setTitle(Button& button, const std::string& text, float fontSize, const Color3& color) {
    button.setTitleFontName(kGameFont);
    button.setTitleFontSize(fontSize);
    button.setTitleColor(color);
    button.setTitleText(text);
}

EditBox* createEditBox(const std::string& backgroundImage, bool forPassword) {
    const Sprite* picture = RZEngine::getSprite(backgroundImage);
    if (!picture) return nullptr;

    NineSlice* background = NineSlice::createWithSpriteFrame(picture->getSpriteFrame());
    EditBox* box = EditBox::create(background->getContentSize(), background);
    box->setInputMode(forPassword ? EditBox::InputMode::SingleLine : EditBox::InputMode::Any);
    box->setPasswordEnabled(forPassword);
    box->setFont(kGameFont, kEditBoxFontSize);
    box->setTextColor(color::kWhite);
    box->setPlaceHolder(forPassword ? "PassWord" : "Common");
    box->setPlaceHolderColor(color::kWhite);
    box->setMaxLength(kEditBoxMaxLength);
    return box;
}

}  // namespace

Button* RZUIFactory::createGnlBTN(unsigned style, const std::string& caption, const std::string& labelImage) {
    if (style < 1 || style > kLastStyle) return nullptr;
    const std::string disabledImage = style <= kLastStyleWithDisabledImage ? styleImage(style, 'D') : "";
    Button* button = Button::create(styleImage(style, 'N'), styleImage(style, 'S'), disabledImage);

    if (!caption.empty()) {
        setTitle(*button, caption, kCaptionFontSize, kCaptionColor);
    } else if (Sprite* word = labelImage.empty() ? nullptr : RZEngine::getSprite(labelImage)) {
        word->setPosition(button->getContentSize().center());
        button->addChild(word);
    }
    return button;
}

EditBox* RZUIFactory::createEditBoxInCommon(const std::string& backgroundImage) {
    return createEditBox(backgroundImage, false);
}

EditBox* RZUIFactory::createEditBoxInPassWord(const std::string& backgroundImage) {
    return createEditBox(backgroundImage, true);
}

RefPtr<Button> RZUIFactory::createLabelBTN(const std::string& normalImage, const std::string& selectedImage,
                                           const std::string& disabledImage, const std::string& title, float fontSize,
                                           const Color3& titleColor) {
    Button* button = Button::create(normalImage, selectedImage, selectedImage.empty() ? "" : disabledImage);
    setTitle(*button, title, fontSize, titleColor);
    return button;
}

MenuItemSprite* RZUIFactory::createMenuItemSprite(const std::string& normalImage, const std::string& selectedImage,
                                                  MenuCallback callback) {
    return MenuItemSprite::create(RZEngine::getSprite(normalImage), RZEngine::getSprite(selectedImage),
                                  std::move(callback));
}

MenuItemSprite* RZUIFactory::createMenuItemSprite(const std::string& normalImage, const std::string& selectedImage,
                                                  const std::string& disabledImage, MenuCallback callback) {
    return MenuItemSprite::create(RZEngine::getSprite(normalImage), RZEngine::getSprite(selectedImage),
                                  RZEngine::getSprite(disabledImage), std::move(callback));
}
