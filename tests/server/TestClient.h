// A blocking client for the server's sockets, with decoders of its own for the records that the tests look at.
#pragma once

#include <array>
#include <map>
#include <optional>

#include "server/wire/Frame.h"
#include "server/wire/WireReader.h"
#include "tests/support/Patience.h"

using Body = server::WireWriter;

struct Reply {
    static constexpr uint32_t kNone = UINT32_MAX;

    // Borrows the data, so the reply must outlive it.
    server::WireReader reader() const& { return server::WireReader(data); }
    server::WireReader reader() && = delete;
    // The data as 32-bit words.
    std::vector<uint32_t> words() const;

    uint32_t result = kNone;
    server::Bytes data;
};

struct WireHero {
    static WireHero read(server::WireReader& in);

    uint32_t kind = 0, quality = 0, exceed = 0, level = 0, exp = 0, isProtected = 0, weaponForm = 0, weaponLevel = 0;
    uint16_t id = 0;
    // In the wire's order of slots.
    std::array<uint16_t, 4> worn{};
    std::array<uint32_t, 4> skills{};
};

struct WirePiece {
    static WirePiece read(server::WireReader& in);

    uint32_t kind = 0, aptitude = 0, baseValue = 0, exp = 0, level = 0;
    uint16_t id = 0;
    std::array<uint32_t, 10> extras{};
};

// The players of a list of assists, as 5005 and 5006 answer.
std::vector<uint32_t> assistIds(const Reply& reply);

enum StatusField {
    kVip,
    kLevel,
    kExp,
    kMaxStamina,
    kLeadership,
    kFriendPoints,
    kSouls = 9,
    kSweepsLeft,
    kSweepsPerDay
};
using WireStatus = std::array<uint32_t, 13>;

struct WireLists {
    std::vector<uint16_t> all, team, bench;
    std::map<uint16_t, uint16_t> wearers;
};

class TestClient {
public:
    explicit TestClient(uint16_t port);
    ~TestClient();
    TestClient(const TestClient&) = delete;

    // The status code and the body.
    static std::pair<int, std::string> get(uint16_t port, const std::string& target);

    void sendBytes(std::span<const uint8_t> bytes);
    void send(uint32_t code, const Body& body = {});
    // False once the server has closed the connection.
    bool trySend(uint32_t code, const Body& body = {});
    // Whether the server closes the connection within the wait, unread replies aside.
    bool isClosed(int waitMs = kUntilItComes);
    // Nothing once the server has closed the connection, or after the wait.
    std::optional<server::Frame> receive(int waitMs = kUntilItComes);
    // Frames with another code are kept as pushes.
    Reply ask(uint32_t code, const Body& body = {});
    // The bodies of that push so far, which are then forgotten.
    std::vector<server::Bytes> takePushes(uint32_t code);

    WireStatus status();
    WireLists lists();
    std::map<uint16_t, WireHero> heroes();
    std::map<uint16_t, WirePiece> pieces();
    // By consume type, or by id.
    uint32_t counter(uint32_t type);
    uint32_t props(uint32_t id);
    // The replies to the whole initial load.
    std::map<uint32_t, server::Bytes> load();

private:
    bool readExactly(std::span<uint8_t> bytes, int waitMs);

    int m_socket;
    std::multimap<uint32_t, server::Bytes> m_pushes;
};
