// A value for a `?` placeholder of an SQL statement: an integer, a real number or a text.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace rzio {

// Converts implicitly, so that a call can list its values: `updateData(sql, {id, name, 0.5})`.
class RZSqlValue {
public:
    using Variant = std::variant<int64_t, double, std::string>;

    template <typename T>
    requires std::integral<T> || std::is_enum_v<T> RZSqlValue(T value) : m_value(static_cast<int64_t>(value)) {}
    RZSqlValue(double value) : m_value(value) {}
    RZSqlValue(std::string text) : m_value(std::move(text)) {}
    RZSqlValue(const char* text) : m_value(std::string(text)) {}

    const Variant& get() const { return m_value; }

private:
    Variant m_value;
};

using RZSqlValues = std::vector<RZSqlValue>;

}  // namespace rzio
