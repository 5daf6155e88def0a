// The tab that each tabbed screen showed last, so that it opens there again.
#pragma once

#include <cstdint>
#include <memory>

// Plain storage shared through getInstance: a screen writes its tab when it changes and reads it
// on opening.
class LayerStatus {
public:
    // The enumerators are the numbers to store in the matching field. Inserting one in the middle
    // shifts those after it.
    enum PropsTab : uint32_t { kBagTabProps, kBagTabEqu, kBagTabEquFrag };
    enum MallTab : uint32_t { kMallTabProps, kMallTabGiftBag };
    enum EmailTab : uint32_t { kMailTabStrength, kMailTabSystem };
    enum PVPTab : uint32_t { kPVPTabArena, kPVPTabExchange, kPVPTabRank, kPVPTabGrand };
    enum VIPTab : uint32_t { kVIPTabRecharge, kVIPTabPrivilege };

    static void init();
    static void destroy();
    static LayerStatus* getInstance();

    // The setters take any number without a range check, so the caller must pass a value of the
    // matching enum.
    void setPropsListStat(uint32_t value) { m_propsListStat = value; }
    uint32_t getPropsListStat() const { return m_propsListStat; }
    void setMallListStat(uint32_t value) { m_mallListStat = value; }
    uint32_t getMallListStat() const { return m_mallListStat; }
    void setEmailListStat(uint32_t value) { m_emailListStat = value; }
    uint32_t getEmailListStat() const { return m_emailListStat; }
    void setPVPStat(uint32_t value) { m_pvpStat = value; }
    uint32_t getPVPStat() const { return m_pvpStat; }
    void setVIPStat(uint32_t value) { m_vipStat = value; }
    uint32_t getVIPStat() const { return m_vipStat; }

private:
    static std::unique_ptr<LayerStatus> sm_instance;

    // 0 is the first enumerator of each enum, so every screen starts on that tab.
    uint32_t m_propsListStat = 0;
    uint32_t m_mallListStat = 0;
    uint32_t m_emailListStat = 0;
    uint32_t m_pvpStat = 0;
    uint32_t m_vipStat = 0;
};
