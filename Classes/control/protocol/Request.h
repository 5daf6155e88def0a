#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "control/protocol/CommandCode.h"

namespace rzio {
class RZDataWriter;
}

// Writes one request frame, field by field: `return Request(kCmdHeroDecomp).itemId(heroId).send();`
class Request {
public:
    explicit Request(CommandCode code);
    ~Request();

    Request& u32(uint32_t value);
    // The id of a hero or a piece of equipment, which has 16 bits on the wire.
    Request& itemId(uint32_t id);
    Request& text(const std::string& text);
    // Without a count.
    Request& itemIds(const std::vector<uint32_t>& ids);
    Request& u32s(const std::vector<uint32_t>& values);
    // With a count in front.
    Request& itemIdList(const std::vector<uint32_t>& ids);
    Request& u32List(const std::vector<uint32_t>& values);

    // Queues the frame on the model's connection and returns 0.
    int send();

private:
    std::unique_ptr<rzio::RZDataWriter> m_writer;
};
