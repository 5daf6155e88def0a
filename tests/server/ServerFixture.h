// A server on the sample tables, with a fresh data folder, a fixed seed and a clock that stands still.
#pragma once

#include <gmock/gmock.h>

#include <memory>

#include "config/GameEnums.h"
#include "config/ResPool.h"
#include "server/Server.h"
#include "stage/base/Clock.h"
#include "tests/server/TestClient.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/TempFolders.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class ServerFixture : public testing::Test {
protected:
    // 15 June 2026, at noon in UTC.
    static constexpr int64_t kStart = 1781524800;
    static constexpr uint32_t kVeteran = 100001;

    void SetUp() override {
        stage::Clock::set(kStart);
        restart();
        ASSERT_TRUE(m_server) << m_log.text();
    }
    void TearDown() override { stage::Clock::reset(); }

    void restart() {
        m_server.reset();
        m_server = server::Server::start(m_options);
    }

    void control(const std::string& line) { EXPECT_EQ(m_server->control(line), "ok") << line; }

    std::string loginReply(const std::string& operation, const std::string& json) {
        return TestClient::get(m_server->ports().login, "/LoginServer//" + operation + "?code=" + json).second;
    }

    static std::string tokenIn(const std::string& reply) {
        const std::string key = R"("token":")";
        const size_t start = reply.find(key);
        if (start == std::string::npos) return "";
        return reply.substr(start + key.size(), reply.find('"', start + key.size()) - start - key.size());
    }

    std::string logIn(const std::string& account) {
        return tokenIn(loginReply("login", R"({"uType":2,"acc":")" + account + R"(","pwd":"","swV":1,"resV":1})"));
    }

    // The client lives as long as the test.
    TestClient& connect(uint16_t port) { return *m_clients.emplace_back(std::make_unique<TestClient>(port)); }

    TestClient& enter(const std::string& account) {
        TestClient& client = connect(m_server->ports().game);
        EXPECT_EQ(client.ask(3000, Body().string(logIn(account))).result, 0u);
        return client;
    }

    CapturedLog m_log;
    TempFolders m_folders;
    server::Options m_options{m_folders.path("data"), stage::Files::packageFolder(), "", {0, 0, 0, 0}, 1, true};
    std::unique_ptr<server::Server> m_server;
    std::vector<std::unique_ptr<TestClient>> m_clients;
};
