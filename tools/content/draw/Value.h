// A value of the template language: a number or a text, each readable as the other.
#pragma once

#include "tools/content/Text.h"

#include <variant>

namespace content {

class Value {
public:
    Value() = default;
    Value(double number) : m_value(number) {}
    Value(std::string text) : m_value(std::move(text)) {}

    std::optional<double> number() const {
        if (const double* number = std::get_if<double>(&m_value)) return *number;
        return parseNumber(std::get<std::string>(m_value));
    }

    std::string text() const {
        if (const double* number = std::get_if<double>(&m_value)) return formatNumber(*number);
        return std::get<std::string>(m_value);
    }

    /// Everything but 0 and the empty text is true.
    bool isTrue() const {
        const auto asNumber = number();
        return asNumber ? *asNumber != 0 : !text().empty();
    }

private:
    std::variant<std::string, double> m_value;
};

}  // namespace content
