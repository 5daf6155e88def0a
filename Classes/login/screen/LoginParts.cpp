/*
 * Builds the pictures, frames, titles and lists that the login screens share, working out
 * positions from the size of each picture.
 */
#include "login/screen/LoginParts.h"

#include "framework/widget/RZSpriteBTN.h"
#include "stage/action/Callback.h"
#include "stage/action/Composites.h"
#include "stage/action/Tweens.h"
#include "stage/widget/ListView.h"

using namespace stage;
using namespace kit;

namespace login {

namespace {

constexpr float kTitleMargin = 20;

}  // namespace

// The centre is worked out from the wanted upper edge. A negative drop lifts that edge off the
// screen: at -170, a picture 400 high is centred 30 below the top of the screen and reaches 170
// above it.
Sprite* hangPicture(Node* parent, const std::string& name, float drop, int zOrder) {
    Sprite* sprite = makePicture(name);
    return add(parent, sprite, Place(kDesignWidth / 2, kDesignHeight - heightOf(sprite) / 2 - drop).z(zOrder));
}

Sprite* addFrame(Node* parent, const std::string& name) {
    Sprite* frame = makePicture(name);
    parent->setContentSize(frame->getContentSize());
    return add(parent, frame, middleOf(frame));
}

void addTitle(Node* frame, const std::string& name, float shiftX) {
    addPicture(frame, name, Place::inside(kAnchorMiddleTop).moved(shiftX, -kTitleMargin));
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

// The delay is an action of the node, so stopping the node's actions drops the task too.
void runAfter(Node* node, float seconds, std::function<void()> task) {
    node->runAction(Sequence::create(Delay::create(seconds), Callback::create(std::move(task))));
}

}  // namespace login
