// Writes JSON table sources into a configuration database, and collects what is wrong with them. Their form is
// described in content/tables/README.md.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "config/database/Table.h"

class ResManage;

class TableImport {
public:
    explicit TableImport(ResManage& database) : m_database(database) {}

    // Every .json file of the folder.
    void addFolder(const std::string& folder);
    void addSource(const std::string& fileName, const std::string& json);

    // Each names its file and row, counted from 1.
    const std::vector<std::string>& errors() const { return m_errors; }

private:
    void addRow(const tables::Table& table, const tables::Row& row, const std::string& place);
    void report(const std::string& place, const std::string& problem);

    ResManage& m_database;
    std::map<uint32_t, std::string> m_placeOfId;
    std::vector<std::string> m_errors;
};
