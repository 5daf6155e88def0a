// One HTTP request: its address, and whatever the sender wants back with the reply.
#pragma once

#include <cstdint>
#include <string>

class RZHttpParam {
public:
    void setType(uint32_t type) { m_type = type; }
    uint32_t getType() const { return m_type; }
    // The full URL. It may hold credentials: never log it.
    void setAddress(std::string address) { m_address = std::move(address); }
    const std::string& getAddress() const { return m_address; }
    void setStringParam(std::string value) { m_stringParam = std::move(value); }
    const std::string& getStringParam() const { return m_stringParam; }
    void setIntParam(uint32_t value) { m_intParam = value; }
    uint32_t getIntParam() const { return m_intParam; }

private:
    uint32_t m_type = 0;
    std::string m_address;
    std::string m_stringParam;
    uint32_t m_intParam = 0;
};
