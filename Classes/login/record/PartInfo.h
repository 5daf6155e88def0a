/*
 * Keeps the zones in one static list that owns them, and a bare pointer to the chosen one.
 * connectResServer takes the resource server's address and port from that choice, and fails when
 * there is none. The choice is shared by the whole program and is valid only as long as the list
 * is not cleared.
 */
#pragma once

#include <cstdint>
#include <string>

#include "login/record/RecordList.h"

// One server zone of the login reply, with the list of them all and the one the player chose.
class PartInfo {
public:
    PartInfo(uint32_t id, const std::string& name, const std::string& gateAddress, uint16_t gatePort, uint32_t status,
             const std::string& resAddress, uint32_t resPort, const std::string& fileAddress, uint32_t filePort,
             const std::string& callbackAddress)
        : m_id(id),
          m_name(name),
          m_gateAddress(gateAddress),
          m_gatePort(gatePort),
          m_status(status),
          m_resAddress(resAddress),
          m_resPort(resPort),
          m_fileAddress(fileAddress),
          m_filePort(filePort),
          m_callbackAddress(callbackAddress) {}

    uint32_t getPartID() const { return m_id; }
    const std::string& getPartName() const { return m_name; }
    const std::string& getIpAddress() const { return m_gateAddress; }
    uint16_t getPort() const { return m_gatePort; }
    uint32_t getPartStatus() const { return m_status; }
    const std::string& getResAddress() const { return m_resAddress; }
    // Kept in 32 bits, but connectResServer narrows it to 16 when it connects.
    uint32_t getResPort() const { return m_resPort; }
    const std::string& getFileAddress() const { return m_fileAddress; }
    uint32_t getFilePort() const { return m_filePort; }

    static int insertPartInfo(std::unique_ptr<PartInfo> part) { return m_partInfo.insert(std::move(part)); }
    static int getPartInfoSize() { return m_partInfo.size(); }
    static PartInfo* getPartInfoByIndex(int index) { return m_partInfo.at(index); }
    static void destroyPartInfo() {
        // The chosen zone normally belongs to the list, so the pointer is dropped before the list
        // frees what it points to.
        sm_selectPart = nullptr;
        m_partInfo.clear();
    }
    // Takes no ownership; null means no choice. Later insertions do not disturb the pointer, since
    // the list holds each record by its own unique_ptr.
    static void setSelectPart(PartInfo* part) { sm_selectPart = part; }
    static PartInfo* getSelectPart() { return sm_selectPart; }

private:
    uint32_t m_id;
    std::string m_name;
    std::string m_gateAddress;
    uint16_t m_gatePort;
    uint32_t m_status;
    std::string m_resAddress;
    uint32_t m_resPort;
    std::string m_fileAddress;
    uint32_t m_filePort;
    std::string m_callbackAddress;

    static inline RecordList<PartInfo> m_partInfo;
    static inline PartInfo* sm_selectPart = nullptr;
};
