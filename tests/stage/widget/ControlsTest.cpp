/*
 * Drives buttons, images, check boxes, sliders and menus with simulated touches, lays out rich
 * text, and compares the pictures shown, the rectangles and the events reported. The fixture
 * places a widget in the scene and supplies press, moveBy, release, tap and fling, which send
 * touches in world coordinates. Its pictures have known sizes, red 100 by 60 and blue 40 by 40,
 * and the expected rectangles follow from these.
 */
#include "stage/text/Label.h"
#include "stage/widget/CheckBox.h"
#include "stage/widget/ImageView.h"
#include "stage/widget/RichText.h"
#include "stage/widget/Slider.h"
#include "stage/widget/menu/Menu.h"
#include "stage/widget/menu/MenuItemLabel.h"
#include "stage/widget/menu/MenuItemSprite.h"
#include "tests/stage/widget/WidgetFixture.h"

using namespace stage;
using testing::ElementsAre;

namespace {

constexpr Vec2 kCentre{300, 300};

class Controls : public WidgetFixture {};

}  // namespace

TEST_F(Controls, AButtonShowsThePictureOfItsStateOrElseTheNormalOne) {
    Button* button = place(Button::create("red", "green", "blue"), kCentre);
    button->setTitleText("OK");
    // The title and the picture are no ordinary children, so both must still be there after this.
    button->removeAllChildren();
    EXPECT_EQ(button->getContentSize(), Size(100, 60));
    EXPECT_EQ(button->getTitleLabel()->getWorldBoundingBox().center(), kCentre);
    EXPECT_THAT(shownPictures(button), ElementsAre("red"));

    press(kCentre);
    EXPECT_THAT(shownPictures(button), ElementsAre("green"));
    release();
    button->setEnabled(false);
    EXPECT_THAT(shownPictures(button), ElementsAre("red"));
    button->setBright(false);
    EXPECT_THAT(shownPictures(button), ElementsAre("blue"));

    button->loadTextures("red", "");
    EXPECT_THAT(shownPictures(button), ElementsAre("red"));
    // Without a disabled picture the normal one is shown darkened, so its red falls below 255.
    EXPECT_LT(button->getParts().front()->getDisplayedColor().r, 255);
    button->setBright(true);
    button->setHighlighted(true);
    button->setColor(color::kGray);
    EXPECT_THAT(shownPictures(button), ElementsAre("red"));
    // Exactly gray, so the darkening went when the button became bright again.
    EXPECT_EQ(button->getParts().front()->getDisplayedColor(), color::kGray);
}

TEST_F(Controls, AButtonWithoutPicturesTakesTouchesInTheSizeItIsGiven) {
    Button* button = place(Button::create(), kCentre);
    button->setScale9Enabled(true);
    button->setContentSize({300, 20});
    const Phases& phases = record(button);
    // The area is 300 by 20 around the centre: 15 up is outside its half height of 10, while 140
    // across is inside its half width of 150. One tap is recorded.
    tap(kCentre + Vec2(0, 15));
    tap(kCentre + Vec2(140, 0));
    EXPECT_EQ(phases, kTapped);

    button->loadTextureNormal("red");
    EXPECT_EQ(button->getParts().front()->getWorldBoundingBox(), Rect(150, 290, 300, 20));
}

TEST_F(Controls, AnImageViewTakesTheSizeOfEachPicture) {
    ImageView* view = place(ImageView::create("red"), kCentre);
    EXPECT_EQ(view->getBoundingBox(), Rect(250, 270, 100, 60));
    view->loadTexture("blue");
    EXPECT_EQ(view->getParts().front()->getWorldBoundingBox(), Rect(280, 280, 40, 40));
}

TEST_F(Controls, ACheckBoxReportsTapsButNotWhatCodeSets) {
    using Event = CheckBox::EventType;
    CheckBox* box = place(CheckBox::create("red", "blue"), kCentre);
    std::vector<Event> events;
    box->addEventListener([&](CheckBox*, Event event) { events.push_back(event); });

    box->setSelected(true);
    EXPECT_THAT(shownPictures(box), ElementsAre("red", "blue"));
    tap(kCentre);
    EXPECT_THAT(shownPictures(box), ElementsAre("red"));
    // The finger lifts 200 away, outside the box, so the state stays and no event comes.
    fling(kCentre, {200, 0});
    tap(kCentre);
    EXPECT_THAT(events, ElementsAre(Event::Unselected, Event::Selected));
}

TEST_F(Controls, ASliderFollowsTheFingerToBothEnds) {
    addPicture("bar", {200, 6}, color::kWhite);
    Slider* slider = place(Slider::create(), kCentre);
    slider->loadBarTexture("bar");
    slider->loadProgressBarTexture("bar");
    slider->loadSlidBallTextures("blue");
    std::vector<int> reported;
    slider->addEventListener([&](Slider* sender, Slider::EventType) { reported.push_back(sender->getPercent()); });

    slider->setPercent(150);
    EXPECT_EQ(slider->getPercent(), 100);
    // The bar runs from x 200 to 400, so 250 means 25 percent and a progress bar 50 wide.
    press({250, 315});
    EXPECT_EQ(slider->getParts()[1]->getWorldBoundingBox(), Rect(200, 297, 50, 6));
    // The finger goes to x 650 and then to 50, beyond both ends, so 100 and 0 are reported once
    // each.
    moveBy({400, 100}, 2);
    moveBy({-600, 0}, 1);
    release();
    EXPECT_THAT(reported, ElementsAre(25, 100, 0));
}

TEST_F(Controls, RichTextLaysItsRunsSideBySideAtOnce) {
    const RichText* text = RichText::create({{"第", "", 24}, {"12", "", 30, color::kGreen}});
    const Rect first = text->getParts()[0]->getBoundingBox();
    const Rect second = text->getParts()[1]->getBoundingBox();
    EXPECT_GT(first.size.width, 0);
    EXPECT_FLOAT_EQ(second.getMinX(), first.getMaxX());
    EXPECT_FLOAT_EQ(text->getContentSize().width, second.getMaxX());
    EXPECT_FLOAT_EQ(text->getContentSize().height, second.size.height);
    EXPECT_EQ(text->getString(), "第12");
}

TEST_F(Controls, AMenuStacksItsItemsAroundItsPosition) {
    std::vector<MenuItem*> senders;
    const auto callback = [&](MenuItem* sender) { senders.push_back(sender); };
    MenuItem* top = MenuItemLabel::create(Label::createWithSystemFont("hall", "Arial", 30, {100, 60}), callback);
    MenuItem* bottom = MenuItemSprite::create(ImageView::create("red"), nullptr, callback);
    place(Menu::create({top, bottom}), kCentre)->alignItemsVertically();

    // The items lie one above the other with a gap at the centre: -10 hits the lower one, 0 the
    // gap, 10 the upper one, and 70 is above both.
    for (const float y : {-10.0f, 0.0f, 10.0f, 70.0f}) tap(kCentre + Vec2(0, y));
    EXPECT_THAT(senders, ElementsAre(bottom, top));
}
