// The server's dice. The same seed gives the same rolls with any standard library.
#pragma once

#include <cstdint>
#include <vector>

namespace server {

class Random {
public:
    explicit Random(uint64_t seed) : m_state(seed) {}

    // From 0 to bound - 1; 0 for a bound of 0.
    uint32_t below(uint64_t bound);
    // An index into the weights, each as likely as its share of their sum; 0 when all are 0.
    size_t pick(const std::vector<uint32_t>& weights);

private:
    uint64_t m_state;
};

}  // namespace server
