/*
 * Builds one outgoing command frame. The constructor takes a writer from the engine and puts the
 * command code in first, the chained calls append fields in the order they are made, and `send`
 * hands the writer to the model's connection. A request is spent once sent, because the writer has
 * been moved out of it.
 */
#include "control/protocol/Request.h"

#include "control/MainControl.h"
#include "framework/RZEngine.h"
#include "io/RZDataWriter.h"
#include "model/Model.h"

Request::Request(CommandCode code) : m_writer(engine::RZEngine::getBuffWriter()) {
    MainControl::writeCmd(m_writer.get(), code, rzio::kEndianBig);
}

// Defined here because the header only declares the writer's class, and deleting it needs the full
// type.
Request::~Request() = default;

Request& Request::u32(uint32_t value) {
    m_writer->writeUInt(value);
    return *this;
}

Request& Request::itemId(uint32_t id) {
    // Keeps the low 16 bits: 65537 would go out as 1.
    m_writer->writeUShort(static_cast<uint16_t>(id));
    return *this;
}

Request& Request::text(const std::string& text) {
    m_writer->writeUTF8(text);
    return *this;
}

Request& Request::itemIds(const std::vector<uint32_t>& ids) {
    for (const uint32_t id : ids) itemId(id);
    return *this;
}

// An empty list still sends its count, 0.
Request& Request::itemIdList(const std::vector<uint32_t>& ids) {
    return u32(ids.size()).itemIds(ids);
}

Request& Request::u32s(const std::vector<uint32_t>& values) {
    for (const uint32_t value : values) u32(value);
    return *this;
}

Request& Request::u32List(const std::vector<uint32_t>& values) {
    return u32(values.size()).u32s(values);
}

int Request::send() {
    engine::RZEngine::flushData(Model::getModel()->getConnectId(), std::move(m_writer));
    return 0;
}
