// Owns the records of one table and finds them by id.
#pragma once

#include <map>
#include <memory>

#include "config/pool/BasePool.h"

template <class Res>
class ResPoolTemplate : public BasePool {
public:
    ResPoolTemplate() = default;
    explicit ResPoolTemplate(std::vector<std::unique_ptr<Res>> records) {
        for (auto& record : records) addRes(std::move(record));
    }

    // Returns 1 for null, else 0. A record takes the place of an earlier one with its id.
    int addRes(std::unique_ptr<Res> res) {
        if (!res) return 1;
        const uint32_t id = res->getResId();
        enlist(*res);
        m_resMap[id] = std::move(res);
        return 0;
    }

    Res* getRes(uint32_t id) const {
        const auto found = m_resMap.find(id);
        return found == m_resMap.end() ? nullptr : found->second.get();
    }

    // Hands the record over to the caller. Its id stays in getKey().
    std::unique_ptr<Res> deleteRes(uint32_t id) {
        auto entry = m_resMap.extract(id);
        return entry ? std::move(entry.mapped()) : nullptr;
    }

    int getResCount() const { return static_cast<int>(m_resMap.size()); }

    // The records in table order.
    std::vector<Res*> getAll() const {
        std::vector<Res*> records;
        for (const uint32_t id : getKey()) {
            if (Res* res = getRes(id)) records.push_back(res);
        }
        return records;
    }

protected:
    std::map<uint32_t, std::unique_ptr<Res>> m_resMap;
};
