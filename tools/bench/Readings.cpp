/*
 * Collects figures as lines of text and later reduces them to one value each; appending lets
 * several processes contribute to the same file.
 */
#include "tools/bench/Readings.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <vector>

#include "stage/base/Files.h"
#include "stage/base/Log.h"

namespace bench {

void Readings::add(const std::string& figure, double value, const std::string& remark) const {
    std::fprintf(stderr, "  %s %.2f: %s\n", figure.c_str(), value, remark.c_str());
    stage::Files::append(m_file, stage::format("%s %f\n", figure.c_str(), value));
}

void Readings::print() const {
    using Reading = std::pair<std::string, double>;
    std::vector<Reading> worst;
    std::ifstream file(m_file);
    // Splits at whitespace, so a figure's name must not contain any. Readings of 3 and 5 under one
    // name print as 5.00, and names keep the order of their first appearance.
    for (Reading next; file >> next.first >> next.second;) {
        const auto known = std::ranges::find(worst, next.first, &Reading::first);
        if (known == worst.end()) {
            worst.push_back(next);
        } else {
            known->second = std::max(known->second, next.second);
        }
    }
    for (const auto& [figure, value] : worst) std::printf("%s %.2f\n", figure.c_str(), value);
}

}  // namespace bench
