// Protects secrets that are kept in ordinary files: authenticated encryption under a key that only the user can
// read, kept in Files::privateFolder().
#pragma once

#include <optional>
#include <string>

namespace stage {

class SecureStorage {
public:
    // In the private folder.
    static constexpr const char* kKeyFileName = "storage.key";

    // Printable text that stands for the secret; nothing when no key can be kept.
    static std::optional<std::string> protect(const std::string& secret);
    // The secret; nothing when the text was altered or made under another key.
    static std::optional<std::string> reveal(const std::string& text);
    // Whether the text has the form that protect gives, as opposed to a secret in the clear.
    static bool isProtected(const std::string& text);
};

}  // namespace stage
