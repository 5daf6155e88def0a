#pragma once

#include <cstdint>
#include <string>

#include "login/record/RecordList.h"

// A hero that a new player may start with, and the list of them from the login reply.
class OriginalHero {
public:
    OriginalHero(uint32_t id, const std::string& name, const std::string& description)
        : m_id(id), m_name(name), m_description(description) {}

    uint32_t getHeroID() const { return m_id; }
    const std::string& getHeroName() const { return m_name; }
    const std::string& getHeroDescription() const { return m_description; }

    static int insertHeroInfo(std::unique_ptr<OriginalHero> hero) { return m_heroInfo.insert(std::move(hero)); }
    static int getHeroCount() { return m_heroInfo.size(); }
    static OriginalHero* getHeroInfoByIndex(int index) { return m_heroInfo.at(index); }
    static void destroyHeroInfo() { m_heroInfo.clear(); }

private:
    uint32_t m_id;
    std::string m_name;
    std::string m_description;

    static inline RecordList<OriginalHero> m_heroInfo;
};
