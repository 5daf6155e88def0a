/*
 * Builds the exchange tab from sample goods and keeps track of what is selected. The goods are
 * loaded first because everything else reads them; the top panel's lower edge then places the
 * cells, and the marks come last because they hang on the cells. A tap changes one good and the
 * selected sum, then rechecks which of the others the remaining points still allow. m_goods and
 * m_cells are matched by index throughout.
 */
#include "ui/arena/ExchangeView.h"

#include <array>

#include "ui/arena/ArenaParts.h"

using namespace stage;
using arena::kMiddle;
using kit::Place;

namespace {

constexpr size_t kGoodsCount = 8;
constexpr size_t kColumns = 2;
constexpr float kRowGap = 19;
constexpr unsigned kRefreshCost = 20;
constexpr int kTagMark = 10;

// By state.
constexpr std::array<const char*, 4> kMarks = {nullptr, "UIPVP/duihuan_yixuanze.png", "UIPVP/duihuan_yigoumai.png",
                                               "UIPVP/duihuan_jifenbuzu.png"};

const Place kUpperLine(30, 85, kAnchorMiddleLeft);
const Place kLowerLine(30, 35, kAnchorMiddleLeft);

Button* addPanelButton(Node* panel, unsigned style, const std::string& word) {
    return kit::addGeneralButton(panel, style, word, Place::share(1, 0.5).moved(-150, 0));
}

// Gives the label of the number, not of the caption, so that a caller can rewrite the number
// alone.
Label* addTotal(Node* panel, const std::string& caption, uint32_t value, const Place& place, const Color3& color) {
    const Node* label = kit::addLabel(panel, caption, 28, place, color);
    return kit::addLabel(panel, std::to_string(value), 28, Place::rightOf(label), color);
}

}  // namespace

bool ExchangeView::init() {
    if (!Node::init()) return false;
    loadSamples();
    addCells(addTopPanel()->getBoundingBox().getMinY());
    createItem();
    addBottomPanel();
    createTag();
    return true;
}

void ExchangeView::loadSamples() {
    const arena::SampleItem item = arena::getSampleItem();
    m_refreshesLeft = 1;
    m_points = 5000;
    m_goods.assign(kGoodsCount, {.image = item.image, .name = item.name, .count = 5, .cost = 1500});
    // Set directly and not through setState, which needs a cell to put the mark on. createTag adds
    // the mark at the end of init.
    m_goods[1].state = State::kBought;
}

Node* ExchangeView::addTopPanel() {
    Node* panel = kit::addPicture(this, "UIPVP/duihuan_kuang1.png", {kMiddle, 750});
    const Node* caption = kit::addLabel(panel, "刷新消耗", 30, kUpperLine, color::kYellow);
    const Node* diamond = kit::addPicture(panel, "UIPVP/duihuan_zuanshi.png", Place::rightOf(caption, 5));
    const Node* cost =
        kit::addLabel(panel, std::to_string(kRefreshCost), 30, Place::rightOf(diamond, 5), color::kYellow);
    kit::addLabel(panel, format("（剩余：%u次）", m_refreshesLeft), 26, Place::rightOf(cost));
    kit::addLabel(panel, "每天12点、22点各自动刷新一次", 26, kLowerLine);

    Button* refresh = addPanelButton(panel, 4, "UIPVP/anniu_shuaxin.png");
    if (m_refreshesLeft == 0) {
        refresh->setEnabled(false);
        refresh->setColor(color::kGray);
    }
    return panel;
}

void ExchangeView::addCells(float top) {
    constexpr const char* kCellPicture = "UIPVP/duihuan_toumingkuang.png";
    for (size_t index = 0; index < m_goods.size(); ++index) {
        // Centres the two columns in the left and right halves of the design width, at a quarter
        // and three quarters of it.
        const float x = kMiddle / 2 + kMiddle * static_cast<float>(index % kColumns);
        // The first row hangs from the given edge, and every later cell goes below the one a row
        // earlier: cell 5 below cell 3. This relies on the cells being added in order.
        const Place place =
            index < kColumns ? Place(x, top, kAnchorMiddleTop) : Place::below(m_cells[index - kColumns], kRowGap);
        m_cells.push_back(
            kit::addButton(this, kCellPicture, kCellPicture, place, [this, index] { itemBoxTouchEvent(index); }));
    }
}

void ExchangeView::createItem() {
    for (size_t index = 0; index < m_goods.size(); ++index) {
        const Itemicon& good = m_goods[index];
        Node* cell = m_cells[index];
        // The three texts start 10 to the right of the picture's frame, whatever its width.
        const float left = arena::addFramedArt(cell, good.image)->getContentSize().width + 10;
        const auto line = [left](double height) { return Place::share(0, height, kAnchorMiddleLeft).moved(left, 0); };
        kit::addLabel(cell, good.name, 26, line(0.75));
        kit::addLabel(cell, format("*%u", good.count), 26, line(0.5), color::kYellow);
        kit::addLabel(cell, format("积分：%u", good.cost), 26, line(0.25));
    }
}

void ExchangeView::addBottomPanel() {
    Node* panel = kit::addPicture(this, "UIPVP/duihuan_kuang2.png", {kMiddle, 0, kAnchorMiddleBottom});
    // Kept because each tap rewrites it; the player's total below doesn't change with the
    // selection.
    m_spendLabel = addTotal(panel, "消耗积分：", m_selectedPoints, kUpperLine, color::kRed);
    addTotal(panel, "当前积分：", m_points, kLowerLine, color::kWhite);
    addPanelButton(panel, 1, "UIPVP/anniu_duihuan.png");
}

void ExchangeView::createTag() {
    for (size_t index = 0; index < m_goods.size(); ++index) setState(index, m_goods[index].state);
}

void ExchangeView::itemBoxTouchEvent(size_t index) {
    const Itemicon& good = m_goods[index];
    // A tap on a bought good, or on one that is too dear, matches neither branch and changes
    // nothing.
    if (good.state == State::kSelected) {
        m_selectedPoints -= good.cost;
        // The sum is changed before the state, and checkItemStatus must come after both, as it
        // reckons with the new sum.
        setState(index, State::kFree);
    } else if (good.state == State::kFree && canAfford(good)) {
        m_selectedPoints += good.cost;
        setState(index, State::kSelected);
    }
    m_spendLabel->setString(std::to_string(m_selectedPoints));
    checkItemStatus();
}

// With 5000 points and goods at 1500, a third selection brings the sum to 4500. The 500 left don't
// pay for another, so the remaining free goods become kTooDear. Giving one back leaves 2000 and
// they turn free again. Selected and bought goods are left as they are.
void ExchangeView::checkItemStatus() {
    for (size_t index = 0; index < m_goods.size(); ++index) {
        const Itemicon& good = m_goods[index];
        if (good.state == State::kFree || good.state == State::kTooDear) {
            setState(index, canAfford(good) ? State::kFree : State::kTooDear);
        }
    }
}

void ExchangeView::setState(size_t index, State state) {
    m_goods[index].state = state;
    // Taken off in any case, since kFree has no mark of its own and would otherwise keep the old
    // one.
    m_cells[index]->removeChildByTag(kTagMark);
    if (const char* mark = kMarks[static_cast<size_t>(state)]) {
        kit::addPicture(m_cells[index], mark, Place::inside(kAnchorTopLeft))->setTag(kTagMark);
    }
}
