// The nickname, and the button that commits it together with the hero.
#include <algorithm>

#include "framework/widget/RZSpriteBTN.h"
#include "framework/widget/RZUIFactory.h"
#include "login/LoginControl.h"
#include "login/screen/HeroSelect.h"
#include "login/screen/LoginParts.h"
#include "model/Model.h"
#include "model/player/GMPlayer.h"
#include "stage/base/Utf8.h"
#include "stage/widget/Button.h"

using namespace stage;
using namespace kit;
using namespace login;

namespace {

// These distances are in design units: the row's left edge, the space between the start button and
// the row, and how far the dice reach over the name box.
constexpr float kLeftMargin = 115;
constexpr float kRowGap = 40;
constexpr float kDiceOverlap = 25;

struct CharacterRange {
    char32_t first;
    char32_t last;
};

// Both ends of a range count as legal, so the underscore is a range with equal ends. What lies in
// no range is refused, spaces and hyphens included.
constexpr CharacterRange kLegalRanges[] = {
    {U'0', U'9'},     {U'A', U'Z'}, {U'_', U'_'}, {U'a', U'z'}, {0x2E80, 0x2FDF},  // CJK radicals
    {0x2FF0, 0x30FF},                                                              // CJK symbols and punctuation, kana
    {0x3100, 0x31BF},                                                              // bopomofo, Hangul jamo, kanbun
    {0x31C0, 0x4DFF},  // CJK strokes to extension A, hexagrams
    {0x4E00, 0x9FBF},  // CJK ideographs
    {0xAC00, 0xD7AF},  // Hangul syllables
    {0xF900, 0xFAFF},  // CJK compatibility ideographs
    {0xFE30, 0xFE4F},  // CJK compatibility forms
};

// Stands the node on the row with its left edge at x, and returns its right edge.
float standOnRow(Node* panel, Node* node, float x, float rowBottom) {
    add(panel, node, Vec2(x, rowBottom) + middleOf(node));
    return x + widthOf(node);
}

}  // namespace

// Builds upwards from the start button, because the row of caption, name box and dice stands on
// that button's height. If the button or the box can't be made, the rest is left out, and
// m_nameBox may stay null.
void HeroSelect::addNamePanel() {
    Node* panel = addGroup(getContentNode(), {0, 80});
    RZSpriteBTN* start = createStartButton();
    m_nameBox = RZUIFactory::createEditBoxInCommon("UILogin/dengrujiemian2_zhongjiankuang.png");
    if (!start || !m_nameBox) return;

    add(panel, start, {kDesignWidth / 2, heightOf(start) / 2})->onTap([this] { beganTouchEvent(); });
    m_nameBox->setDelegate(this);
    m_nameBox->setPlaceHolder("");
    Button* dice = Button::create("UICommonFile/shaizi_N.png", "UICommonFile/shaizi_S.png");
    dice->onTap([this] { randomNameTouchEvent(); });

    const float rowBottom = heightOf(start) + kRowGap;
    // Each returned right edge is the next left edge. A caption 100 wide ends at 215; a box 300
    // wide then ends at 515, and the dice start at 490.
    float x = standOnRow(panel, makePicture("UILogin/dengrujiemian2_yonghuming.png"), kLeftMargin, rowBottom);
    x = standOnRow(panel, m_nameBox, x, rowBottom);
    standOnRow(panel, dice, x - kDiceOverlap, rowBottom);
    panel->setContentSize({kDesignWidth, rowBottom + heightOf(dice)});

    takeSampleNames();
    if (offerNextSample()) return;
    offerName("请输入昵称");
    LoginControl::getSampleName();
}

// The text is read back from the box, so m_nickname holds what the box holds, even if the box
// alters what it is given.
void HeroSelect::offerName(const std::string& name) {
    m_nameBox->setText(name);
    m_nickname = m_nameBox->getText();
}

void HeroSelect::takeSampleNames() {
    m_sampleNames = Model::getModel()->getPlayer()->getSampleName();
    // An index kept from an older list could skip names of the new one or lie past its end.
    m_nextSample = 0;
}

// Three names give true three times, then false until takeSampleNames starts again.
bool HeroSelect::offerNextSample() {
    if (!m_nameBox || m_nextSample >= m_sampleNames.size()) return false;
    offerName(m_sampleNames[m_nextSample++]);
    return true;
}

// When the list is used up, the tap leaves the box alone and asks LoginControl for names.
void HeroSelect::randomNameTouchEvent() {
    if (!offerNextSample()) LoginControl::getSampleName();
}

void HeroSelect::beganTouchEvent() {
    // This test must come first: all_of holds for an empty sequence, so an empty nickname would
    // pass the character test.
    if (m_nickname.empty()) {
        showHint(getContentNode(), "请输入用户名");
    } else if (!std::ranges::all_of(UTF8StrToUnicode(m_nickname), isAsciiLegal)) {
        showHint(getContentNode(), "提交内容不能包含特殊字符");
    } else {
        LoginControl::commitPlayerInfo(getHeroIndex(), m_nickname);
    }
}

std::u32string HeroSelect::UTF8StrToUnicode(std::string_view text) {
    return utf8::decode(text);
}

bool HeroSelect::isAsciiLegal(char32_t character) {
    return std::ranges::any_of(
        kLegalRanges, [&](const CharacterRange& range) { return character >= range.first && character <= range.last; });
}
