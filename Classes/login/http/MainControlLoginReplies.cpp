// The replies of the login server.
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <functional>

#include "config/device/DeviceInfo.h"
#include "control/MainControl.h"
#include "framework/http/RZHttpClient.h"
#include "login/http/JsonValue.h"
#include "login/record/LoginNotice.h"
#include "login/record/OriginalHero.h"
#include "login/record/PartInfo.h"
#include "login/record/ResVersionInfo.h"
#include "login/record/SwVersionInfo.h"
#include "model/Model.h"
#include "model/player/GMPlayer.h"
#include "stage/base/Log.h"

namespace {

constexpr int kAccepted = 0;
constexpr int kRejected = 1;

// Takes in a reply whose "reV" is 0.
using Acceptor = std::function<int(const JsonValue& reply)>;

uint32_t resultOf(const char* body, const Acceptor& accept) {
    rapidjson::Document document;
    // Iterative, so that no depth of nesting can exhaust the stack.
    if (document.Parse<rapidjson::kParseIterativeFlag>(body).HasParseError()) {
        stage::log("error:%s\n", rapidjson::GetParseError_En(document.GetParseError()));
        return kRejected;
    }
    const JsonValue reply(&document);
    const uint32_t result = reply.number("reV").value_or(kRejected);
    return result == 0 ? accept(reply) : result;
}

int announceReply(ModelNotifyId id, const char* body, const Acceptor& accept) {
    const uint32_t result = resultOf(body, accept);
    Model::getModel()->notifyUpdate(id, result, nullptr);
    return result == 0 ? kAccepted : kRejected;
}

int saveLogin(const JsonValue& /*reply*/) {
    DeviceInfo::getDeviceInfo()->saveLoginInfo();
    return kAccepted;
}

int parseVersion(const JsonValue& info, const char* versionKey, void (*store)(int, uint32_t, const std::string&)) {
    const auto returnValue = info.number("reV");
    const auto version = info.number(versionKey);
    const auto address = info.text("serAdd");
    if (!returnValue || !version || !address) return kRejected;
    store(static_cast<int>(*returnValue), *version, *address);
    return kAccepted;
}

std::unique_ptr<PartInfo> partFrom(const JsonValue& part, const std::string& callbackPath) {
    const auto id = part.number("id");
    const auto name = part.text("name");
    const auto status = part.number("status");
    const auto gate = part.text("gateIP");
    const auto gatePort = part.number("gatePort");
    const auto resources = part.text("resIP");
    const auto resourcePort = part.number("resPort");
    const auto files = part.text("imageIP");
    const auto filePort = part.number("imagePort");
    if (!(id && name && status && gate && gatePort && resources && resourcePort && files && filePort)) return nullptr;
    return std::make_unique<PartInfo>(*id, *name, *gate, static_cast<uint16_t>(*gatePort), *status, *resources,
                                      *resourcePort, *files, *filePort, "http://" + *gate + callbackPath);
}

// A list of records made of an id and two texts. Those before a bad one stay inserted.
template <typename Record>
int parseTextRecords(const char* caller, const JsonValue& list, const char* headingKey, const char* bodyKey,
                     int (*insert)(std::unique_ptr<Record>)) {
    if (!list.isArray()) return kRejected;
    for (const JsonValue& element : list.elements()) {
        const auto id = element.number("id");
        const auto heading = element.text(headingKey);
        const auto body = element.text(bodyKey);
        if (!id || !heading || !body) {
            stage::log("[%s][%d], error!\n", caller, __LINE__);
            return kRejected;
        }
        insert(std::make_unique<Record>(*id, *heading, *body));
    }
    return kAccepted;
}

}  // namespace

int MainControl::loginCallback(int status, RZHttpParam* param, std::vector<char>* body) {
    if (status == RZHttpClient::kStatusFailed) {
        stage::log(
            "Cannot reach the login server at %s: start the game with ./run.sh, which also starts a local "
            "server, or name a running one with --login-url.",
            DeviceInfo::getDeviceInfo()->getLoginServerAddress().c_str());
        return kRejected;
    }

    const std::string text(body->begin(), body->end());
    switch (param->getType()) {
        case kHttpLogin: return loginResponse(status, text.c_str(), static_cast<int>(param->getIntParam()));
        case kHttpRegister: return registerResponse(status, text.c_str());
        case kHttpLogout: return logoutResponse(status, text.c_str());
        case kHttpBind: return bindResponse(status, text.c_str());
        default: return kRejected;
    }
}

int MainControl::loginResponse(int /*status*/, const char* body, int accountKind) {
    return announceReply(kNotifyLoginResult, body,
                         [accountKind](const JsonValue& reply) { return parseLoginInfo(reply, accountKind); });
}

int MainControl::registerResponse(int /*status*/, const char* body) {
    return announceReply(kNotifyRegisterResult, body, [](const JsonValue&) { return kAccepted; });
}

int MainControl::logoutResponse(int /*status*/, const char* body) {
    return announceReply(kNotifyLogoutResult, body, saveLogin);
}

int MainControl::bindResponse(int /*status*/, const char* body) {
    return announceReply(kNotifyBindResult, body, saveLogin);
}

int MainControl::parseLoginInfo(const JsonValue& reply, int accountKind) {
    const auto token = reply.text("token");
    if (!token) return kRejected;
    DeviceInfo::getDeviceInfo()->setClientID(*token);
    if (GMPlayer* player = Model::getModel()->getPlayer()) player->setClientId(*token);

    const auto name = reply.text("name");
    if (!name) return kRejected;
    DeviceInfo::getDeviceInfo()->setAccount(*name);
    DeviceInfo::getDeviceInfo()->setAccountKind(accountKind);

    if (parseSwVersionInfo(reply.member("swInfo")) != kAccepted) return kRejected;
    if (parseResVersionInfo(reply.member("resInfo")) != kAccepted) return kRejected;

    const JsonValue parts = reply.member("partInfo");
    const auto callbackPath = reply.text("callBackAdrr");
    if (!parts.exists() || !callbackPath || parsePartInfo(parts, *callbackPath) != kAccepted) return kRejected;

    if (parseNoticeInfo(reply.member("noticeInfo")) != kAccepted) return kRejected;
    if (parseOriginalHeroInfo(reply.member("heroInfo")) != kAccepted) return kRejected;
    return saveLogin(reply);
}

int MainControl::parseSwVersionInfo(const JsonValue& info) {
    return parseVersion(info, "swV", SwVersionInfo::init);
}

int MainControl::parseResVersionInfo(const JsonValue& info) {
    return parseVersion(info, "resV", ResVersionInfo::init);
}

int MainControl::parsePartInfo(const JsonValue& parts, const std::string& callbackPath) {
    // One bad zone must not keep the player out of the others.
    for (const JsonValue& part : parts.elements()) {
        if (PartInfo::insertPartInfo(partFrom(part, callbackPath)) != 0) {
            stage::log("[%s][%d], error!\n", __func__, __LINE__);
        }
    }
    return kAccepted;
}

int MainControl::parseNoticeInfo(const JsonValue& notices) {
    return parseTextRecords(__func__, notices, "title", "content", LoginNotice::insertNoticeInfo);
}

int MainControl::parseOriginalHeroInfo(const JsonValue& heroes) {
    return parseTextRecords(__func__, heroes, "name", "descr", OriginalHero::insertHeroInfo);
}
