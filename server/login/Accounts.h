// Who may log in, and the token of each account's latest login. Passwords and tokens are stored only as hashes.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "server/player/Ids.h"

namespace server {

class Storage;

// The login request's "uType". Each kind has names of its own, so no kind can log in as another.
enum class AccountKind { Password = 0, Tourist = 1, Platform = 2 };

class Accounts {
public:
    // Runs the work where the storage may be touched, and waits for it.
    using StorageRunner = std::function<void(const std::function<void()>& work)>;

    // Used where the storage lives; or, with a runner, from other threads, which then do the hashing themselves.
    explicit Accounts(Storage& storage, StorageRunner runner = nullptr)
        : m_storage(storage), m_runner(std::move(runner)) {}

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
    // Told, where the storage lives, of every account whose token was replaced or revoked: what entered with the old
    // one must go with it.
    void onTokenChange(std::function<void(UserId)> listener) { m_tokenListener = std::move(listener); }

private:
    template <typename Work>
    auto stored(Work work) const;
    bool create(AccountKind kind, const std::string& name, const std::string& passwordHash);
    bool changeToken(UserId id, const std::function<bool()>& write);

    Storage& m_storage;
    StorageRunner m_runner;
    std::function<void(UserId)> m_tokenListener;
};

}  // namespace server
