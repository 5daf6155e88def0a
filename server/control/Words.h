// Takes a console line apart. A missing word or a bad number marks the whole line as wrong.
#pragma once

#include <cstdint>
#include <string>

namespace server {

class Words {
public:
    explicit Words(std::string line) : m_rest(std::move(line)) { skipBlanks(); }

    std::string word();
    uint32_t number();
    uint32_t numberOr(uint32_t fallback) { return m_rest.empty() ? fallback : number(); }
    // All that is left of the line.
    std::string text();

    // Whether all that was asked for was there, and nothing more.
    bool isComplete() const { return m_ok && m_rest.empty(); }

private:
    void skipBlanks();

    std::string m_rest;
    bool m_ok = true;
};

inline constexpr char kWrongArguments[] = "wrong arguments";

}  // namespace server
