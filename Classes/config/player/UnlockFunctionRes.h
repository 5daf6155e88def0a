// The conditions that open one function of the game. Any one of them is enough.
#pragma once

#include <algorithm>

#include "config/pool/BaseRes.h"

// Describes one function of the game and the list of conditions for it. A record is built either
// from a complete Row or from an id alone, to be filled through the setters. It stores the
// conditions but does not judge them; callers walk getDesVet() as far as getTargetCount() says.
class UnlockFunctionRes : public BaseRes {
public:
    // Numbers without a name can still occur in a field. The default of a Row is 0, which is not
    // kFunctionNone.
    enum FunctionType : uint32_t {
        kFunctionRefinery = 3,
        kFunctionEquForge = 5,
        kFunctionSancUpgrade = 8,
        kFunctionSancEvolve = 9,
        kFunctionSkillUpgrade = 10,
        kFunctionLineup = 11,
        kFunctionMember4 = 13,
        kFunctionMember5 = 14,
        kFunctionBench1 = 15,
        kFunctionBench2 = 16,
        kFunctionBench3 = 17,
        kFunctionActivityStory = 18,
        kFunctionExpertStory = 19,
        kFunctionSweep = 20,
        kFunctionThirdSpeed = 21,
        kFunctionArena = 23,
        kFunctionFriends = 25,
        kFunctionAssist = 26,
        kFunctionFirstEquipment = 27,
        kFunctionNone = 28,
    };
    enum UnlockTargetType : uint32_t { kUnlockByLevel, kUnlockByVip, kUnlockBySection };
    // An UnlockTargetType and the level or section id it asks for.
    using Condition = std::pair<uint32_t, uint32_t>;

    struct Row {
        uint32_t id = 0;
        FunctionType functionType{};
        uint32_t targetCount = 0;
        std::vector<Condition> conditions;
        std::string description;
    };

    explicit UnlockFunctionRes(Row row) : BaseRes(row.id), m_row(std::move(row)) {}
    // Until the setters are called, the function type is 0 and the condition list is empty, so
    // getTargetCount() gives 0.
    explicit UnlockFunctionRes(uint32_t resId) : UnlockFunctionRes(Row{.id = resId}) {}
    const Row& row() const { return m_row; }

    FunctionType getFunctionType() const { return m_row.functionType; }
    const std::string& getDescription() const { return m_row.description; }

    void setFunctionType(FunctionType functionType) { m_row.functionType = functionType; }
    void setDescription(const std::string& description) { m_row.description = description; }

    // The reference is to the live list, so setDesVet invalidates iterators taken from it.
    const std::vector<Condition>& getDesVet() const { return m_row.conditions; }
    void setDesVet(const std::vector<Condition>& conditions) { m_row.conditions = conditions; }
    // Never more than the list holds, since callers walk it by this count.
    uint32_t getTargetCount() const {
        // A count of 3 with two conditions gives 2, while a count of 1 leaves the second condition
        // out. Limiting on reading lets the setters run in either order.
        return std::min(m_row.targetCount, static_cast<uint32_t>(m_row.conditions.size()));
    }
    void setTatgetCount(uint32_t count) { m_row.targetCount = count; }

private:
    Row m_row;
};
