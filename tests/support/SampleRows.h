// A row for any table of the configuration database in which every number and text differs from all the others, so
// that a value in the wrong place shows.
#pragma once

#include <map>

#include "config/database/Table.h"

class SampleRows {
public:
    tables::Row next(const tables::Table& table) {
        tables::Row row;
        for (const tables::Field& field : table.fields) {
            row.push_back(field.isText ? fill<std::string>(field, [&] { return text(); })
                                       : fill<uint32_t>(field, [&] { return number(field); }));
        }
        return table.normalize(row);
    }

private:
    static constexpr uint32_t kListLength = 2;

    template <class Element, class Make>
    static tables::Value fill(const tables::Field& field, Make make) {
        static const std::map<std::string, size_t> kFixedLengths = {{"hurtAddition", 16}, {"addProperty", 13}};
        if (field.shape == tables::Field::Shape::Single) return make();

        size_t count = field.shape == tables::Field::Shape::Run ? field.columns.size() : kListLength * field.entrySize;
        if (kFixedLengths.contains(field.columns.front())) count = kFixedLengths.at(field.columns.front());
        std::vector<Element> elements;
        while (elements.size() < count) elements.push_back(make());
        return elements;
    }

    // Above the signed range, which the database has to carry too.
    uint32_t number(const tables::Field& field) {
        const std::string& column = field.columns.front();
        const bool countsAList = column == "dropItemCount" || column == "orTargetCount";
        return countsAList ? kListLength : 0x80000000U + ++m_count;
    }

    std::string text() { return "英雄'\"\\" + std::to_string(++m_count); }

    uint32_t m_count = 0;
};
