// The model on the shipped configuration, with frames written out field by field and a record of the notifications.
#pragma once

#include <gmock/gmock.h>

#include <sstream>

#include "config/device/DeviceInfo.h"
#include "control/MainControl.h"
#include "framework/RZEngine.h"
#include "framework/notify/ModelListener.h"
#include "io/RZDataReader.h"
#include "tests/support/ModelFixture.h"

using Bytes = std::vector<uint8_t>;
using Ids = std::vector<uint32_t>;

// "7" is 32 bits, "h7" 16 bits and "'ab" a text with its length.
inline Bytes wire(const std::string& fields) {
    Bytes bytes;
    const auto put = [&](uint64_t value, int size) {
        while (size-- > 0) bytes.push_back(static_cast<uint8_t>(value >> (8 * size)));
    };
    std::istringstream in(fields);
    for (std::string field; in >> field;) {
        if (field[0] == '\'') {
            put(field.size() - 1, 2);
            bytes.insert(bytes.end(), field.begin() + 1, field.end());
        } else if (field[0] == 'h') {
            put(std::stoul(field.substr(1)), 2);
        } else {
            put(std::stoul(field), 4);
        }
    }
    return bytes;
}

constexpr uint32_t kKnight = 13001000;
constexpr uint32_t kClothes = 17001000;
constexpr uint32_t kUnknownKind = 999;

// A green hero of level 3 who wears nothing.
inline std::string heroRecord(uint32_t itemId, uint32_t kind = kKnight) {
    return " " + std::to_string(kind) + " h" + std::to_string(itemId) + " 1 0 3 40 0 0 0 0 h0 h0 h0 h0 0 0 0 0 0 1 ";
}

inline std::string pieceRecord(uint32_t itemId, uint32_t kind = kClothes) {
    return " " + std::to_string(kind) + " h" + std::to_string(itemId) + " 2 100 5 4 0 0 0 0 0 0 0 0 0 9 ";
}

class ProtocolFixture : public ModelFixture, public ModelListener {
protected:
    using Notice = std::pair<uint32_t, uint32_t>;  // id and result

    void SetUp() override {
        ModelFixture::SetUp();
        engine::RZEngine::init();
        DeviceInfo::init();
        Model::getModel()->addListener(this);
    }

    void TearDown() override {
        MainControl::setEnableNotify(false);
        MainControl::clearSendBuffer();
        MainControl::clearRecBuffer();
        engine::RZEngine::destroy();
        ModelFixture::TearDown();
    }

    void updateForCommand(uint32_t id, uint32_t result, const void* data) override {
        m_notices.emplace_back(id, result);
        if (m_onNotice) m_onNotice(id, data);
    }

    static std::unique_ptr<rzio::RZDataReader> readerOf(const Bytes& bytes) {
        return std::make_unique<rzio::RZDataReader>(std::span<const uint8_t>(bytes));
    }

    // Handles a frame, given from after its code.
    static int answer(uint32_t code, const std::string& fields) {
        return MainControl::handleRespone(code, readerOf(wire(fields)));
    }

    // The same, and returns a copy of what the screens were handed.
    template <typename Data>
    Data dataOf(uint32_t code, const std::string& fields) {
        Data copy{};
        m_onNotice = [&](uint32_t id, const void* data) {
            if (id == code) copy = *static_cast<const Data*>(data);
        };
        answer(code, fields);
        m_onNotice = nullptr;
        return copy;
    }

    // Heroes 7, 3 and 9 in the squad, 4 and 5 on the bench and 6 outside; pieces 21 (on hero 3) and 22.
    void loadPlayer() {
        answer(2000, "0  6 h7 h3 h9 h4 h5 h6  h7  3 h7 h3 h9  2 h4 h5  2 h21 h3 h22 h0");
        std::string heroes = "0 6";
        for (const uint32_t id : {7, 3, 9, 4, 5, 6}) heroes += heroRecord(id);
        answer(2003, heroes);
        answer(2004, "0 2" + pieceRecord(21) + pieceRecord(22));
        hero(3)->setEqu(kEquClothes, 21);
        m_notices.clear();
    }

    static Hero* hero(uint32_t id) { return HeroPool::getHeroPool()->getHeroInfo(id); }
    static Equipment* piece(uint32_t id) { return EquPool::getEquPool()->getEquInfo(id); }
    static int countOf(uint32_t typeOrResId) {
        return PropsPool::getPropsPool()->getPropsInfo(typeOrResId)->getCount();
    }

    CapturedLog m_log;
    std::vector<Notice> m_notices;
    std::function<void(uint32_t id, const void* data)> m_onNotice;
};
