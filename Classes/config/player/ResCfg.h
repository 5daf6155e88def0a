// The version of the configuration data, which the resource update compares with the server's.
#pragma once

#include <cstdint>

class ResCfg {
public:
    struct Row {
        uint32_t resVersion = 0;
    };

    ResCfg() = default;
    explicit ResCfg(Row row) : m_row(row) {}
    explicit ResCfg(uint32_t version) : m_row{version} {}
    const Row& row() const { return m_row; }

    uint32_t getResVersion() const { return m_row.resVersion; }
    void setResVersion(uint32_t version) { m_row.resVersion = version; }

private:
    Row m_row;
};
