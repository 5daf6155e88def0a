// The application without a window, in folders of its own, with ways to look at the scene and to play its HTTP peers.
#pragma once

#include <mutex>

#include "config/device/DeviceInfo.h"
#include "config/device/LaunchSettings.h"
#include "control/MainControl.h"
#include "login/platform/AccountService.h"
#include "login/platform/KQSdk.h"
#include "login/record/PartInfo.h"
#include "server/net/HttpHost.h"
#include "stage/app/Director.h"
#include "stage/input/TouchDispatcher.h"
#include "stage/scene/Scene.h"
#include "stage/service/Audio.h"
#include "stage/service/HttpClient.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/LoopbackPeer.h"
#include "tests/support/TempFolders.h"

// The base of the login tests: it points the launch settings at its own HTTP peer, starts the
// application, and clears the process-wide records afterwards. A test stores replies with serve(),
// runs a call, then uses finishHttp() to deliver the replies and see what was asked for.
class LoginFixture : public testing::Test {
protected:
    LoginFixture() {
        // Port 0 lets the system choose a free port, so the address is known only after bind() and
        // has to be written into the settings before init().
        const std::string host = stage::format("127.0.0.1:%d", m_http.bind(0).value());
        m_http.start();
        // The address ends in a slash and the requests add "/login", so tests serve
        // "/LoginServer//login" with a doubled slash.
        LaunchSettings::current().loginUrl = "http://" + host + "/LoginServer/";
        LaunchSettings::current().packageHost = host;
        stage::Audio::setDeviceEnabled(false);
        MainControl::init();
    }

    ~LoginFixture() override {
        MainControl::stop();
        director().shutdown();
        stage::HttpClient::destroyInstance();
        stage::Audio::destroyInstance();
        m_http.stop();
        // These records are static and outlive the fixture; left as they are, they would carry one
        // test's settings and retry count into the next.
        LaunchSettings::current() = {};
        AccountService::getInstance() = {};
        KQSdk::s_inited = false;
        KQSdk::s_initRetryTimes = 0;
    }

    static stage::Director& director() { return *stage::Director::getInstance(); }
    static DeviceInfo& device() { return *DeviceInfo::getDeviceInfo(); }

    // A zone whose game server and resource server are both the peer.
    PartInfo* addPart(const std::string& name, uint32_t status = 0) const {
        const char* address = LoopbackPeer::kAddress;
        // Each zone gets the id 7, so only the names tell several of them apart. The store takes
        // ownership, and the pointer returned below is borrowed from it.
        PartInfo::insertPartInfo(
            std::make_unique<PartInfo>(7, name, address, m_peer.port(), status, address, m_peer.port(), "", 0, ""));
        return PartInfo::getPartInfoByIndex(PartInfo::getPartInfoSize() - 1);
    }

    // Any other path is not found.
    void serve(const std::string& path, const std::string& body) {
        const std::lock_guard lock(m_mutex);
        m_bodies[path] = body;
    }

    // Lets every transfer end, and gives the decoded addresses that were asked for since the last call.
    std::vector<std::string> finishHttp() {
        // Replies are delivered here, on the test's thread, so their handlers run inside this
        // call. A timeout is reported, but the requests are still returned.
        EXPECT_TRUE(eventually([] {
            stage::HttpClient::deliverReplies();
            return !stage::HttpClient::isBusy();
        }));
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_requests, {});
    }

    // The frontmost visible node with this text or picture.
    static stage::Node* find(const std::string& shown) {
        stage::Node* found = nullptr;
        // Nodes drawn later cover earlier ones, so the last match wins. A picture fits by the end
        // of its path; an empty text would fit every node.
        for (stage::Node* node : director().getRunningScene()->listInDrawOrder()) {
            const bool fits = node->getShownText() == shown || node->getShownPicture().ends_with(shown);
            if (fits && node->isVisibleInTree()) found = node;
        }
        return found;
    }

    static void tap(const std::string& shown) {
        const stage::Node* node = find(shown);
        // This leaves only tap(); the calling test goes on.
        ASSERT_NE(node, nullptr) << shown;
        director().getTouchDispatcher()->tap(node->convertToWorldSpace(node->getContentSize().center()));
        director().advance(0.1f);
    }

    CapturedLog m_log;
    TempFolders m_folders;
    LoopbackPeer m_peer;

private:
    std::optional<std::string> respond(const std::string& path, const std::string& query) {
        const std::lock_guard lock(m_mutex);
        // Noted before the lookup, so paths without a body are listed too.
        m_requests.push_back(query.empty() ? path : path + '?' + query);
        return m_bodies.contains(path) ? std::optional(m_bodies[path]) : std::nullopt;
    }

    std::mutex m_mutex;
    std::map<std::string, std::string> m_bodies;
    std::vector<std::string> m_requests;
    // Declared last and so destroyed first, while the mutex and maps that its handler uses still
    // exist.
    server::HttpHost m_http{"text/plain", [this](const auto& path, const auto& query) { return respond(path, query); }};
};
