// How long a test waits. What it expects may take any time on a busy machine, so it waits for that for as long as its
// own time-out allows, which ends a test that would hang; only a wait for something that must not come is short.
#pragma once

#include <sys/socket.h>

#include <optional>
#include <string>
#include <vector>

// As poll() takes it.
inline constexpr int kUntilItComes = -1;

// Everything that comes on a socket up to the peer's end of the connection; nothing when the peer resets it.
inline std::optional<std::string> readToEnd(int socket) {
    std::string text;
    for (std::vector<char> chunk(1 << 16);;) {
        const ssize_t size = recv(socket, chunk.data(), chunk.size(), 0);
        if (size == 0) return text;
        if (size < 0) return std::nullopt;
        text.append(chunk.data(), size);
    }
}
