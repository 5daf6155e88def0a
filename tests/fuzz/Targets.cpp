#include "tests/fuzz/Targets.h"

#include <cstdio>

#include "config/ResPool.h"
#include "config/database/ResManage.h"
#include "config/device/DeviceInit.h"
#include "control/MainControl.h"
#include "control/protocol/NetDataPool.h"
#include "framework/http/RZHttpClient.h"
#include "io/RZConnectManager.h"
#include "io/RZDataBuff.h"
#include "io/RZDataReader.h"
#include "login/record/LoginNotice.h"
#include "login/record/OriginalHero.h"
#include "login/record/PartInfo.h"
#include "model/GameState.h"
#include "model/Model.h"
#include "stage/base/Device.h"
#include "stage/base/Ref.h"
#include "stage/base/UserSettings.h"
#include "stage/service/Audio.h"

namespace fuzz {

namespace {

namespace fs = std::filesystem;
using stage::Files;

std::unique_ptr<rzio::RZDataReader> readerOf(std::string_view bytes) {
    // A handled frame's buffer joins the pool, so one leaves it here, as it does for a frame off the network.
    rzio::RZConnectManager::getManager()->getReuseBuff();
    return std::make_unique<rzio::RZDataReader>(
        std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

// Game-server frames for a loaded player. Each is a 16-bit code, a 16-bit length and the body.
class Frames : public Target {
public:
    Frames() : m_load(Files::read(HEROHALL_FUZZ_CORPUS "/frames/load").value()) { ResPool::init(); }
    ~Frames() override { ResPool::destroy(); }

    void feed(std::string_view input) override {
        GameState::init();
        handleAll(m_load);
        handleAll(input);
        GameState::destroy();
        Model::destroy();
        Model::init();
        stage::drainAutoreleasePool();
    }

private:
    static uint16_t takeShort(std::string_view& bytes) {
        const auto value = static_cast<uint16_t>(static_cast<uint8_t>(bytes[0]) << 8 | static_cast<uint8_t>(bytes[1]));
        bytes.remove_prefix(sizeof value);
        return value;
    }

    static void handleAll(std::string_view frames) {
        while (frames.size() >= 2 * sizeof(uint16_t)) {
            const uint16_t code = takeShort(frames);
            const uint16_t length = takeShort(frames);
            const std::string_view body = frames.substr(0, length);
            frames.remove_prefix(body.size());
            // Records have a target of their own, and would change the configuration under this one.
            if (code == kCmdGetResItem) continue;

            // Stands in for whatever the request kept for its reply.
            NetDataPool::pushUInt(code, 1);
            NetDataPool::pushString(code, "kept");
            NetDataPool::pushList(code, {1, 2, 3, 4, 1, 6});
            MainControl::handleRespone(code, readerOf(body));
            MainControl::clearSendBuffer();
        }
    }

    std::string m_load;
};

// A batch of the resource server's records, stored in an empty database and then loaded from it.
class Records : public Target {
public:
    void feed(std::string_view input) override {
        ResManage::init("");
        MainControl::handleRespone(kCmdGetResItem, readerOf(input));
        ResPool::init();
        ResPool::destroy();
    }
};

// The login server's answer to each of its four requests.
class Login : public Target {
public:
    void feed(std::string_view input) override {
        using M = MainControl;
        for (const M::HttpType type : {M::kHttpLogin, M::kHttpRegister, M::kHttpLogout, M::kHttpBind}) {
            RZHttpParam request;
            request.setType(type);
            std::vector<char> body(input.begin(), input.end());
            M::loginCallback(RZHttpClient::kStatusOk, &request, &body);
        }
        PartInfo::destroyPartInfo();
        LoginNotice::destroyNoticeInfo();
        OriginalHero::destroyHeroInfo();
    }
};

// A downloaded bundle, which must write nothing outside the writable folder, nor replace a file of the game's own.
class Bundles : public Target {
public:
    void feed(std::string_view input) override {
        const fs::path outer = m_folders.path("outer");
        Files::setWritableFolder(outer / "middle/inner");
        fs::create_directories(Files::writableFolder());
        for (const std::string& name : m_ownFiles) Files::write(Files::writableFolder() + name, name);

        RZHttpParam request;
        request.setType(MainControl::kHttpResFile);
        request.setStringParam("pack1");
        std::vector<char> body(input.begin(), input.end());
        MainControl::resCallback(RZHttpClient::kStatusOk, &request, &body);

        if (entriesOf(outer) != 1 || entriesOf(outer / "middle") != 1) {
            std::fputs("a bundle has written outside the writable folder\n", stderr);
            std::abort();
        }
        for (const std::string& name : m_ownFiles) {
            if (Files::read(Files::writableFolder() + name) != name) {
                std::fprintf(stderr, "a bundle has replaced %s\n", name.c_str());
                std::abort();
            }
        }
        fs::remove_all(outer);
    }

private:
    const std::array<std::string, 4> m_ownFiles = {DeviceInit::getResDBName(), DeviceInit::getDeviceInfoName(),
                                                   stage::Device::kFileName, stage::UserSettings::kFileName};

    static ptrdiff_t entriesOf(const fs::path& folder) { return std::distance(fs::directory_iterator(folder), {}); }
};

template <class Kind>
std::unique_ptr<Target> make() {
    return std::make_unique<Kind>();
}

}  // namespace

Target::Target() : m_previousSink(stage::setLogSink([](const std::string&) {})) {
    stage::Audio::setDeviceEnabled(false);
    MainControl::init();
}

Target::~Target() {
    MainControl::stop();
    stage::drainAutoreleasePool();
    stage::Audio::destroyInstance();
    stage::setLogSink(m_previousSink);
}

const std::map<std::string, std::unique_ptr<Target> (*)()>& targets() {
    static const std::map<std::string, std::unique_ptr<Target> (*)()> all = {
        {"frames", make<Frames>}, {"records", make<Records>}, {"login", make<Login>}, {"bundles", make<Bundles>}};
    return all;
}

}  // namespace fuzz
