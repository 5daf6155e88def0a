// The state of the monthly sign-in, the first-days presents, the prize wheel and the recharge offers.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class WelfareInformation {
public:
    enum PresentFlag : uint32_t { kPresentLocked, kPresentClaimable, kPresentClaimed };
    static constexpr uint32_t kCumuClaimed = 1;

    static void init();
    static void destroy();
    static WelfareInformation* getInstance();

    void setSignResId(uint32_t value) { m_signResId = value; }
    uint32_t getSignResId() const { return m_signResId; }
    void setDayNow(uint32_t value) { m_dayNow = value; }
    uint32_t getDayNow() const { return m_dayNow; }
    void setSignCount(uint32_t value) { m_signCount = value; }
    uint32_t getSignCount() const { return m_signCount; }
    void setIsSign(uint32_t value) { m_isSign = value; }
    uint32_t getIsSign() const { return m_isSign; }
    // The numbers of sign-ins that earn the cumulative rewards, in the order of their flags.
    std::vector<uint32_t> getReceiveDay() const;
    void setCumuFlag(uint32_t flag) { m_cumuFlags.push_back(flag); }
    void changeCumuFlag(uint32_t index, uint32_t flag);
    void clearCumuFlags() { m_cumuFlags.clear(); }
    const std::vector<uint32_t>& getCumuFlags() const { return m_cumuFlags; }

    void setPresentFlag(uint32_t flag) { m_presentFlags.push_back(flag); }
    void changePresentFlag(uint32_t index, uint32_t flag);
    void clearPresentFlags() { m_presentFlags.clear(); }
    const std::vector<uint32_t>& getPresentFlags() const { return m_presentFlags; }

    void setItemResIds(const std::vector<uint32_t>& resIds) { m_itemResIds = resIds; }
    const std::vector<uint32_t>& getItemResIds() const { return m_itemResIds; }
    void setLoginDay(uint32_t value) { m_loginDay = value; }
    uint32_t getLoginDay() const { return m_loginDay; }
    void setFreeCount(uint32_t value) { m_freeCount = value; }
    uint32_t getFreeCount() const { return m_freeCount; }
    void setTomFreeCount(uint32_t value) { m_tomFreeCount = value; }
    uint32_t getTomFreeCount() const { return m_tomFreeCount; }
    void setFreeSec(uint32_t value) { m_freeSec = value; }
    uint32_t getFreeSec() const { return m_freeSec; }
    void setItemIndex(uint32_t value) { m_itemIndex = value; }
    uint32_t getItemIndex() const { return m_itemIndex; }
    // Forgets the prize wheel and turns off the three red dots.
    void clear();

    // An offer keeps the first value it was given.
    void setRechargeInfor(uint32_t offerId, uint32_t value) { m_rechargeInfor.emplace(offerId, value); }
    const std::map<uint32_t, uint32_t>& getRechargeInfor() const { return m_rechargeInfor; }

    void setSignNotify(bool value) { m_signNotify = value; }
    bool getSignNotify() const { return m_signNotify; }
    void setBeginNotify(bool value) { m_beginNotify = value; }
    bool getBeginNotify() const { return m_beginNotify; }
    void setLuckyNotify(bool value) { m_luckyNotify = value; }
    bool getLuckyNotyfy() const { return m_luckyNotify; }

private:
    static std::unique_ptr<WelfareInformation> sm_instance;

    uint32_t m_signResId = 0;
    uint32_t m_dayNow = 0;
    uint32_t m_signCount = 0;
    uint32_t m_isSign = 0;
    uint32_t m_loginDay = 0;
    uint32_t m_freeCount = 0;
    uint32_t m_tomFreeCount = 0;  // the free spins that logging in tomorrow will give
    uint32_t m_freeSec = 0;       // until the next free spin may be used
    uint32_t m_itemIndex = 0;     // where the next spin will stop
    bool m_signNotify = false;
    bool m_beginNotify = false;
    bool m_luckyNotify = false;
    std::vector<uint32_t> m_cumuFlags;
    std::vector<uint32_t> m_presentFlags;
    std::vector<uint32_t> m_itemResIds;
    std::map<uint32_t, uint32_t> m_rechargeInfor;
};
