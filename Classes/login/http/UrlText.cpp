#include "login/http/UrlText.h"

#include "stage/base/Log.h"

std::string escapeForUrl(std::string_view text) {
    constexpr std::string_view kReserved = "%&#+?";
    std::string escaped;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (byte <= ' ' || byte > '~' || kReserved.find(character) != std::string_view::npos) {
            escaped += stage::format("%%%02X", byte);
        } else {
            escaped += character;
        }
    }
    return escaped;
}
