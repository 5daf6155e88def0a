// Converts between the members of records (numbers, enumerations, texts, arrays, lists of structures) and the four
// kinds of value that a table knows.
#pragma once

#include <array>
#include <tuple>
#include <type_traits>

#include "config/database/Table.h"

namespace tables {

template <class T>
constexpr bool kIsScalar = std::is_integral_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>;

template <class T>
constexpr bool kHoldsText = std::is_same_v<T, std::string> || requires(T list) {
    list[0].c_str();
};

// The members of a structure that a list holds, in stored order. Other structures add an overload beside their table.
inline auto partsOf(std::pair<uint32_t, uint32_t>& pair) {
    return std::tie(pair.first, pair.second);
}

template <class T, class Visit>
void forEachScalar(T& value, const Visit& visit) {
    if constexpr (kIsScalar<T>) {
        visit(value);
    } else if constexpr (requires { value.begin(); }) {
        for (auto& element : value) forEachScalar(element, visit);
    } else {
        std::apply([&](auto&... parts) { (forEachScalar(parts, visit), ...); }, partsOf(value));
    }
}

template <class Member>
size_t entrySizeOf() {
    size_t size = 1;
    if constexpr (!kIsScalar<Member>) {
        typename Member::value_type entry{};
        size = 0;
        forEachScalar(entry, [&](auto&) { ++size; });
    }
    return size;
}

template <class Member>
using Stored = std::conditional_t<kHoldsText<Member>, std::string, uint32_t>;

template <class Member>
Value toValue(Member member) {
    if constexpr (kIsScalar<Member>) {
        return static_cast<Stored<Member>>(member);
    } else {
        std::vector<Stored<Member>> flat;
        forEachScalar(member, [&](auto& scalar) { flat.push_back(scalar); });
        return flat;
    }
}

// A list takes whole entries only; an array ignores surplus values and keeps 0 for missing ones.
template <class Member>
void fromValue(const Value& value, Member& member) {
    if constexpr (kIsScalar<Member>) {
        member = static_cast<Member>(std::get<Stored<Member>>(value));
    } else {
        const auto& flat = std::get<std::vector<Stored<Member>>>(value);
        if constexpr (requires { member.resize(0); }) member.resize(flat.size() / entrySizeOf<Member>());
        size_t next = 0;
        forEachScalar(member, [&]<class Scalar>(Scalar& scalar) {
            if (next < flat.size()) scalar = static_cast<Scalar>(flat[next++]);
        });
    }
}

}  // namespace tables
