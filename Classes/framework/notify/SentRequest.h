// A request as the game sent it: its command code, what it carried and the screen that sent it. The controller keeps
// one for each reply that it awaits, and hands it to whoever settles the request: the screen that handles the reply,
// or the screens told of a resync when the reply went with the link. So no screen keeps a copy of what it sent.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "stage/base/RefPtr.h"

// A stack of pieces or fragments goes as its kind, quality and count.
template <class T>
constexpr bool kIsStack = requires(const T& stack) {
    stack.getResId() + stack.getCount();
};

struct SentRequest {
    uint32_t code = 0;
    // Its numbers in the order sent (ids, kinds, counts; a list's members in turn), and its text, if any.
    std::vector<uint32_t> numbers;
    std::string text;
    // For a request that replaces a text of the player's, such as his name, that text as it stood when it was sent.
    std::string replaced;
    // The screen that sent it. It is held until the request is settled, and only ever compared.
    stage::RefPtr<const stage::Ref> sender;

    bool isFrom(const stage::Ref* screen) const { return screen && sender.get() == screen; }
    // 0 past the end.
    uint32_t number(size_t index) const { return index < numbers.size() ? numbers[index] : 0; }

    // The record of a request sent with these arguments, as the wrappers pass them to the senders.
    template <class... Args>
    static SentRequest of(uint32_t code, const Args&... args) {
        SentRequest sent{.code = code};
        (sent.carry(args), ...);
        return sent;
    }

private:
    template <class T>
    void carry(const T& value) {
        if constexpr (std::is_convertible_v<T, std::string>) {
            text = value;
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            numbers.push_back(static_cast<uint32_t>(value));
        } else if constexpr (kIsStack<T>) {
            carry(value.getResId());
            carry(value.getQuality());
            carry(value.getCount());
        } else {
            for (const auto& member : value) carry(member);
        }
    }
};
