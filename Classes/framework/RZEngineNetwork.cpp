// Connections and command frames.
#include "framework/RZEngine.h"

#include "io/RZConnectManager.h"
#include "io/RZConnection.h"
#include "io/RZDataReader.h"
#include "io/RZDataWriter.h"

using namespace rzio;

namespace engine {

// Keep the id that comes back: the other connection calls, sending and receiving included, find
// the connection by it.
int RZEngine::openConnectHost(const std::string& host, uint16_t port) {
    return RZConnectManager::getManager()->openConnectHost(host, port);
}

int RZEngine::openConnectAddr(const std::string& address, uint16_t port) {
    return RZConnectManager::getManager()->openConnectAddr(address, port);
}

void RZEngine::closeConnect(int id) {
    RZConnectManager::getManager()->closeConnect(id);
}

void RZEngine::reopenConnect(int id) {
    RZConnectManager::getManager()->reopenConnect(id);
}

bool RZEngine::isConnectOpen(int id) {
    return RZConnectManager::getManager()->isConnectOpen(id);
}

bool RZEngine::isConnException(int id) {
    return RZConnectManager::getManager()->isException(id);
}

bool RZEngine::isLoseConnect(int id) {
    return RZConnectManager::getManager()->isLoseConnect(id);
}

std::unique_ptr<RZDataWriter> RZEngine::getBuffWriter() {
    auto writer = std::make_unique<RZDataWriter>(RZConnectManager::getManager()->getReuseBuff());
    // Reserves the length field at the front. Byte order does not matter for a 0 that `flushData`
    // overwrites.
    writer->writeInt(0, kEndianNative);
    return writer;
}

void RZEngine::flushData(int id, std::unique_ptr<RZDataWriter> writer) {
    // A writer that was already moved away arrives as null, so a second `send` on the same request
    // queues nothing.
    if (!writer) return;
    // Written at offset 0 over the placeholder, and only now, because the size is known once the
    // last field is in.
    writer->writeInt(writer->getDataSize(), kEndianBig, 0);
    // The connection manager takes over the buffer; the emptied writer dies at the end of this
    // call.
    RZConnectManager::getManager()->pushWriteBuff(id, writer->takeBuff(), false);
}

std::unique_ptr<RZDataReader> RZEngine::popRespone(int id) {
    auto frame = RZConnectManager::getManager()->popReadBuff(id);
    if (!frame) return nullptr;
    auto reader = std::make_unique<RZDataReader>(std::move(frame));
    // Leaves the reader at the first byte behind the length, where the frame's content starts.
    reader->skip(RZConnection::kLengthFieldSize);
    return reader;
}

// The counterpart of `popRespone`: a reader that is merely dropped does not pass its buffer to
// `recycleBuff`. Null is accepted, so an empty pop needs no check.
void RZEngine::releaseReader(std::unique_ptr<RZDataReader> reader) {
    if (reader) RZConnectManager::getManager()->recycleBuff(reader->takeBuff());
}

}  // namespace engine
