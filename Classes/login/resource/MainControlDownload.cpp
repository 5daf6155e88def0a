// Files from the package host, stored in the writable folder.
#include "config/device/DeviceInit.h"
#include "config/device/LaunchSettings.h"
#include "control/MainControl.h"
#include "framework/RZEngine.h"
#include "framework/http/RZHttpClient.h"
#include "io/RZFileWriter.h"
#include "login/http/UrlText.h"
#include "model/Model.h"
#include "stage/base/Files.h"
#include "stage/base/Log.h"

using engine::RZEngine;

namespace {

// A download whose name begins like this is unpacked, not stored under its own name.
constexpr std::string_view kBundlePrefix = "pack";

// The names come from outside. None may leave the writable folder, or replace a file that the game keeps there: a
// new device id would lose a guest his player.
bool mayStore(const std::string& name) {
    if (stage::Files::isSafeName(name) && !DeviceInit::isOwnFile(name)) return true;
    stage::log("refused download: %s", name.c_str());
    return false;
}

bool storeFile(const std::string& name, std::string_view contents) {
    auto file = mayStore(name) ? RZEngine::openFileToWrite(name, true) : nullptr;
    if (!file) return false;
    // Empty contents skip the write and still count as success, leaving an empty file.
    if (!contents.empty() && file->writeBytes(contents.data(), static_cast<int>(contents.size())) < 0) return false;
    return RZEngine::closeWritingFile(std::move(file)) == 0;
}

// Takes a little-endian length, and that many bytes, off the front of a bundle.
std::optional<std::string_view> takeField(std::string_view& bundle, size_t lengthSize) {
    if (bundle.size() < lengthSize) return std::nullopt;
    size_t length = 0;
    // Goes from the last byte to the first: bytes 05 01 give 1, then 1 * 256 + 5 = 261. Without
    // the cast, a byte from 0x80 up could be negative and set all the higher bits.
    for (size_t i = lengthSize; i-- > 0;) length = length << 8 | static_cast<unsigned char>(bundle[i]);
    bundle.remove_prefix(lengthSize);

    // The length is compared with what is left behind the prefix. The second limit keeps
    // storeFile's cast to int in range.
    if (length > bundle.size() || length > INT32_MAX) return std::nullopt;
    const std::string_view field = bundle.substr(0, length);
    bundle.remove_prefix(length);
    return field;
}

// Each entry is a 2-byte name length, the name, a 4-byte contents length and the contents. A bad
// entry ends the work, but the files stored before it stay. An empty bundle succeeds.
bool storeBundle(std::string_view bundle) {
    while (!bundle.empty()) {
        const auto name = takeField(bundle, sizeof(uint16_t));
        const auto contents = name ? takeField(bundle, sizeof(int32_t)) : std::nullopt;
        if (!contents || !storeFile(std::string(*name), *contents)) return false;
    }
    return true;
}

// A bundle's own name must pass mayStore too, although nothing is stored under it; the names
// inside are checked one by one in storeFile.
bool storeDownload(const std::string& name, std::string_view body) {
    return name.starts_with(kBundlePrefix) ? mayStore(name) && storeBundle(body) : storeFile(name, body);
}

}  // namespace

// The 0 says only that the request was handed over. Index and name travel in the parameter and
// come back in resCallback, where the unescaped name becomes the file name.
int MainControl::resRequestData(HttpType type, uint32_t index, const std::string& name) {
    RZHttpParam param;
    param.setType(type);
    param.setIntParam(index);
    param.setStringParam(name);
    if (type == kHttpResFile) param.setAddress(LaunchSettings::current().packageHost + "/packs/" + escapeForUrl(name));
    RZHttpClient::getRZHttpClient()->resRequest(param);
    return 0;
}

int MainControl::resCallback(int status, RZHttpParam* param, std::vector<char>* body) {
    if (!param) return 1;
    if (param->getType() == kHttpResIgnored) return 0;
    if (param->getType() != kHttpResFile) {
        stage::log("[%s], ERROR! %d", __func__, static_cast<int>(param->getType()));
        return 1;
    }

    const uint32_t index = param->getIntParam();
    const std::string& name = param->getStringParam();
    stage::log("rec:%d, %s", static_cast<int>(index), name.c_str());
    // The body is touched only when the status is good.
    const bool isStored = status == RZHttpClient::kStatusOk && storeDownload(name, {body->data(), body->size()});
    const int result = isStored ? 0 : 1;
    // The index is a local variable, so its address is good only during this call.
    Model::getModel()->notifyUpdate(kNotifyFileDownload, result, &index);
    return result;
}
