/*
 * Keeps accounts and the hash of each one's latest token in the storage's tables. Queries reach
 * the storage through stored(), which runs them directly or hands them to the runner, while
 * password hashing and checking stay outside it, on the calling thread. New accounts pass through
 * insert(), which picks the id; tokens are replaced and revoked through changeToken(), which also
 * tells the listener.
 */
#include "server/login/Accounts.h"

#include <sodium.h>

#include <array>
#include <charconv>
#include <span>

#include "server/store/Storage.h"

namespace server {
namespace {

// insert() passes one less than this as the floor and then adds 1, so the first account of an
// empty database gets exactly 100001.
constexpr UserId kFirstUserId = 100001;
constexpr size_t kTokenSize = 24;

// Gives two digits for each byte, so a token of 24 bytes becomes 48 characters. sodium_bin2hex
// also writes a closing zero, which lands on the string's own terminator; hence the size + 1.
std::string hex(std::span<const unsigned char> bytes) {
    std::string text(bytes.size() * 2, '\0');
    sodium_bin2hex(text.data(), text.size() + 1, bytes.data(), bytes.size());
    return text;
}

// Unsalted on purpose of lookup: the same token must always give the same text, since
// findByToken() searches for it by equality.
std::string hashToken(const std::string& token) {
    std::array<unsigned char, crypto_generichash_BYTES> hash{};
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(token.data()), token.size(),
                       nullptr, 0);
    return hex(hash);
}

// The text holds its own random salt and cost limits, so two hashes of one password differ and can
// only be checked with crypto_pwhash_str_verify. Fails when the memory for hashing cannot be had.
std::optional<std::string> hashPassword(const std::string& password) {
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        return std::nullopt;
    }
    return hash.data();
}

// Expects the id in the first column. A failed statement, no row and a malformed id all come back
// as nothing, so callers cannot tell them apart.
std::optional<UserId> selectId(Storage& storage, const char* sql, std::initializer_list<Storage::Argument> arguments) {
    std::vector<Storage::Row> rows;
    if (!storage.run(sql, arguments, &rows) || rows.empty()) return std::nullopt;
    // A row changed behind the server's back is refused rather than read as some other id.
    const std::string& text = rows[0][0];
    UserId id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The whole text must be a number: "12x" stops before the end and is refused, as are an empty
    // text, an overflow and 0.
    if (error != std::errc() || end != text.data() + text.size() || id == 0) return std::nullopt;
    return id;
}

std::optional<UserId> selectByName(Storage& storage, AccountKind kind, const std::string& name) {
    return selectId(storage, "SELECT id FROM account WHERE kind = ? AND name = ?", {int64_t(kind), name});
}

// An id is never given twice, though the rows that hold it may be gone: another's player would come back with it.
bool insert(Storage& storage, AccountKind kind, const std::string& name, const std::string& passwordHash) {
    // The new id is one above the highest of the floor, account, player and issuedId: with 100004
    // in account but 100007 in issuedId it is 100008. The second statement records it in the same
    // transaction.
    return storage.transaction([&] {
        return storage.run(
                   "INSERT INTO account(id, kind, name, passwordHash) VALUES(max(?, "
                   "(SELECT coalesce(max(id), 0) FROM account), (SELECT coalesce(max(id), 0) FROM player), "
                   "(SELECT coalesce(max(id), 0) FROM issuedId)) + 1, ?, ?, ?)",
                   {kFirstUserId - 1, int64_t(kind), name, passwordHash}) &&
               storage.run("REPLACE INTO issuedId(slot, id) VALUES(0, last_insert_rowid())");
    });
}

}  // namespace

// The runner must finish the work before it returns, because the work and its result live on this
// stack frame.
template <typename Work>
auto Accounts::stored(Work work) const {
    if (!m_runner) return work();
    decltype(work()) result{};
    m_runner([&] { result = work(); });
    return result;
}

std::optional<UserId> Accounts::find(AccountKind kind, const std::string& name) const {
    return stored([&] { return selectByName(m_storage, kind, name); });
}

std::optional<UserId> Accounts::findOrCreate(AccountKind kind, const std::string& name) {
    return stored([&] {
        // Looks up and inserts within one piece of work, using the helpers directly instead of
        // find() and create(), which would each enter stored() again.
        if (auto id = selectByName(m_storage, kind, name)) return id;
        return insert(m_storage, kind, name, "") ? selectByName(m_storage, kind, name) : std::nullopt;
    });
}

bool Accounts::createWithPassword(const std::string& name, const std::string& password) {
    auto hash = hashPassword(password);
    return hash && create(AccountKind::Password, name, *hash);
}

bool Accounts::hasPassword(UserId id, const std::string& password) const {
    // Only the read goes to the storage; the slow check below runs on the caller's thread. A
    // failed read leaves no rows and counts as a wrong password.
    const std::optional<std::string> hash = stored([&] {
        std::vector<Storage::Row> rows;
        m_storage.run("SELECT passwordHash FROM account WHERE id = ?", {id}, &rows);
        return rows.empty() ? std::nullopt : std::optional(rows[0][0]);
    });
    return hash && crypto_pwhash_str_verify(hash->c_str(), password.data(), password.size()) == 0;
}

// Keeps the id and changes the rest of the row. The condition on the kind lets this work only
// once: for an account already bound no row matches, RETURNING yields nothing and the result is
// false.
bool Accounts::bind(UserId tourist, const std::string& name, const std::string& password) {
    auto hash = hashPassword(password);
    return hash &&
           stored([&] {
               return selectId(m_storage,
                               "UPDATE account SET kind = ?, name = ?, passwordHash = ? WHERE id = ? AND kind = ? "
                               "RETURNING id",
                               {int64_t(AccountKind::Password), name, *hash, tourist, int64_t(AccountKind::Tourist)});
           }).has_value();
}

// The plain token exists only in the returned value, as the row gets its hash; it cannot be read
// back later.
std::optional<std::string> Accounts::issueToken(UserId id) {
    std::array<unsigned char, kTokenSize> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    std::string token = hex(bytes);
    const bool isStored = changeToken(id, [&] {
        return m_storage.run("UPDATE account SET tokenHash = ? WHERE id = ?", {hashToken(token), id});
    });
    return isStored ? std::optional(token) : std::nullopt;
}

std::optional<UserId> Accounts::findByToken(const std::string& token) const {
    const std::string hash = hashToken(token);
    return stored([&] { return selectId(m_storage, "SELECT id FROM account WHERE tokenHash = ?", {hash}); });
}

bool Accounts::revokeToken(UserId id) {
    return changeToken(id, [&] { return m_storage.run("UPDATE account SET tokenHash = NULL WHERE id = ?", {id}); });
}

bool Accounts::changeToken(UserId id, const std::function<bool()>& write) {
    return stored([&] {
        const bool isStored = write();
        // Runs in the same piece of work as the write, and only after it succeeded.
        if (isStored && m_tokenListener) m_tokenListener(id);
        return isStored;
    });
}

bool Accounts::create(AccountKind kind, const std::string& name, const std::string& passwordHash) {
    return stored([&] { return insert(m_storage, kind, name, passwordHash); });
}

}  // namespace server
