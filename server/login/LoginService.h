// The login server: four account operations, each a GET whose query is "code=" and a JSON document.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace server {

class Accounts;

struct Ports {
    uint16_t login = 8086;
    uint16_t game = 18081;
    uint16_t resource = 18082;
    uint16_t package = 18083;
};

// What a login reply says of the client's own version.
enum class SoftwareUpdate { None = 0, Optional = 1, Forced = 2 };

class LoginService {
public:
    LoginService(Accounts& accounts, const Ports& ports) : m_accounts(accounts), m_ports(ports) {}

    // A reply document, or the work that makes it where a password must be hashed.
    struct Reply {
        std::string now;
        std::function<std::string()> hashing;
    };

    // Nothing when the path ends in no operation's name.
    std::optional<Reply> respond(const std::string& path, const std::string& query);
    void offerUpdate(SoftwareUpdate update) { m_update = update; }

private:
    struct Fields;

    Reply logIn(const Fields& fields);
    Reply signUp(const Fields& fields);
    Reply logOut(const Fields& fields);
    Reply bind(const Fields& fields);
    std::string nameTakenOr(const std::string& name, bool isDone) const;
    std::string welcome(const Fields& fields, const std::string& token) const;

    Accounts& m_accounts;
    const Ports& m_ports;
    // Set on the loop, read by the login threads.
    std::atomic<SoftwareUpdate> m_update = SoftwareUpdate::None;
};

}  // namespace server
