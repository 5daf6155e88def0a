#include "login/screen/LoginParts.h"

#include "framework/GameFont.h"
#include "framework/RZEngine.h"
#include "framework/scene/RZDrawLayer.h"
#include "framework/widget/ErrorRemind.h"
#include "framework/widget/RZSpriteBTN.h"
#include "stage/action/Callback.h"
#include "stage/action/Composites.h"
#include "stage/action/Tweens.h"
#include "stage/widget/ListView.h"

using namespace stage;

namespace login {

namespace {

constexpr float kTitleMargin = 20;
constexpr int kHintZOrder = 1000;

}  // namespace

Sprite* picture(const std::string& name) {
    Sprite* sprite = engine::RZEngine::getSprite(name);
    return sprite ? sprite : Sprite::create();
}

Label* text(const std::string& content, float fontSize) {
    return Label::createWithTTF(content, kGameFont, fontSize);
}

CutImage* addTiles(Node* parent, CutImage::TileSet tiles, int zOrder) {
    return put(parent, CutImage::create(tiles), kCentre, zOrder);
}

Sprite* hangPicture(Node* parent, const std::string& name, float drop, int zOrder) {
    Sprite* sprite = picture(name);
    return put(parent, sprite, {kWidth / 2, kHeight - heightOf(sprite) / 2 - drop}, zOrder);
}

Sprite* addFrame(Node* parent, const std::string& name) {
    Sprite* frame = picture(name);
    parent->setContentSize(frame->getContentSize());
    return put(parent, frame, middleOf(frame));
}

void addTitle(Node* frame, const std::string& name, float shiftX) {
    Sprite* title = picture(name);
    put(frame, title, {widthOf(frame) / 2 + shiftX, heightOf(frame) - heightOf(title) / 2 - kTitleMargin});
}

ListView* createList(const Size& size, float spacing) {
    ListView* list = ListView::create();
    list->setContentSize(size);
    list->setItemsMargin(spacing);
    list->setBounceEnabled(true);
    list->setGravity(ListView::Gravity::CenterHorizontal);
    return list;
}

RZSpriteBTN* createStartButton() {
    return RZSpriteBTN::create("UICommonFile/kaishiyouxikuang.png", "UICommonFile/kaishiyouxi_N.png",
                               "UICommonFile/kaishiyouxi_S.png");
}

void showHint(RZDrawLayer* screen, const std::string& message) {
    ErrorRemind* hint = ErrorRemind::create();
    if (!hint) return;
    hint->setErrorLabel(message);
    screen->getContentNode()->addChild(hint, kHintZOrder);
}

void runAfter(Node* node, float seconds, std::function<void()> task) {
    node->runAction(Sequence::create(Delay::create(seconds), Callback::create(std::move(task))));
}

}  // namespace login
