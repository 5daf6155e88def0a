/*
 * Plays the login screens through taps, drags and simulated time, and checks the layers, records
 * and messages that follow. The LoginScene constructor starts the scene but drops the work posted
 * by it, so a platform answer comes only when a test gives one. Server replies are mostly passed
 * straight to updateForCommand(), while the link to a zone is a real connection to the loopback
 * peer that a test can reset. Screens need time to open, so the director has to be advanced before
 * a tap can find its button. Two tests at the top check the account and nickname rules without any
 * scene.
 */
#include "login/LoginControl.h"
#include "login/platform/GameSdk.h"
#include "login/platform/KQSdkCallback.h"
#include "login/record/OriginalHero.h"
#include "login/record/SwVersionInfo.h"
#include "login/screen/HeroSelect.h"
#include "model/Model.h"
#include "model/player/GMPlayer.h"
#include "stage/app/MainThread.h"
#include "stage/base/RefPtr.h"
#include "stage/scene/Scene.h"
#include "tests/login/LoginFixture.h"
#include "ui/common/ControlNotify.h"

using stage::TouchPhase;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

// Adds a running scene to the fixture, along with the steps that several tests share. Its helpers
// that assert leave only themselves on failure, which is why callers wrap them.
class LoginScene : public LoginFixture {
protected:
    // The scene runs, and the platform has not answered.
    LoginScene() {
        MainControl::start();
        // Has to come before the first step, or the posted work could run in it and move the
        // screens on.
        stage::MainThread::discardPosted();
        director().step();
    }

    static LoginControl& control() { return *LoginControl::getControl(); }

    // Connected to the one zone; call under ASSERT_NO_FATAL_FAILURE.
    void connectToZone() {
        addPart("一区");
        // Index 0 is the zone just added only if the test added none before. The peer has to
        // accept as well, or there is no link for it to reset later.
        ASSERT_EQ(LoginControl::connectPartServer(0), 0);
        ASSERT_TRUE(m_peer.accept());
    }
    // The zone is picked on the title screen, then its link breaks and the retry box opens.
    void breakLinkOnTitle();
    static const AccountService::Record& platform() { return AccountService::getInstance().getRecord(); }

    static void openServerList() {
        control().switchToSelectServerLayer();
        // The confirm button must be showing by the time of the tap, or tap() fails.
        director().advance(2);
        tap("anniuwenzi_queding.png");
    }

    // Drags the carousel in steps of 20 points, and gives the hero that it settles on.
    static int turnCarousel(int distance) {
        stage::TouchDispatcher& touches = *director().getTouchDispatcher();
        stage::Vec2 finger(360, 800);
        touches.dispatch(TouchPhase::Began, finger);
        // A drag of -50 becomes -20, -20 and -10. With 0 there is no move at all, just the finger
        // going down and up.
        for (int left = distance; left != 0;) {
            const int step = std::clamp(left, -20, 20);
            left -= step;
            finger.x += static_cast<float>(step);
            touches.dispatch(TouchPhase::Moved, finger);
        }
        touches.dispatch(TouchPhase::Ended, finger);
        // The carousel goes on turning after the finger is lifted, so the index is read once it
        // has had time to settle.
        director().advance(0.5f);
        // Casting to a reference throws if another layer is on top, so a wrong screen cannot be
        // read as a hero.
        return dynamic_cast<HeroSelect&>(*control().lastLayer()).getHeroIndex();
    }
};

// The account is judged before the password, and length before characters. "a-" is both too short
// and badly spelled and gives 2; "a b" with the bad password "!" gives 3. Length counts bytes: "英"
// takes three in UTF-8, so it passes the length check and fails on its character.
TEST(AccountRules, AllowThreeToTwentyLettersDigitsAndUnderscores) {
    const struct {
        std::string account, password;
        int result;
    } cases[] = {
        {"xyz", "Az_09", 0}, {std::string(20, 'Z'), "abc", 0},
        {"a-", "!", 2},      {std::string(21, 'a'), "abc", 2},
        {"a b", "!", 3},     {"英", "abc", 3},
        {"abc", "ab", 4},    {"abc", "a-c", 5},
    };
    for (const auto& [account, password, result] : cases) {
        EXPECT_EQ(LoginControl::checkAccountPassword(account, password), result) << account << ' ' << password;
    }
}

TEST(NicknameRules, JudgeWholeCharacters) {
    const auto isLegal = [](std::string_view name) {
        // One illegal character is enough to refuse the name. An empty name has none and would
        // pass this check.
        return std::ranges::all_of(HeroSelect::UTF8StrToUnicode(name), HeroSelect::isAsciiLegal);
    };
    for (const char* name : {"请输入昵称", "Az_09", "あ한"}) EXPECT_TRUE(isLegal(name)) << name;
    // U+1F923 cut to 16 bits would be U+F923, an ideograph, so it has to be judged whole. The last
    // two names are broken UTF-8: a three-byte character that lacks its last byte, and an overlong
    // form of "A".
    for (const char* name : {"a b", "a-b", "Ａ", "\U0001F923", "英\xE9\x9B", "\xC1\x81"}) {
        EXPECT_FALSE(isLegal(name)) << name;
    }
}

TEST_F(LoginScene, LogsInWithThePlatformsSessionIdAfterTheLogo) {
    LaunchSettings::current().account = "my-session";
    GameSdk::init();
    // The logo is still up after 2.9 seconds and nothing has been sent. The next 0.3 seconds take
    // it away and send the login.
    director().advance(2.9f);
    EXPECT_NE(find("kaichanglogo.png"), nullptr);
    EXPECT_THAT(finishHttp(), ElementsAre());

    director().advance(0.3f);
    EXPECT_EQ(find("kaichanglogo.png"), nullptr);
    EXPECT_THAT(finishHttp(), ElementsAre(HasSubstr(R"("uType":2,"acc":"my-session")")));
    EXPECT_THAT(m_log.text(), Not(HasSubstr("my-session")));
}

TEST_F(LoginScene, GivesEachDeviceAnAccountOfItsOwn) {
    const auto accountOf = [](const char* deviceId) {
        device().setMacAddress(deviceId);
        GameSdk::login();
        return GameSdk::getSdkAccountId();
    };
    // The id is spelled out because it must stay the same from run to run: another way of deriving
    // it would give the same device a different account.
    EXPECT_EQ(accountOf("a"), "guest_e40c292c");
    EXPECT_NE(accountOf("b"), accountOf("a"));
}

TEST_F(LoginScene, StopsAtThePlatformsRefusals) {
    // Ten failed starts bring the platform's count of init requests to ten, and no layer opens
    // meanwhile.
    for (int answer = 0; answer < 10; ++answer) KQSdkCallback::init_callback(1, nullptr);
    EXPECT_EQ(platform().initRequests, 10);
    EXPECT_EQ(control().getLayerCount(), 0);

    // A closed login neither shows the float button nor sends anything to the login server.
    KQSdkCallback::login_callback(AccountService::kLoginClosed, "closed");
    EXPECT_FALSE(platform().floatButton);
    EXPECT_THAT(finishHttp(), ElementsAre());

    // Only the code -702 ends the application; after -703 it runs on.
    KQSdkCallback::exit_callback(-703, "");
    EXPECT_FALSE(director().hasEnded());
    KQSdkCallback::exit_callback(-702, "");
    EXPECT_TRUE(director().hasEnded());
}

TEST_F(LoginScene, ReportsTheRoleToThePlatform) {
    // The zone in the report comes from the selected part, so it has to be set first; its id 7 is
    // the one that addPart() gives. The quote in the role's name must arrive escaped.
    PartInfo::setSelectPart(addPart("一区"));
    Model::getModel()->getPlayer()->setName("a\"b");
    Model::getModel()->getPlayer()->setUserId(100001);
    Model::getModel()->getPlayer()->setPlayerLv(12);
    GameSdk::submitLoginGameRole();
    EXPECT_EQ(platform().extendedData.at("loginGameRole"),
              R"({"roleId":100001,"roleName":"a\"b","roleLevel":12,"zoneId":7,"zoneName":"一区"})");
}

TEST_F(LoginScene, OffersNoUpdateThatIsNotNewer) {
    // 1 equals the version that logins send. 0x80000000 is negative when read as signed, and must
    // not count as newer either, even with a forced update.
    for (const uint32_t version : {1U, 0x80000000U}) {
        // Without this, the second round could find the layer left by the first.
        control().removeAllLayers();
        SwVersionInfo::init(SwVersionInfo::kForcedUpdate, version, "");
        control().updateForCommand(kNotifyLoginResult, 0, nullptr);
        EXPECT_EQ(control().lastLayer()->getTag(), LoginControl::kTagServerList);
    }
}

TEST_F(LoginScene, ChoosesTheLastZoneUnlessAnotherIsPicked) {
    PartInfo* first = addPart("first", 9);
    addPart("last", 1);
    openServerList();
    EXPECT_NE(find("baomantishi.png"), nullptr);

    tap("last");
    // The list holds the zones in reverse order of adding, with the last one at the greater y.
    EXPECT_GT(find("last")->getWorldBoundingBox().origin.y, find("first")->getWorldBoundingBox().origin.y);
    tap("first");
    // Picking a zone closes the list, and the title then shows only that zone.
    EXPECT_EQ(find("last"), nullptr);
    tap("kaishiyouxi_N.png");
    EXPECT_EQ(PartInfo::getSelectPart(), first);

    tap("first");
    // Leaving the list by its back button drops the earlier pick, so the title shows the last zone
    // again.
    tap("xiaoanniu_fanhui.png");
    EXPECT_EQ(find("first"), nullptr);
    EXPECT_NE(find("last"), nullptr);
}

// With no zone to choose, the start button, the zone button and the list's back button must all be
// there and open no connection.
TEST_F(LoginScene, StartsNothingWithoutZones) {
    openServerList();
    tap("kaishiyouxi_N.png");
    tap("dianjixuanqu_wenzi.png");
    tap("xiaoanniu_fanhui.png");
    EXPECT_EQ(Model::getModel()->getConnectId(), Model::kNoConnection);
}

TEST_F(LoginScene, TurnsTheCarouselInCyclicOrder) {
    control().switchToHeroSelectLayer();
    // Each drag starts from the hero where the previous one settled. 100 points fall back to the
    // same hero and 300 move on by one; left counts up and right counts down, so 300 to the right
    // leads from 0 round to 2. From there, 1000 to the right pass 1 and end at 0.
    const std::pair<int, int> turns[] = {{0, 0},    {8, 0},   {-100, 0}, {-300, 1},  {-300, 2},
                                         {-300, 0}, {300, 2}, {1000, 0}, {-1432, 0}, {1444, 0}};
    for (const auto& [distance, hero] : turns) {
        EXPECT_EQ(turnCarousel(distance), hero) << distance;
        // The pictures are not numbered in the order of the heroes: hero 1 shows mingzi3 and hero
        // 2 shows mingzi2.
        const char* namePicture = std::array{"mingzi1.png", "mingzi3.png", "mingzi2.png"}[hero];
        EXPECT_NE(find(namePicture), nullptr) << distance;
    }
}

TEST_F(LoginScene, CommitsNoHeroThatTheServerDidNotOffer) {
    // One hero is offered, but the carousel still turns through its three places. Start on place 2
    // sends nothing; back on place 0 it sends 3003.
    OriginalHero::insertHeroInfo(std::make_unique<OriginalHero>(1, "only", "story"));
    control().switchToHeroSelectLayer();
    turnCarousel(300);
    tap("kaishiyouxi_N.png");
    EXPECT_THAT(m_log.text(), Not(HasSubstr("send:3003")));

    turnCarousel(-300);
    tap("kaishiyouxi_N.png");
    EXPECT_THAT(m_log.text(), HasSubstr("send:3003"));
}

// The prompts are over the screens, outside the stack of layers.
size_t countPrompts() {
    const auto& children = stage::Director::getInstance()->getRunningScene()->getChildren();
    // Prompts are recognised by their type, because other nodes hang on the scene too.
    return std::ranges::count_if(children,
                                 [](const stage::Node* node) { return dynamic_cast<const ControlNotify*>(node); });
}

// The connection's own thread finds the reset, so it takes what real time it takes; then the box opens.
void waitForPrompt() {
    stage::Director& director = *stage::Director::getInstance();
    // Steps of 0 seconds let the scene take up the lost link without moving its clock, so the wait
    // does not run any timers down.
    ASSERT_TRUE(eventually([&] { return director.step(0), countPrompts() > 0; }));
    director.advance(2);
}

// Defined down here because it needs waitForPrompt(). It leaves the title screen with one open
// prompt and the broken link still in place.
void LoginScene::breakLinkOnTitle() {
    ASSERT_NO_FATAL_FAILURE(connectToZone());
    openServerList();
    m_peer.reset();
    ASSERT_NO_FATAL_FAILURE(waitForPrompt());
}

size_t countOf(const std::string& text, const std::string& part) {
    size_t count = 0;
    // The search resumes one character after each hit, so overlapping matches count too.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST_F(LoginScene, AsksOnceForEachKindOfFailureAndEntersAgainOnOk) {
    ASSERT_NO_FATAL_FAILURE(connectToZone());
    control().switchToHeroSelectLayer();
    m_peer.reset();
    waitForPrompt();
    EXPECT_EQ(countPrompts(), 1U);
    // The reset and this notice are two kinds of failure, so there are two boxes. A hundred
    // repeats of the same notice must not add more, nor write more lines to the log.
    for (int frame = 0; frame < 100; ++frame) control().updateForCommand(kNotifyNetLost, 0, nullptr);
    EXPECT_EQ(countPrompts(), 2U);
    EXPECT_EQ(countOf(m_log.text(), "showNetPrompt"), 2U);
    EXPECT_THAT(m_log.text(), Not(HasSubstr("unknow commamdCode")));

    const stage::Node* choice = control().lastLayer();
    // One OK closes both boxes and makes a single new entry, which the count of send:3000
    // confirms.
    tap("anniuwenzi_queding.png");
    EXPECT_EQ(countPrompts(), 0U);
    ASSERT_TRUE(m_peer.accept());
    EXPECT_EQ(countOf(m_log.text(), "send:3000"), 1U);
    EXPECT_EQ(control().lastLayer(), choice);

    // The choice goes to the server only with the start, so the one on screen stays as the player left it.
    const uint32_t isNewPlayer = 1;
    // A successful entry as a new player must not open a fresh hero screen over the one already
    // there; comparing the pointers shows that it is the same layer.
    control().updateForCommand(kCmdEnterPartServer, 0, &isNewPlayer);
    EXPECT_EQ(control().lastLayer(), choice);
    EXPECT_EQ(control().lastLayer()->getTag(), LoginControl::kTagHeroSelect);
}

TEST_F(LoginScene, AsksAgainWhenTheServerRefusesTheEntryOfARetry) {
    ASSERT_NO_FATAL_FAILURE(connectToZone());
    openServerList();
    // A refused first entry asks nothing: the title's start button is the way to try again.
    const uint32_t isNewPlayer = 0;
    control().updateForCommand(kCmdEnterPartServer, 1, &isNewPlayer);
    EXPECT_EQ(countPrompts(), 0U);

    control().switchToHeroSelectLayer();
    m_peer.reset();
    waitForPrompt();
    tap("anniuwenzi_queding.png");
    ASSERT_TRUE(m_peer.accept());
    // The same refusal that was passed over on the first entry now opens a prompt, because this
    // entry was a retry.
    control().updateForCommand(kCmdEnterPartServer, 1, &isNewPlayer);
    EXPECT_EQ(countPrompts(), 1U);
    EXPECT_EQ(control().lastLayer()->getTag(), LoginControl::kTagHeroSelect);

    tap("anniuwenzi_queding.png");
    ASSERT_TRUE(m_peer.accept());
    // One for each OK; connecting to the zone by itself sends none.
    EXPECT_EQ(countOf(m_log.text(), "send:3000"), 2U);
    control().updateForCommand(kCmdEnterPartServer, 0, &isNewPlayer);
    EXPECT_EQ(countPrompts(), 0U);
}

// The broken link goes even so, or its pump would go on reporting it.
TEST_F(LoginScene, AsksAgainWhenTheZoneCannotBeReached) {
    ASSERT_NO_FATAL_FAILURE(breakLinkOnTitle());
    // Without a selected zone the retry has nowhere to connect to. The old box closes and a new
    // one takes its place, so the count is still 1.
    PartInfo::setSelectPart(nullptr);
    tap("anniuwenzi_queding.png");

    EXPECT_EQ(countPrompts(), 1U);
    EXPECT_EQ(Model::getModel()->getConnectId(), Model::kNoConnection);
    EXPECT_THAT(m_log.text(), Not(HasSubstr("send:3000")));
}

TEST_F(LoginScene, ReturnsToTheStartScreenOnCancel) {
    ASSERT_NO_FATAL_FAILURE(breakLinkOnTitle());
    // Held, so that the new scene cannot take the old one's address.
    const stage::RefPtr<stage::Scene> before = director().getRunningScene();
    // Cancel leaves nothing of the session: the scene is new, the link and the zones are gone, and
    // the start screen comes up without the logo.
    tap("anniuwenzi_quxiao.png");
    director().advance(0.1f);

    EXPECT_NE(director().getRunningScene(), before.get());
    EXPECT_EQ(countPrompts(), 0U);
    EXPECT_EQ(Model::getModel()->getConnectId(), Model::kNoConnection);
    EXPECT_EQ(LoginControl::getPartInfoCount(), 0);
    EXPECT_EQ(control().lastLayer()->getTag(), LoginControl::kTagStartScreen);
    EXPECT_EQ(find("kaichanglogo.png"), nullptr);
    EXPECT_NE(find("账号登录"), nullptr);
}

TEST_F(LoginScene, TakesALoginReplyAfterThePanelsHaveChangedPlaces) {
    control().switchToLoginLayer();
    director().advance(1);
    tap("xiaoanniu_zhuce.png");
    // The register and login panels need this time to swap. Result 2 must still find its place on
    // the screen and show that the account does not exist.
    director().advance(1.5f);
    control().updateForCommand(kNotifyLoginResult, 2, nullptr);
    EXPECT_NE(find("账号不存在"), nullptr);
}

}  // namespace
