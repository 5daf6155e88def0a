/*
 * Turns a secret into a prefix followed by hex digits, and back, with libsodium's secret-key
 * encryption. protect() reads the key from the private folder, or creates it on first need, and
 * seals the secret under a fresh nonce that travels with the text. reveal() undoes the steps in
 * reverse but never creates a key.
 */
#include "stage/base/SecureStorage.h"

#include "stage/base/Files.h"
#include "stage/base/Log.h"

#include <sodium.h>
#include <string_view>

namespace stage {
namespace {

// Longer than anything typed into a password box, so that no clear value is taken for a protected one.
constexpr std::string_view kPrefix = "protected-secret-v1:";
constexpr size_t kNonceSize = crypto_secretbox_NONCEBYTES;
constexpr size_t kOverhead = kNonceSize + crypto_secretbox_MACBYTES;

unsigned char* bytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

const unsigned char* bytesOf(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

bool isAvailable() {
    // sodium_init() may be called repeatedly: it gives 1 when already done and a negative number
    // only on failure.
    return !Files::privateFolder().empty() && sodium_init() >= 0;
}

std::optional<std::string> readKey() {
    std::optional<std::string> key = Files::read(Files::privateFolder() + SecureStorage::kKeyFileName);
    // The cipher reads exactly this many bytes, so a key of another length counts as absent.
    if (key && key->size() != crypto_secretbox_KEYBYTES) key.reset();
    return key;
}

std::optional<std::string> createKey() {
    std::string key(crypto_secretbox_KEYBYTES, '\0');
    crypto_secretbox_keygen(bytesOf(key));
    if (Files::write(Files::privateFolder() + SecureStorage::kKeyFileName, key, Files::Access::OwnerOnly)) return key;
    log("Cannot keep a key in %s", Files::privateFolder().c_str());
    return std::nullopt;
}

std::string toHex(const std::string& bytes) {
    std::string hex(bytes.size() * 2, '\0');
    sodium_bin2hex(hex.data(), hex.size() + 1, bytesOf(bytes), bytes.size());
    return hex;
}

std::string fromHex(std::string_view hex) {
    std::string bytes(hex.size() / 2, '\0');
    // Without an end pointer, a stray character or an odd digit fails the whole conversion, and
    // the result is empty.
    const int result = sodium_hex2bin(bytesOf(bytes), bytes.size(), hex.data(), hex.size(), nullptr, nullptr, nullptr);
    return result == 0 ? bytes : std::string();
}

}  // namespace

std::optional<std::string> SecureStorage::protect(const std::string& secret) {
    if (!isAvailable()) return std::nullopt;
    std::optional<std::string> key = readKey();
    if (!key) key = createKey();
    if (!key) return std::nullopt;

    // The layout is nonce, then authentication tag and ciphertext. With a 24-byte nonce and a
    // 16-byte tag, a secret of 5 bytes makes a box of 45 and 90 hex digits.
    std::string box(kOverhead + secret.size(), '\0');
    unsigned char* nonce = bytesOf(box);
    // A nonce must not repeat under one key. Being random, it also makes the same secret give a
    // different text each time.
    randombytes_buf(nonce, kNonceSize);
    crypto_secretbox_easy(nonce + kNonceSize, bytesOf(secret), secret.size(), nonce, bytesOf(*key));
    return std::string(kPrefix) + toHex(box);
}

std::optional<std::string> SecureStorage::reveal(const std::string& text) {
    if (!isAvailable() || !isProtected(text)) return std::nullopt;
    const std::optional<std::string> key = readKey();
    const std::string box = fromHex(std::string_view(text).substr(kPrefix.size()));
    // Also catches the empty box of bad hex, and keeps the unsigned subtraction below from
    // wrapping around.
    if (!key || box.size() < kOverhead) return std::nullopt;

    std::string secret(box.size() - kOverhead, '\0');
    const unsigned char* nonce = bytesOf(box);
    const size_t sealedSize = box.size() - kNonceSize;
    if (crypto_secretbox_open_easy(bytesOf(secret), nonce + kNonceSize, sealedSize, nonce, bytesOf(*key)) != 0) {
        return std::nullopt;
    }
    return secret;
}

bool SecureStorage::isProtected(const std::string& text) {
    return text.starts_with(kPrefix);
}

}  // namespace stage
