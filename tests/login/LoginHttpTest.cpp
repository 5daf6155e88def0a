/*
 * Sends login, register, bind and logout requests to a local HTTP peer and checks both the queries
 * and what the replies change. A test usually stores a reply with serve(), makes a MainControl
 * call and lets finishHttp() deliver the answer, which fills the static records and reaches
 * updateForCommand() as a code and a result. Tests about HTTP statuses use a FixedReplyServer in
 * place of the fixture's peer. The pairs gathered in m_heard stay until a test takes them out, so
 * repeated logins have to empty it in between.
 */
#include "framework/http/RZHttpClient.h"
#include "framework/notify/ModelListener.h"
#include "login/LoginControl.h"
#include "login/http/UrlText.h"
#include "login/record/LoginNotice.h"
#include "login/record/OriginalHero.h"
#include "login/record/SwVersionInfo.h"
#include "model/Model.h"
#include "stage/app/MainThread.h"
#include "tests/login/FixedReplyServer.h"
#include "tests/login/LoginFixture.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;

namespace {

// A complete reply that logs in with result 0. Other tests damage it by replacing exact pieces of
// this text, so its spelling and spacing matter as well as its values.
const std::string kWelcome = R"({"reV":0,"token":"t0","name":"anna",
    "swInfo":{"reV":1,"swV":3,"serAdd":"http://new"},"resInfo":{"reV":0,"resV":1,"serAdd":""},
    "partInfo":[
        {"id":1,"name":"one","status":3,"gateIP":"1.2.3.4","gatePort":65537,"resIP":"5.6.7.8","resPort":2,
         "imageIP":"files","imagePort":3},
        {"id":2,"name":"two","status":0,"gateIP":"","gatePort":1,"resIP":"","resPort":2,"imageIP":"","imagePort":4}],
    "callBackAdrr":"/back",
    "noticeInfo":[{"id":1,"title":"a","content":"b"},{"id":2,"title":"c","content":"d"}],
    "heroInfo":[{"id":13001000,"name":"墨川","descr":"e"}]})";

// The fixture is itself the listener, so what it hears is what a screen would hear.
class LoginHttp : public LoginFixture, public ModelListener {
protected:
    LoginHttp() { Model::getModel()->addListener(this); }

    void updateForCommand(uint32_t code, uint32_t result, const void*) override { m_heard.emplace_back(code, result); }

    // The result that the screens hear of a login with this reply.
    uint32_t logIn(const std::string& reply) {
        serve("/LoginServer//login", reply);
        MainControl::loginAccount("sid", "", MainControl::kLoginByPlatform);
        finishHttp();
        // Exactly one notice with code 1 may come from a login. Taking it out of m_heard lets
        // logIn() run again in the same test, and at(0) throws if nothing was heard.
        EXPECT_THAT(m_heard, ElementsAre(Pair(1, testing::_)));
        return std::exchange(m_heard, {}).at(0).second;
    }

    std::vector<std::pair<uint32_t, uint32_t>> m_heard;
};

TEST_F(LoginHttp, SendsEachDocumentInItsQuery) {
    device().setMacAddress("device");
    device().setClientID("t0");
    // These characters have a meaning in an address or in JSON. Unless the percent sign is
    // escaped, "%41" would arrive as "A". A platform login sends an empty password, whatever was
    // passed.
    MainControl::loginAccount("a&b #+%41\"英", "unused", MainControl::kLoginByPlatform);
    MainControl::loginAccount("", "", MainControl::kLoginAsStored);
    MainControl::loginAccount("anna", "pw1", MainControl::kLoginByAccount);
    MainControl::registerAccount("bert", "pw2");
    // Between this login and the one for anna, bert was registered. The query is anna's again, so
    // registering does not replace the stored account.
    MainControl::loginAccount("", "", MainControl::kLoginAsStored);
    MainControl::bindAccount("carl", "pw3");
    MainControl::logoutAccount();

    const std::string login = "/LoginServer//login?code=";
    const std::string annaLogin = login + R"({"uType":0,"acc":"anna","pwd":"pw1","swV":1,"resV":1})";
    // Nothing is served here, so each request ends as not found. The token "t0" in the bind and
    // logout queries is therefore the one set above and not one from a reply.
    EXPECT_THAT(finishHttp(), ElementsAre(login + R"({"uType":2,"acc":"a&b #+%41\"英","pwd":"","swV":1,"resV":1})",
                                          login + R"({"uType":1,"acc":"device","pwd":"","swV":1,"resV":1})", annaLogin,
                                          R"(/LoginServer//register?code={"acc":"bert","pwd":"pw2"})", annaLogin,
                                          R"(/LoginServer//bind?code={"token":"t0","acc":"carl","pwd":"pw3"})",
                                          R"(/LoginServer//logout?code={"token":"t0"})"));
    EXPECT_EQ(device().getIsTourist(), 1);
    EXPECT_EQ(device().getPassword(), "");
    EXPECT_THAT(m_log.text(), Not(HasSubstr("pw1")));
    // Quotes, braces and colons stay as they are, while "&", the line break and the blank are
    // escaped. A character outside ASCII is escaped byte by byte, so "é" becomes %C3%A9.
    EXPECT_EQ(escapeForUrl("{\"a\":\"&\n é\"}"), "{\"a\":\"%26%0A%20%C3%A9\"}");
}

TEST_F(LoginHttp, FillsTheRecordsFromTheLatestReplyOnly) {
    ASSERT_EQ(logIn(kWelcome), 0U);
    // The second login repeats the first, so records that were added to and not replaced would
    // show up as four zones and two heroes.
    ASSERT_EQ(logIn(kWelcome), 0U);

    EXPECT_EQ(device().getClientID(), "t0");
    EXPECT_EQ(device().getAccount(), "anna");
    EXPECT_EQ(SwVersionInfo::getSoftwareVersion(), 3U);
    ASSERT_EQ(PartInfo::getPartInfoSize(), 2);
    const PartInfo& part = *PartInfo::getPartInfoByIndex(0);
    // The reply gives gatePort as 65537, which is 65536 + 1, and the stored port is 1: only the
    // low 16 bits are kept.
    EXPECT_EQ(std::tuple(part.getIpAddress(), part.getPort(), part.getResAddress(), part.getResPort()),
              std::tuple("1.2.3.4", 1, "5.6.7.8", 2U));
    EXPECT_EQ(LoginNotice::getNoticeInfoByIndex(1)->getContent(), "d");
    EXPECT_EQ(OriginalHero::getHeroInfoByIndex(0)->getHeroID(), 13001000U);
    EXPECT_EQ(OriginalHero::getHeroCount(), 1);
}

// The reply names the account only: its kind is that of the login that asked, whatever the tourist flag says.
TEST_F(LoginHttp, TakesTheKindOfTheAccountLetInFromTheLoginThatAsked) {
    serve("/LoginServer//login", kWelcome);
    const struct {
        int mode, touristFlag, kind;
    } logins[] = {
        {MainControl::kLoginByPlatform, 1, DeviceInfo::kAccountOfPlatform},
        {MainControl::kLoginByAccount, 1, DeviceInfo::kAccountWithPassword},
        {MainControl::kLoginAsStored, 1, DeviceInfo::kAccountOfTourist},
        {MainControl::kLoginAsStored, 0, DeviceInfo::kAccountWithPassword},
    };
    // With the flag at 1, a platform or password login still gets its own kind. Only the stored
    // login follows the flag: 1 gives the tourist, 0 the account with a password.
    for (const auto& [mode, touristFlag, kind] : logins) {
        device().setIsTourist(touristFlag);
        MainControl::loginAccount("anna", "pw1", mode);
        finishHttp();
        EXPECT_EQ(device().getAccountKind(), kind) << mode;
    }
}

// Wrong types in the leading members fail the reply before any zone is stored. In the zone list, a
// bad entry costs only itself and the result stays 0. A bad notice or hero list gives result 1,
// yet what was read before it remains: a second notice without content leaves two zones and one
// notice. Renaming the old member to "other" keeps the text valid JSON with the bad value in its
// place.
TEST_F(LoginHttp, JudgesADamagedReplyMemberByMember) {
    const struct {
        std::string from, to;
        uint32_t result;
        int parts, notices;
    } cases[] = {
        {R"({"reV":0,"token")", R"({"reV":3,"token")", 3, 0, 0},
        {R"({"reV":0,"token")", R"({"reV":"0","token")", 1, 0, 0},
        {R"("token":"t0")", R"("token":7)", 1, 0, 0},
        {R"("swV":3)", R"("swV":3.5)", 1, 0, 0},
        {R"("resInfo":)", R"("resInfo":[],"other":)", 1, 0, 0},
        {R"("partInfo":)", R"("partInfo":{},"other":)", 0, 0, 2},
        {R"("partInfo":[)", R"("partInfo":[5,)", 0, 2, 2},
        {R"(,"imagePort":4)", "", 0, 1, 2},
        {"callBackAdrr", "callBackAddr", 1, 0, 0},
        {R"(,"content":"d")", "", 1, 2, 1},
        {R"("heroInfo":)", R"("heroInfo":null,"other":)", 1, 2, 2},
        {kWelcome, "[]", 1, 0, 0},
        {kWelcome, std::string(200000, '['), 1, 0, 0},
    };
    for (const auto& damage : cases) {
        // Cut to 40 characters because the last case is 200000 brackets long, there to show that
        // deep nesting ends as a failed reply.
        SCOPED_TRACE(damage.to.substr(0, 40));
        std::string reply = kWelcome;
        // If the piece is not in kWelcome, find() gives npos and replace() throws, so a case
        // cannot pass by damaging nothing.
        reply.replace(reply.find(damage.from), damage.from.size(), damage.to);
        EXPECT_EQ(logIn(reply), damage.result);
        // The cases run in one application. "[]" follows a case that left two zones and two
        // notices and must leave none, so a failed reply clears the old records too.
        EXPECT_EQ(PartInfo::getPartInfoSize(), damage.parts);
        EXPECT_EQ(LoginNotice::getNoticeInfoSize(), damage.notices);
    }
}

// The body decides and not the status: 500 with a full reply logs in, 403 with reV 3 gives 3, and
// a body that is no JSON, or is empty, gives 1.
TEST_F(LoginHttp, TakesAReplyWhateverItsStatus) {
    const struct {
        int status;
        std::string body;
        uint32_t result;
    } cases[] = {
        {403, R"({"reV":3})", 3},
        {500, kWelcome, 0},
        {403, "Forbidden", 1},
        {404, "", 1},
    };
    for (const auto& [status, body, result] : cases) {
        const FixedReplyServer server(status, body);
        // Each server lives for one turn of the loop, so the address has to be set anew.
        device().setLoginServerAddress("http://" + server.host() + "/LoginServer/");
        MainControl::loginAccount("sid", "", MainControl::kLoginByPlatform);
        finishHttp();
        EXPECT_THAT(std::exchange(m_heard, {}), ElementsAre(Pair(1, result))) << status << ' ' << body;
    }
}

TEST_F(LoginHttp, ShowsTheTextOfARefusalWithAnErrorStatus) {
    const FixedReplyServer server(403, R"({"reV":3})");
    device().setLoginServerAddress("http://" + server.host() + "/LoginServer/");
    MainControl::start();
    // Drops what start() left for the main thread, so that it cannot change the screen under the
    // test.
    stage::MainThread::discardPosted();
    LoginControl::getControl()->switchToLoginLayer();
    director().advance(1);
    MainControl::loginAccount("anna", "wrong", MainControl::kLoginByAccount);
    finishHttp();
    director().step();
    // Result 3 is shown as "wrong password", although it came with status 403.
    EXPECT_NE(find("密码错误"), nullptr);
}

TEST_F(LoginHttp, AnnouncesTheOtherRepliesUnderTheirOwnIds) {
    serve("/LoginServer//register", "{}");
    serve("/LoginServer//logout", R"({"reV":0})");
    serve("/LoginServer//bind", R"({"reV":2})");
    MainControl::registerAccount("anna", "pw1");
    MainControl::logoutAccount();
    MainControl::bindAccount("anna", "pw1");
    finishHttp();
    // Register is announced as 2, logout as 3 and bind as 4. An empty object has no reV and counts
    // as result 1; the other results are passed on as sent.
    EXPECT_THAT(m_heard, ElementsAre(Pair(2, 1), Pair(3, 0), Pair(4, 2)));
}

TEST_F(LoginHttp, SaysWhatToDoWhenTheServerCannotBeReached) {
    // With nobody listening on the port, the connection itself fails. Unlike an empty 404, which
    // is heard as result 1, this brings no notice to the screens, only a message in the log, which
    // must not contain the session id.
    m_peer.stopListening();
    device().setLoginServerAddress(stage::format("http://127.0.0.1:%d/", m_peer.port()));
    MainControl::loginAccount("my-session", "", MainControl::kLoginByPlatform);
    finishHttp();

    EXPECT_THAT(m_heard, IsEmpty());
    EXPECT_THAT(m_log.text(), HasSubstr("Cannot reach the login server at " + device().getLoginServerAddress()));
    EXPECT_THAT(m_log.text(), HasSubstr("./run.sh"));
    EXPECT_THAT(m_log.text(), Not(HasSubstr("my-session")));
}

}  // namespace
