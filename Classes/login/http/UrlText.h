#pragma once

#include <string>
#include <string_view>

// Percent-encodes only the bytes that would change the meaning of an address. The servers expect the rest, such as
// the braces and quotes of a JSON document, as it stands.
std::string escapeForUrl(std::string_view text);
