/*
 * Returns the kept id if it is well formed; otherwise draws a new one, returned only once it is
 * written.
 */
#include "stage/base/Device.h"

#include "stage/base/Files.h"
#include "stage/base/Log.h"

#include <sodium.h>

namespace stage {
namespace {

constexpr size_t kIdLength = 16;

bool isValidId(const std::string& id) {
    return id.size() == kIdLength && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}  // namespace

std::string Device::getId() {
    if (Files::writableFolder().empty()) return {};
    const std::string path = Files::writableFolder() + kFileName;
    if (auto kept = Files::read(path); kept && isValidId(*kept)) return *kept;

    if (sodium_init() < 0) return {};
    // Two 32-bit numbers, zero-padded to eight digits each, give exactly the length that isValidId
    // asks for.
    const std::string id = format("%08x%08x", randombytes_random(), randombytes_random());
    return Files::write(path, id, Files::Access::OwnerOnly) ? id : std::string();
}

}  // namespace stage
