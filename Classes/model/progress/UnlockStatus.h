// Whether one game function is open, and what to tell the player while it is not.
#pragma once

#include <cstdint>
#include <string>

#include "config/player/UnlockFunctionRes.h"
#include "stage/base/Ref.h"

class UnlockStatus : public stage::Ref {
public:
    void setResId(uint32_t value) { m_resId = value; }
    uint32_t getResId() const { return m_resId; }
    void setFunctionType(UnlockFunctionRes::FunctionType value) { m_functionType = value; }
    UnlockFunctionRes::FunctionType getFunctionType() const { return m_functionType; }
    void setIsOpen(bool value) { m_isOpen = value; }
    bool getIsOpen() const { return m_isOpen; }
    void setDescription(const std::string& text) { m_description = text; }
    std::string getDescription() const { return m_description; }
    void setUnlockLV(uint32_t value) { m_unlockLV = value; }
    uint32_t getUnlockLV() const { return m_unlockLV; }

private:
    uint32_t m_resId = 0;
    UnlockFunctionRes::FunctionType m_functionType = UnlockFunctionRes::kFunctionNone;
    bool m_isOpen = false;
    std::string m_description;
    uint32_t m_unlockLV = 0;  // 0 when no level opens it
};
