// What a screen shows for the id of a drop record: a name, a picture, an amount and the kind of thing.
#pragma once

#include <cstdint>
#include <string>

class DropItemInfor {
public:
    enum DropType : uint32_t {
        kDropTypeHero,
        kDropTypeHeroFrag,
        kDropTypeEqu,
        kDropTypeEquFrag,
        kDropTypeProps,  // a consumable, gift bag or present
        kDropTypeUnknown,
    };

    explicit DropItemInfor(uint32_t resId);

    uint32_t getResId() const { return m_resId; }
    std::string getName() const { return m_name; }
    std::string getImageName() const { return m_imageName; }
    uint32_t getCount() const { return m_count; }
    DropType getDropType() const { return m_dropType; }

private:
    template <class DropRes>
    void describeHero(const DropRes* drop);
    void describeEqu(uint32_t equResId, uint32_t count);
    void describeProps(uint32_t propsResId, uint32_t count);
    void describe(const std::string& name, const std::string& imageName, uint32_t count);

    uint32_t m_resId;
    std::string m_name;
    std::string m_imageName;
    uint32_t m_count = 0;
    DropType m_dropType = kDropTypeUnknown;
};
