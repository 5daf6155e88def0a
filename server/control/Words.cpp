/*
 * Eats the line from the front, one word at a time, and once something asked for is missing or
 * malformed, the line stays wrong for good.
 */
#include "server/control/Words.h"

#include <charconv>
#include <utility>

namespace server {
namespace {

constexpr char kBlanks[] = " \t\r";

}  // namespace

std::string Words::word() {
    std::string first = m_rest.substr(0, m_rest.find_first_of(kBlanks));
    m_ok = m_ok && !first.empty();
    m_rest.erase(0, first.size());
    skipBlanks();
    return first;
}

uint32_t Words::number() {
    const std::string digits = word();
    const char* end = digits.data() + digits.size();
    uint32_t value = 0;
    auto [stop, error] = std::from_chars(digits.data(), end, value);
    // The number must fill the whole word and fit: "12x", "-1" and "4294967296" all spoil the
    // line.
    m_ok = m_ok && error == std::errc() && stop == end;
    return value;
}

std::string Words::text() {
    m_ok = m_ok && !m_rest.empty();
    return std::exchange(m_rest, "");
}

void Words::skipBlanks() {
    m_rest.erase(0, m_rest.find_first_not_of(kBlanks));
}

}  // namespace server
