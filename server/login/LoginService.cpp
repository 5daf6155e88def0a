/*
 * Answers account requests with JSON documents. respond() picks the operation by the last part of
 * the path, reads the query into Fields and calls the member function. That function either fills
 * Reply::now or, where a password must be hashed or checked, leaves it empty and returns the rest
 * of the work in Reply::hashing for the caller to run. Such work holds copies of the fields, since
 * the originals end with respond(). An exception in either stage turns into a rejection.
 */
#include "server/login/LoginService.h"

#include <rapidjson/document.h>
#include <rapidjson/writer.h>

#include "config/player/ResCfg.h"
#include "server/login/Accounts.h"
#include "server/net/EventLoop.h"
#include "server/rules/Configuration.h"
#include "stage/base/Log.h"

namespace server {

// What a request may carry. A text that is missing, of another type or too long is empty here, so
// the operations need only test for emptiness.
struct LoginService::Fields {
    std::optional<uint32_t> kind;
    std::string account;
    std::string password;
    std::string token;
    uint32_t softwareVersion = 0;
};

namespace {

// The value 2 has two meanings, told apart by the operation: no such account for a login, a name
// already taken for registering and binding.
enum Outcome { kAccepted = 0, kRejected = 1, kNoSuchAccount = 2, kAccountExists = 2, kWrongPassword = 3 };

constexpr std::string_view kQueryPrefix = "code=";
// Counted in bytes of UTF-8, not in characters.
constexpr size_t kMaxFieldSize = 128;
constexpr uint32_t kZoneStatusNew = 3;

struct LoginNoticeText {
    const char* title;
    const char* content;
};
constexpr LoginNoticeText kNotices[] = {
    {"欢迎来到英雄殿堂", "召集英雄，编排阵容，踏上征途！通关剧本可以获得英雄、装备和VIP经验，达到VIP1即可扫荡。"},
    {"新服福利", "每日签到、开服好礼和幸运转盘已经开放。输入兑换码 welcome 还可以领取一份礼包。"},
};

// Writes a JSON document member by member.
class Json {
public:
    // Opens the outermost object, which finish() closes; finish() must therefore come last and
    // only once.
    Json() { m_writer.StartObject(); }

    void put(const char* key, uint32_t value) { m_writer.Key(key) && m_writer.Uint(value); }
    void put(const char* key, const std::string& text) {
        m_writer.Key(key) && m_writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    }
    void object(const char* key, const std::function<void()>& members) {
        m_writer.Key(key);
        element(members);
    }
    // Every element is an object, and the callback writes only its members, given the index from
    // 0.
    void array(const char* key, size_t count, const std::function<void(uint32_t index)>& members) {
        m_writer.Key(key) && m_writer.StartArray();
        for (uint32_t index = 0; index < count; ++index) element([&] { members(index); });
        m_writer.EndArray();
    }
    std::string finish() {
        m_writer.EndObject();
        return m_buffer.GetString();
    }

private:
    void element(const std::function<void()>& members) {
        m_writer.StartObject();
        members();
        m_writer.EndObject();
    }

    // Must stay declared before the writer, which is constructed with a reference to it.
    rapidjson::StringBuffer m_buffer;
    rapidjson::Writer<rapidjson::StringBuffer> m_writer{m_buffer};
};

std::string answer(Outcome outcome) {
    Json json;
    json.put("reV", outcome);
    return json.finish();
}

// Takes only whole numbers from 0 to 4294967295; a negative number, a fraction or a number in
// quotes counts as missing.
std::optional<uint32_t> numberIn(const rapidjson::Value& object, const char* key) {
    auto member = object.FindMember(key);
    if (member == object.MemberEnd() || !member->value.IsUint()) return std::nullopt;
    return member->value.GetUint();
}

std::string textIn(const rapidjson::Value& object, const char* key) {
    auto member = object.FindMember(key);
    if (member == object.MemberEnd() || !member->value.IsString()) return "";
    std::string text(member->value.GetString(), member->value.GetStringLength());
    // An overlong text is dropped rather than cut, since a cut name could be that of another
    // account.
    return text.size() <= kMaxFieldSize ? text : "";
}

// A storage that fails is the server's failure, and tells nothing of the account.
template <typename Work>
auto orFailure(Work work) -> decltype(work()) {
    // Work may return a text or a whole Reply; the braces in the handler build either from the
    // rejection, which for a Reply becomes its `now`.
    try {
        return work();
    } catch (const std::exception& failure) {
        stage::log("login: %s", failure.what());
        return {answer(kRejected)};
    }
}

}  // namespace

std::optional<LoginService::Reply> LoginService::respond(const std::string& path, const std::string& query) {
    static const std::map<std::string, Reply (LoginService::*)(const Fields&)> kOperations = {
        {"login", &LoginService::logIn},
        {"register", &LoginService::signUp},
        {"logout", &LoginService::logOut},
        {"bind", &LoginService::bind},
    };
    // "/any/login" gives "login". Without a slash rfind returns npos, and adding 1 wraps to 0, so
    // the whole path is taken.
    auto operation = kOperations.find(path.substr(path.rfind('/') + 1));
    if (operation == kOperations.end()) return std::nullopt;
    if (!query.starts_with(kQueryPrefix)) return Reply{answer(kRejected)};

    rapidjson::Document code;
    // The iterative parser keeps deeply nested input off the call stack, and malformed UTF-8
    // counts as a parse error.
    code.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag>(query.c_str() +
                                                                                       kQueryPrefix.size());
    if (code.HasParseError() || !code.IsObject()) return Reply{answer(kRejected)};
    const Fields fields{numberIn(code, "uType"), textIn(code, "acc"), textIn(code, "pwd"), textIn(code, "token"),
                        numberIn(code, "swV").value_or(0)};
    Reply reply = orFailure([&] { return (this->*operation->second)(fields); });
    // The hashing work runs after the guard above has returned, so it needs a guard of its own.
    if (reply.hashing) reply.hashing = [hashing = std::move(reply.hashing)] { return orFailure(hashing); };
    return reply;
}

LoginService::Reply LoginService::logIn(const Fields& fields) {
    // Checked before the cast below: 0 to 2 are kinds, while 3 or a missing number is rejected.
    if (!fields.kind || *fields.kind > uint32_t(AccountKind::Platform)) return {answer(kRejected)};
    if (fields.account.empty()) return {answer(kNoSuchAccount)};

    auto kind = static_cast<AccountKind>(*fields.kind);
    bool needsPassword = kind == AccountKind::Password;
    auto id = needsPassword ? m_accounts.find(kind, fields.account) : m_accounts.findOrCreate(kind, fields.account);
    // The other kinds are made at their first login, so one that is missing could not be stored.
    if (!id) return {answer(needsPassword ? kNoSuchAccount : kRejected)};
    // Captures copies of the fields and the id, because it may run after this call has returned.
    // Issuing a token replaces the earlier one, so it must happen only once the login is accepted.
    auto welcomed = [this, fields, id = *id] {
        auto token = m_accounts.issueToken(id);
        return token ? welcome(fields, *token) : answer(kRejected);
    };
    // With no password to check there is nothing slow to put off, so the token is issued at once.
    if (!needsPassword) return {welcomed()};
    return {{}, [this, fields, id = *id, welcomed] {
                return m_accounts.hasPassword(id, fields.password) ? welcomed() : answer(kWrongPassword);
            }};
}

// Another may take the name while the password is hashed; then the insert fails, and the name is taken after all.
std::string LoginService::nameTakenOr(const std::string& name, bool isDone) const {
    // A failure may also come from the hashing, the storage or, when binding, an account that is
    // no tourist any more. Looking the name up again separates a taken name from these.
    if (isDone) return answer(kAccepted);
    return answer(m_accounts.find(AccountKind::Password, name) ? kAccountExists : kRejected);
}

LoginService::Reply LoginService::signUp(const Fields& fields) {
    if (fields.account.empty() || fields.password.empty()) return {answer(kRejected)};
    // Spares the costly hash when the name is already taken; it reserves nothing, so the insert
    // still decides.
    if (m_accounts.find(AccountKind::Password, fields.account)) return {answer(kAccountExists)};
    return {{}, [this, fields] {
                return nameTakenOr(fields.account, m_accounts.createWithPassword(fields.account, fields.password));
            }};
}

// The token alone tells which account is meant. One that was replaced by a later login finds no
// account and is rejected.
LoginService::Reply LoginService::logOut(const Fields& fields) {
    auto id = m_accounts.findByToken(fields.token);
    return {answer(id && m_accounts.revokeToken(*id) ? kAccepted : kRejected)};
}

// The account to change comes from the token, not from an id in the request. Binding leaves the
// token's hash as it was, so the client can go on using the same token.
LoginService::Reply LoginService::bind(const Fields& fields) {
    auto id = m_accounts.findByToken(fields.token);
    if (!id || fields.account.empty() || fields.password.empty()) return {answer(kRejected)};
    if (m_accounts.find(AccountKind::Password, fields.account)) return {answer(kAccountExists)};
    return {{}, [this, fields, id = *id] {
                return nameTakenOr(fields.account, m_accounts.bind(id, fields.account, fields.password));
            }};
}

std::string LoginService::welcome(const Fields& fields, const std::string& token) const {
    const std::string packageHost = stage::format("http://%s:%d", kLoopbackAddress, m_ports.package);
    const std::vector<const HeroRes*> starters = startingHeroes();
    // Read once, so that the two fields below agree even if offerUpdate() is called meanwhile on
    // another thread.
    const SoftwareUpdate update = m_update;

    Json json;
    json.put("reV", kAccepted);
    json.put("token", token);
    json.put("name", fields.account);
    json.object("swInfo", [&] {
        json.put("reV", uint32_t(update));
        // An offered update is named as the client's own version plus one: a client at 7 is told
        // 8, or 7 again when there is none.
        json.put("swV", fields.softwareVersion + (update == SoftwareUpdate::None ? 0 : 1));
        json.put("serAdd", packageHost);
    });
    json.object("resInfo", [&] {
        json.put("reV", 0);
        json.put("resV", ResPool::getResCfg()->getResVersion());
        json.put("serAdd", packageHost);
    });
    // Lists a single zone with id 1, whose addresses send the client on to the game, resource and
    // package ports.
    json.array("partInfo", 1, [&](uint32_t index) {
        json.put("id", index + 1);
        json.put("name", "一区 英雄殿堂");
        json.put("status", kZoneStatusNew);
        json.put("gateIP", kLoopbackAddress);
        json.put("gatePort", m_ports.game);
        json.put("resIP", kLoopbackAddress);
        json.put("resPort", m_ports.resource);
        json.put("imageIP", kLoopbackAddress);
        json.put("imagePort", m_ports.package);
    });
    json.put("callBackAdrr", "/callback");
    json.array("noticeInfo", std::size(kNotices), [&](uint32_t index) {
        json.put("id", index + 1);
        json.put("title", kNotices[index].title);
        json.put("content", kNotices[index].content);
    });
    // The callback's index runs over `starters`, which stays alive until the document is finished.
    json.array("heroInfo", starters.size(), [&](uint32_t index) {
        json.put("id", starters[index]->getResId());
        json.put("name", starters[index]->getName());
        json.put("descr", starters[index]->getDescription());
    });
    return json.finish();
}

}  // namespace server
