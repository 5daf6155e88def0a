// A configuration database as the server opens it: read-only, since an update folder is the operator's and the package
// is the build's, and checked before it is loaded, so that a wrong file is refused with its reason.
#pragma once

#include <optional>
#include <string>

namespace server {

// Names the file for SQLite so that it is only read, and nothing is written beside it, whatever it has become since it
// was checked.
std::string readOnlyUri(const std::string& path);

// What keeps the file from holding the game's tables, in a few words; nothing when it holds them.
std::optional<std::string> configurationFault(const std::string& path);

}  // namespace server
