// The numbers and property signs that float over a fighter, and the refresh of its bars.
// A sign is known by its tag, the first int parameter of its commands; a command whose sign is missing just ends.
#include "battle/BattleControl.h"

#include "battle/BattleGeometry.h"
#include "battle/simulation/BattleLayout.h"
#include "battle/view/BattleInfoLayer.h"
#include "framework/RZEngine.h"
#include "stage/scene/Sprite.h"
#include "stage/text/Label.h"

using namespace stage;

namespace {

constexpr float kSignTravel = 60;
constexpr Vec2 kSignSpeed{0, 2};
constexpr float kGrowRate = 0.1f;
constexpr float kNumberSpacing = 40;

struct PropertyPictures {
    const char* rise;
    const char* fall;
};

// Indexed by `getProperty()`, so the rows must keep the order of the properties. If
// `kHeroPropertyCount` grows without a new row, this still compiles, but the last pictures are
// null, and a `std::string` must not be made from null.
constexpr std::array<PropertyPictures, kHeroPropertyCount> kPropertyPictures{{
    {"battleField/shengmingtisheng.png", "battleField/shengminxiajiang.png"},
    {"battleField/gongjitisheng.png", "battleField/gongjixiajiang.png"},
    {"battleField/baojitisheng.png", "battleField/baojixiajiang.png"},
    {"battleField/renxingtisheng.png", "battleField/renxingxiajiang.png"},
    {"battleField/minzhongtisheng.png", "battleField/minzhongxiajiang.png"},
    {"battleField/shanbitisheng.png", "battleField/shanbixiajiang.png"},
    {"battleField/shanghaitisheng.png", "battleField/shanghaixiajiang.png"},
    {"battleField/mianshangtisheng.png", "battleField/mianshangxiajiang.png"},
    {"battleField/zhiliaotisheng.png", "battleField/zhiliaoxiajiang.png"},
    {"battleField/beizhiliaotisheng.png", "battleField/beizhiliaoxiajiang.png"},
    {"battleField/wukangtisheng.png", "battleField/wukangxiajiang.png"},
    {"battleField/fakuangtisheng.png", "battleField/fakangxiajiang.png"},
    {"battleField/yuankangtisheng.png", "battleField/yuankangxiajiang.png"},
}};

// Places of the int parameters, in the order `buildAddHpValueScript` writes them. `kParamFighter`
// is where the address appended by `addAddress` begins, so it has to stay last. `kParamTag` holds
// for the other sign commands too.
enum AddHpValueParam { kParamTag, kParamIsHeal, kParamIsCrit, kParamIsMiss, kParamAtkType, kParamFighter };

Vec2 homeOf(const BattleHero& hero) {
    return hero.isEnemy() ? BattleLayout::getEnemyCoordinate(hero.getBelongLayout(), hero.getLayoutPos())
                          : BattleLayout::getCoordinate(hero.getBelongLayout(), hero.getLayoutPos());
}

// A miss is decided first, so even a missed heal shows the miss picture. The result may be null,
// and then the caller shows no sign.
Node* makeHpSign(const RZScript& node) {
    if (node.getIntParam(kParamIsMiss)) return engine::RZEngine::getSprite("UIPVERes/miss.png");

    const bool isMagic = node.getIntParam(kParamAtkType) == static_cast<int>(kAtkMagic);
    const char* digits = node.getIntParam(kParamIsHeal) ? "UIPVERes/lvshuzhi.png"
                         : isMagic                      ? "UIPVERes/zishuzi.png"
                                                        : "UIPVERes/hongshuzi.png";
    // The sheet's first cell is its plus or minus sign.
    Label* number = Label::createWithCharMap(digits, 34, 51, '/');
    // '/' stands right before '0' in ASCII, so it picks the first cell and the digits pick those
    // after it: "/125" shows the sign and then 125.
    if (number) number->setString("/" + node.getStringParam(0));
    return number;
}

}  // namespace

// The steps run in order: bars, the number appears, it climbs while it grows and shrinks, it goes.
// One tag ties the commands to their sign. The last command matters beyond the picture: it takes
// the number off the fighter's list, which the next number checks before it appears.
Script BattleControl::buildHpChangeScript(BattleHero* hero, const EffectValue* value) {
    const FighterAddress fighter = getHeroLayout(hero);
    const Vec2 start = homeOf(*hero);
    const int tag = m_infoLayer->getUniqueLabelTag();
    const bool isCrit = value->getIsCrit();

    Script root = sequence();
    if (value->getCalcMode() != EffectValue::kCalcAdd && !value->getIsMiss()) {
        // The hurt is added to the hero now, while the script is built; only the bar waits until
        // the script plays. Heals and misses add nothing.
        hero->addHurtSanRate(static_cast<uint32_t>(value->getValue()));
        root->addSubScript(buildUpdateSyncScript(hero));
    }
    root->addSubScript(buildUpdateHpScript(hero));
    root->addSubScript(buildAddHpValueScript(tag, start, *value, fighter));
    // Shrinking needs a negative rate, since `executeScaleHpValueScript` tells the direction by
    // its sign. A critical number swells to about 1.6 and settles near 1; others go to about 1.1
    // and 0.7.
    root->addSubScript(
        parallel(buildMoveHpValueScript(tag, start, start + Vec2(0, kSignTravel), kSignSpeed, fighter),
                 sequence(buildScaleHpValueScript(tag, isCrit ? 1.6f : 1.1f, kGrowRate), buildStayScript(0.5f),
                          buildScaleHpValueScript(tag, isCrit ? 1.0f : 0.7f, -0.03f))));
    root->addSubScript(buildRemoveHpValueScript(tag, fighter));
    return root;
}

Script BattleControl::buildPropertyChangeScript(BattleHero* hero, const EffectValue* value) {
    // Callers must be ready for null: a property without pictures gets no script.
    if (value->getProperty() >= kPropertyPictures.size()) return nullptr;

    constexpr float kLastOpacity = 30;
    // The fade fills the second half of the travel: (30 - 255) / (60 / 2 / 2) is -15 a tick for 15
    // ticks.
    constexpr float kFadeRate = (kLastOpacity - 255) / (kSignTravel / 2 / kSignSpeed.y);
    const PropertyPictures& pictures = kPropertyPictures[value->getProperty()];
    const bool rises = value->getCalcMode() == EffectValue::kCalcAdd;
    const Vec2 start = homeOf(*hero);
    const Vec2 end = start + Vec2(0, rises ? kSignTravel : -kSignTravel);
    const Vec2 middle = (start + end) / 2;
    const int tag = m_infoLayer->getUniqueLabelTag();

    return sequence(buildAddPropertyChangeScript(tag, start, rises ? pictures.rise : pictures.fall, 0.5f),
                    buildScaleHpValueScript(tag, 1.2f, kGrowRate),
                    buildMovePropertyChangeScript(tag, start, middle, kSignSpeed),
                    parallel(buildMovePropertyChangeScript(tag, middle, end, kSignSpeed),
                             buildAlphaChangeScript(tag, kLastOpacity, kFadeRate)),
                    buildRemovePropertyChangeScript(tag));
}

// The command keeps the fighter's address, not the hero, who is looked up again when it plays.
Script BattleControl::buildUpdateHpScript(BattleHero* hero) {
    return makeFighterCommand(kUpdateHp, 1, getHeroLayout(hero));
}

Script BattleControl::buildUpdateSyncScript(BattleHero* hero) {
    return makeFighterCommand(kUpdateSync, 1, getHeroLayout(hero));
}

Script BattleControl::buildUpdateHpScript(BattleTeam* team) {
    Script together = parallel();
    for (BattleHero* hero : team->getFightMembers()) together->addSubScript(buildUpdateHpScript(hero));
    return sequence(std::move(together));
}

Script BattleControl::buildUpdateSyncScript(BattleTeam* team) {
    Script together = parallel();
    for (BattleHero* hero : team->getFightMembers()) together->addSubScript(buildUpdateSyncScript(hero));
    return sequence(std::move(together));
}

// A fighter that is not found is skipped, but the step must still end, or the sequence would hang
// here.
void BattleControl::excuteUpdateHpScript(RZScript& node, float /*dt*/) {
    if (BattleHero* hero = getHeroByPos(readAddress(node))) hero->updateHp();
    node.nextStep();
}

void BattleControl::executeUpdateSyncScript(RZScript& node, float /*dt*/) {
    if (BattleHero* hero = getHeroByPos(readAddress(node))) hero->updateSync();
    node.nextStep();
}

// Takes out of `value` all that the sign will need, so the command does not refer to it when it
// plays.
Script BattleControl::buildAddHpValueScript(int tag, Vec2 point, const EffectValue& value,
                                            const FighterAddress& fighter) {
    const bool isHeal = value.getCalcMode() == EffectValue::kCalcAdd;
    Script node = makeCommand(kAddHpValue, 1,
                              {tag, isHeal, value.getIsCrit(), value.getIsMiss(), static_cast<int>(value.getAtkType())},
                              {point.x, point.y});
    addAddress(*node, fighter);
    node->addStringParam(std::to_string(value.getValue()));
    return node;
}

// Returning without `nextStep` tries again on the next tick. If the fighter's lowest number is at
// 300 and the new one belongs at 300 too, it waits until the old one has reached 340. Without a
// fighter there is no list to check, and the number shows at once.
void BattleControl::executeAddHpValueScript(RZScript& node, float /*dt*/) {
    const int tag = node.getIntParam(kParamTag);
    const Vec2 point = readPoint(node);
    BattleHero* hero = getHeroByPos(readAddress(node, kParamFighter));
    // It waits for the fighter's last number to rise out of the way.
    if (hero && hero->getHpLabelSize() > 0 && static_cast<float>(hero->getMinYPos()) - point.y < kNumberSpacing) return;

    if (Node* sign = makeHpSign(node)) {
        showSign(sign, tag, point);
        if (hero) hero->addHpLabel(tag, static_cast<int>(point.y));
    }
    node.nextStep();
}

// The floats must be laid out as in `buildMovePropertyChangeScript`, because the same code moves
// both kinds of sign. The address follows the tag, from int 1 on.
Script BattleControl::buildMoveHpValueScript(int tag, Vec2 from, Vec2 to, Vec2 speed, const FighterAddress& fighter) {
    Script node = makeCommand(kMoveHpValue, 1, {tag}, {from.x, from.y, to.x, to.y, speed.x, speed.y});
    addAddress(*node, fighter);
    return node;
}

void BattleControl::executeMoveHpValueScript(RZScript& node, float dt) {
    executeMovePropertyChangeScript(node, dt);
    const Node* sign = getSign(node);
    BattleHero* hero = getHeroByPos(readAddress(node, 1));
    // Keeps the fighter's list in step with the sign. Otherwise the list would hold the starting
    // height, and the next number would wait until this one is removed.
    if (sign && hero) hero->moveHpLabelPos(sign->getTag(), static_cast<int>(sign->getPositionY()));
}

Script BattleControl::buildRemoveHpValueScript(int tag, const FighterAddress& fighter) {
    Script node = makeCommand(kRemoveHpValue, 1, {tag});
    addAddress(*node, fighter);
    return node;
}

// Takes the number off the fighter's list as well as off the screen. An entry left behind would
// hold up later numbers.
void BattleControl::executeRemoveHpValueScript(RZScript& node, float dt) {
    if (BattleHero* hero = getHeroByPos(readAddress(node, 1))) hero->removeHpLabel(node.getIntParam(kParamTag));
    executeRemovePropertyChangeScript(node, dt);
}

Script BattleControl::buildScaleHpValueScript(int tag, float target, float rate) {
    return makeCommand(kScaleHpValue, 1, {tag}, {target, rate});
}

void BattleControl::executeScaleHpValueScript(RZScript& node, float dt) {
    Node* sign = getSign(node);
    if (!sign) return node.nextStep();

    const float target = node.getFloatParam(0);
    const float rate = node.getFloatParam(1);
    sign->setScale(sign->getScale() + rate * getStepScale(dt));
    // Ends only when the scale has passed the target in the direction of the rate, so it may
    // overshoot by a step. A rate of 0 would never end.
    if ((sign->getScale() - target) * rate > 0) node.nextStep();
}

Script BattleControl::buildAddPropertyChangeScript(int tag, Vec2 point, const std::string& image, float scale) {
    Script node = makeCommand(kAddPropertyChange, 1, {tag}, {point.x, point.y, scale});
    node->addStringParam(image);
    return node;
}

void BattleControl::executeAddPropertyChangeScript(RZScript& node, float /*dt*/) {
    if (Sprite* sign = engine::RZEngine::getSprite(node.getStringParam(0))) {
        sign->setScale(node.getFloatParam(2));
        showSign(sign, node.getIntParam(kParamTag), readPoint(node));
    }
    node.nextStep();
}

// `executeMovePropertyChangeScript` reads these floats by position: the start at 0, the end at 2,
// the speed at 4.
Script BattleControl::buildMovePropertyChangeScript(int tag, Vec2 from, Vec2 to, Vec2 speed) {
    return makeCommand(kMovePropertyChange, 1, {tag}, {from.x, from.y, to.x, to.y, speed.x, speed.y});
}

void BattleControl::executeMovePropertyChangeScript(RZScript& node, float dt) {
    Node* sign = getSign(node);
    if (!sign) return node.nextStep();

    const Vec2 to = readPoint(node, 2);
    // `getNextPos` has to land on `to` exactly, because the step ends on equality.
    sign->setPosition(getNextPos(readPoint(node), to, sign->getPosition(), readPoint(node, 4) * getStepScale(dt)));
    if (sign->getPosition() == to) node.nextStep();
}

Script BattleControl::buildRemovePropertyChangeScript(int tag) {
    return makeCommand(kRemovePropertyChange, 1, {tag});
}

void BattleControl::executeRemovePropertyChangeScript(RZScript& node, float /*dt*/) {
    m_infoLayer->removeHpLabel(node.getIntParam(kParamTag));
    node.nextStep();
}

Script BattleControl::buildAlphaChangeScript(int tag, float target, float rate) {
    return makeCommand(kAlphaChange, 1, {tag}, {target, rate});
}

void BattleControl::executeAlphaChangeScript(RZScript& node, float dt) {
    Node* sign = getSign(node);
    if (!sign) return node.nextStep();

    const float target = node.getFloatParam(0);
    const float rate = node.getFloatParam(1);
    // The sum is made in float and held at the target before the cast, so with a target from 0 to
    // 255 the byte cannot wrap. From 45, a step of -15 gives 30, which meets that target and ends
    // the fade. Truncation swallows a rising step below 1, so such a fade would not get on.
    const float opacity = std::trunc(static_cast<float>(sign->getOpacity()) + rate * getStepScale(dt));
    const bool arrived = rate > 0 ? opacity >= target : opacity <= target;
    sign->setOpacity(static_cast<uint8_t>(arrived ? target : opacity));
    if (arrived) node.nextStep();
}

// The tag has to be set here, as the later commands find the sign by it.
void BattleControl::showSign(Node* sign, int tag, Vec2 point) {
    sign->setTag(tag);
    sign->setPosition(point);
    m_infoLayer->addHpLabel(sign);
}

Node* BattleControl::getSign(const RZScript& node) const {
    return m_infoLayer->getHpLabel(node.getIntParam(kParamTag));
}
