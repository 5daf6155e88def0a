/*
 * Fills a list with sample battle reports. Each report becomes one row with a framed picture,
 * three lines of text, its stars and a button; the wording and the colour of the verdict follow
 * from the report's kind.
 */
#include "ui/arena/GrandView.h"

#include <algorithm>
#include <vector>

#include "framework/GameFont.h"
#include "stage/widget/RichText.h"
#include "ui/arena/ArenaParts.h"
#include "ui/common/list/ListParts.h"

using namespace stage;
using kit::Place;

namespace {

constexpr uint32_t kMinutesPerHour = 60;
constexpr uint32_t kMinutesPerDay = 1440;
constexpr uint32_t kMaxStars = 3;
constexpr uint32_t kSampleCount = 10;
constexpr float kLineFontSize = 20;
constexpr Color3 kDefeatColor{28, 187, 234};

// makeSamples casts the numbers 0 to 3 to these, so their order decides what the samples show.
enum Kind : uint32_t { kDefendedAndWon, kDefendedAndLost, kAttackedAndWon, kAttackedAndLost };

struct Report {
    std::string image;
    std::string name;
    Kind kind;
    uint32_t stars;
    float prestige;
    uint32_t minutesAgo;
};

std::vector<Report> makeSamples() {
    const std::string image = arena::getSampleItem().image;
    std::vector<Report> reports;
    for (uint32_t index = 0; index < kSampleCount; ++index) {
        // The first four samples go through the kinds, with 0 to 3 stars. From index 4 on the step
        // stays at 3, so the rest are all lost attacks with three stars.
        const uint32_t step = std::min(index, kMaxStars);
        reports.push_back({image, "暴打小学生", static_cast<Kind>(step), step, 9.57f, 500});
    }
    return reports;
}

RichElement run(const std::string& text, const Color3& color = color::kWhite) {
    return {text, kGameFont, kLineFontSize, color};
}

void addTexts(Node* body, const Report& report, float left) {
    const bool won = report.kind == kDefendedAndWon || report.kind == kAttackedAndWon;
    const bool attacked = report.kind == kAttackedAndWon || report.kind == kAttackedAndLost;
    const float height = body->getContentSize().height;
    kit::addLabel(body, report.name, 26, {left, height * 3 / 4, kAnchorMiddleLeft});

    RichText* challenge =
        RichText::create({run(attacked ? "您对" + report.name + "发起了挑战，" : report.name + "对您发起了挑战，"),
                          won ? run("您胜利了!", color::kRed) : run("您失败了!", kDefeatColor)});
    kit::add(body, challenge, {left, height * 3 / 8 + 10, kAnchorMiddleLeft});

    RichText* prestige =
        RichText::create({run(won ? "您获得了" : "您损失了"), run(format("%g", report.prestige), color::kYellow),
                          run("点声望" + GrandView::getTimeSpring(report.minutesAgo))});
    kit::add(body, prestige, {left, height / 8 + 10, kAnchorMiddleLeft});
}

Widget* makeRow(const Report& report) {
    Widget* row = Widget::create();
    row->setTouchEnabled(true);
    Node* body = kit::addPicture(row, "UIGeneral/tongyonglang_N.png", {0, 0, kAnchorBottomLeft});
    const Size size = body->getContentSize();
    // The row has no size of its own, and the list needs one to lay the rows out, so it takes that
    // of its picture.
    row->setContentSize(size);

    addTexts(body, report, arena::addFramedArt(body, report.image)->getContentSize().width + 15);
    for (uint32_t star = 0; star < kMaxStars; ++star) {
        // Two stars light the first two pictures and leave the third dark.
        kit::addPicture(body, star < report.stars ? "UIPVP/xingxing_S.png" : "UIPVP/xingxing_N.png",
                        {size.width - 150 + 50 * static_cast<float>(star), size.height * 3 / 4});
    }
    kit::addGeneralButton(body, 5, "UIPVP/anniu_huifang.png", {size.width - 100, 40});
    return row;
}

}  // namespace

bool GrandView::init() {
    if (!Node::init()) return false;
    ListView* list = kit::addList(this, {0, 0, kit::kDesignWidth, 810});
    // Each row goes in at the front, so the last report ends up on top.
    for (const Report& report : makeSamples()) list->insertCustomItem(makeRow(report), 0);
    return true;
}

// Uses the largest unit that fits and rounds down: 59 stays in minutes, 500 gives 8 hours and 1440
// gives 1 day.
std::string GrandView::getTimeSpring(uint32_t minutes) {
    if (minutes < kMinutesPerHour) return format("(%u分钟前)", minutes);
    if (minutes < kMinutesPerDay) return format("(%u小时前)", minutes / kMinutesPerHour);
    return format("(%u天前)", minutes / kMinutesPerDay);
}
