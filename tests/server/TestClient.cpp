/*
 * Talks to the server over blocking loopback sockets and decodes replies field by field. Requests
 * with typed results go through ask, which returns the frame with the request's code and puts
 * frames with other codes aside until takePushes collects them. The decoders depend on reading
 * fields in exactly the wire's order and widths, since one wrong read shifts all that follow.
 * Failures are recorded as test expectations and do not stop the caller, which may then get an
 * empty or default result.
 */
#include "tests/server/TestClient.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

using server::Bytes;
using server::Frame;
using server::WireReader;

namespace {

// A consume type is an offset from this id: type 3 is looked up as 41000003.
constexpr uint32_t kFirstConsumable = 41000000;

template <class Item>
std::map<uint16_t, Item> readItems(const Reply& reply) {
    WireReader in = reply.reader();
    std::map<uint16_t, Item> items;
    // The count comes first and the records follow without separators. A repeated id replaces the
    // earlier record, so the map may be smaller than the count.
    for (uint32_t left = in.u32(); left > 0; --left) {
        Item item = Item::read(in);
        items[item.id] = item;
    }
    // A record decoded too short leaves bytes over, and one decoded too long runs out of them;
    // either shows here.
    EXPECT_TRUE(in.ok() && in.remaining() == 0);
    return items;
}

}  // namespace

std::vector<uint32_t> Reply::words() const {
    WireReader in = reader();
    // Bytes beyond the last full word are left out: 10 bytes give 2 words.
    std::vector<uint32_t> words(data.size() / 4);
    for (uint32_t& word : words) word = in.u32();
    return words;
}

// Takes 70 bytes: a 4-byte kind, a 2-byte id, eight words, four 2-byte worn ids, four skill words
// and two weapon words. Three of the eight words are read into a throwaway variable just to keep
// the position.
WireHero WireHero::read(WireReader& in) {
    WireHero hero;
    uint32_t unused = 0;
    hero.kind = in.u32();
    hero.id = in.u16();
    for (uint32_t* field :
         {&hero.quality, &hero.exceed, &hero.level, &hero.exp, &unused, &unused, &unused, &hero.isProtected}) {
        *field = in.u32();
    }
    for (uint16_t& piece : hero.worn) piece = in.u16();
    for (uint32_t& level : hero.skills) level = in.u32();
    hero.weaponForm = in.u32();
    hero.weaponLevel = in.u32();
    return hero;
}

WirePiece WirePiece::read(WireReader& in) {
    WirePiece piece;
    piece.kind = in.u32();
    piece.id = in.u16();
    for (uint32_t* field : {&piece.aptitude, &piece.baseValue, &piece.exp, &piece.level}) *field = in.u32();
    for (uint32_t& extra : piece.extras) extra = in.u32();
    return piece;
}

std::vector<uint32_t> assistIds(const Reply& reply) {
    WireReader in = reply.reader();
    std::vector<uint32_t> ids(in.u32());
    // An entry has no length of its own, so its word, string, hero and pieces must all be decoded
    // to reach the next id.
    for (uint32_t& id : ids) {
        id = in.u32();
        in.u32();
        in.string();
        WireHero::read(in);
        for (uint32_t left = in.u32(); left > 0; --left) WirePiece::read(in);
    }
    EXPECT_TRUE(in.ok() && in.remaining() == 0);
    return ids;
}

TestClient::TestClient(uint16_t port) : m_socket(socket(AF_INET, SOCK_STREAM, 0)) {
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    const int on = 1;
    // Sends small frames at once instead of holding them back to be merged with later ones.
    setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    EXPECT_EQ(connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
}

TestClient::~TestClient() {
    close(m_socket);
}

std::pair<int, std::string> TestClient::get(uint16_t port, const std::string& target) {
    TestClient client(port);
    // Asking the server to close the connection gives the read below its end.
    const std::string request = "GET " + target + " HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n";
    client.sendBytes(Bytes(request.begin(), request.end()));
    const std::string response = readToEnd(client.m_socket).value_or("");
    const size_t body = response.find("\r\n\r\n");
    if (body == std::string::npos) return {0, ""};
    // Parsing starts at the first space and stops after the digits, so "HTTP/1.1 200 OK" gives
    // 200. The body starts after the four bytes of the blank line.
    return {std::stoi(response.substr(response.find(' '))), response.substr(body + 4)};
}

void TestClient::sendBytes(std::span<const uint8_t> bytes) {
    // Without MSG_NOSIGNAL, sending on a closed connection could end the test process with
    // SIGPIPE.
    EXPECT_EQ(::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
}

void TestClient::send(uint32_t code, const Body& body) {
    sendBytes(Frame{code, body.bytes()}.encode());
}

bool TestClient::readExactly(std::span<uint8_t> bytes, int waitMs) {
    pollfd source{m_socket, POLLIN};
    // An empty body must succeed without polling, or a frame without one would wait for bytes of
    // the next.
    if (bytes.empty()) return true;
    // The wait covers the arrival of the first bytes; after that recv blocks until all have come
    // or the connection ends, which gives a short count and false.
    return poll(&source, 1, waitMs) == 1 &&
           recv(m_socket, bytes.data(), bytes.size(), MSG_WAITALL) == std::ssize(bytes);
}

bool TestClient::trySend(uint32_t code, const Body& body) {
    const Bytes bytes = Frame{code, body.bytes()}.encode();
    return ::send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
}

bool TestClient::isClosed(int waitMs) {
    pollfd source{m_socket, POLLIN};
    std::array<uint8_t, 4096> unread{};
    while (poll(&source, 1, waitMs) == 1) {
        // Zero means an orderly close and a negative result an error such as a reset; both count
        // as closed. The wait begins anew after each chunk of unread data.
        if (recv(m_socket, unread.data(), unread.size(), 0) <= 0) return true;
    }
    return false;
}

std::optional<Frame> TestClient::receive(int waitMs) {
    std::array<uint8_t, 8> header{};
    if (!readExactly(header, waitMs)) return std::nullopt;
    WireReader in(header);
    // The length counts the 8-byte header too: a frame of 20 has a body of 12. The code is the
    // header's second word, read once the body is complete.
    Bytes body(in.u32() - header.size());
    return readExactly(body, waitMs) ? std::optional(Frame{in.u32(), body}) : std::nullopt;
}

Reply TestClient::ask(uint32_t code, const Body& body) {
    send(code, body);
    while (auto frame = receive()) {
        // The body's first word is the result and the rest is the data. If no answer comes, the
        // default reply carries kNone.
        if (frame->code == code) return {WireReader(frame->body).u32(), {frame->body.begin() + 4, frame->body.end()}};
        m_pushes.emplace(frame->code, frame->body);
    }
    return {};
}

std::vector<Bytes> TestClient::takePushes(uint32_t code) {
    // The first request lets a new day begin; whatever has been pushed by then comes before the second's reply.
    ask(2030);
    ask(2030);
    std::vector<Bytes> bodies;
    // Pushes with the same code keep the order in which they arrived.
    for (auto [push, end] = m_pushes.equal_range(code); push != end; ++push) bodies.push_back(push->second);
    m_pushes.erase(code);
    return bodies;
}

WireStatus TestClient::status() {
    const Reply reply = ask(3008);
    WireStatus status{};
    if (reply.result != 0) return status;
    // The status is the last 52 bytes of the reply, 13 words of 4, so whatever precedes it is
    // skipped. A refused request gives all zeros.
    WireReader in(std::span(reply.data).last(sizeof status));
    for (uint32_t& field : status) field = in.u32();
    return status;
}

WireLists TestClient::lists() {
    const Reply reply = ask(2000);
    WireReader in = reply.reader();
    WireLists lists{in.u16List()};
    const uint16_t captain = in.u16();
    lists.team = in.u16List();
    lists.bench = in.u16List();
    // The captain is sent separately but must be the first of the team; at throws if the team is
    // empty.
    EXPECT_EQ(captain, lists.team.at(0));
    for (uint32_t left = in.u32(); left > 0; --left) {
        // Read in a statement of its own, so that the piece is certain to be taken before its
        // wearer.
        const uint16_t piece = in.u16();
        lists.wearers[piece] = in.u16();
    }
    return lists;
}

std::map<uint16_t, WireHero> TestClient::heroes() {
    return readItems<WireHero>(ask(2003, Body().u32(1).u32(UINT16_MAX)));
}

std::map<uint16_t, WirePiece> TestClient::pieces() {
    return readItems<WirePiece>(ask(2004, Body().u32(1).u32(UINT16_MAX)));
}

uint32_t TestClient::counter(uint32_t type) {
    return props(kFirstConsumable + type);
}

uint32_t TestClient::props(uint32_t id) {
    const std::vector<uint32_t> words = ask(2021).words();
    // Word 0 is skipped, then ids and amounts alternate: the id at 1 has its amount at 2. An id
    // that is not listed gives 0, the same as an amount of zero.
    for (size_t i = 1; i + 1 < words.size(); i += 2) {
        if (words[i] == id) return words[i + 1];
    }
    return 0;
}

std::map<uint32_t, Bytes> TestClient::load() {
    std::map<uint32_t, Bytes> replies;
    for (uint32_t code : {3008, 2000, 2004, 2003, 2005, 2031, 2021, 4013, 4014, 4015, 4018, 6051,
                          6052, 6053, 5001, 5004, 2025, 6002, 6001, 6021, 6024, 6026, 2052, 5017}) {
        const Reply reply = ask(code, code == 2003 || code == 2004 ? Body().u32(1).u32(UINT16_MAX) : Body());
        // A refused request is reported with its code, and the remaining ones are still asked.
        EXPECT_EQ(reply.result, 0u) << code;
        replies[code] = reply.data;
    }
    return replies;
}
