// Who may log in, and the token of each account's latest login. Passwords and tokens are stored only as hashes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/player/Ids.h"

namespace server {

class Storage;

// The login request's "uType". Each kind has names of its own, so no kind can log in as another.
enum class AccountKind { Password = 0, Tourist = 1, Platform = 2 };

class Accounts {
public:
    explicit Accounts(Storage& storage) : m_storage(storage) {}

    std::optional<UserId> find(AccountKind kind, const std::string& name) const;
    // For the kinds that have no password.
    std::optional<UserId> findOrCreate(AccountKind kind, const std::string& name);
    bool createWithPassword(const std::string& name, const std::string& password);
    bool hasPassword(UserId id, const std::string& password) const;
    // Turns a tourist into an account with a name and a password.
    bool bind(UserId tourist, const std::string& name, const std::string& password);

    // Replaces the account's earlier token.
    std::optional<std::string> issueToken(UserId id);
    std::optional<UserId> findByToken(const std::string& token) const;
    bool revokeToken(UserId id);

private:
    bool create(AccountKind kind, const std::string& name, const std::string& passwordHash);

    Storage& m_storage;
};

}  // namespace server
