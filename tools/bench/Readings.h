#pragma once

#include <string>
#include <utility>

namespace bench {

// What has been measured. It lies in a file, because each life of the game is a process of its own.
class Readings {
public:
    explicit Readings(std::string file) : m_file(std::move(file)) {}

    // The remark says what the reading is of, and goes to the standard error with it.
    void add(const std::string& figure, double value, const std::string& remark) const;
    // One `name value` line for each figure that was measured, with its worst reading.
    void print() const;

private:
    std::string m_file;
};

}  // namespace bench
