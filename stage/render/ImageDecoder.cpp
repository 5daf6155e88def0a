#include "stage/render/ImageDecoder.h"

#include <SDL_image.h>
#include <SDL_thread.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace stage {
namespace {

constexpr unsigned kMostWorkers = 4;

struct Job {
    std::string bytes;
    int width;
    int height;
    std::promise<std::optional<Image>> pixels;
};

// With alpha premultiplied. A texture is laid out by the size in the header, so pixels of another size cannot stand
// in for it.
std::optional<Image> decodeForTexture(const std::string& bytes, std::optional<std::pair<int, int>> headerSize) {
    std::optional<Image> image = Image::decode(bytes.data(), bytes.size());
    if (!image || (headerSize && *headerSize != std::pair{image->getWidth(), image->getHeight()})) return std::nullopt;
    image->premultiplyAlpha();
    return image;
}

class Workers {
public:
    Workers() {
        // The decoders' libraries are set up once here, before any thread can race to do it.
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, kMostWorkers + 1) - 1;
        for (unsigned i = 0; i < count; ++i) m_threads.emplace_back([this] { work(); });
    }

    ~Workers() {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        for (std::thread& thread : m_threads) thread.join();
    }

    void post(Job job) {
        {
            const std::lock_guard lock(m_mutex);
            m_jobs.push_back(std::move(job));
        }
        m_wake.notify_one();
    }

private:
    void work() {
        for (;;) {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
            if (m_stopping) break;
            Job job = std::move(m_jobs.front());
            m_jobs.pop_front();
            lock.unlock();
            job.pixels.set_value(decodeForTexture(job.bytes, std::pair{job.width, job.height}));
        }
        // The library keeps its error texts per thread, and frees them by itself only in threads it started.
        SDL_TLSCleanup();
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

Workers& workers() {
    static Workers instance;
    return instance;
}

uint32_t bigEndianAt(const uint8_t* bytes, size_t count) {
    uint32_t value = 0;
    for (size_t i = 0; i < count; ++i) value = value << 8 | bytes[i];
    return value;
}

std::optional<std::pair<int, int>> readPngSize(const uint8_t* bytes, size_t size) {
    static constexpr std::array<uint8_t, 16> kStart = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                                       0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    constexpr size_t kHeaderEnd = 24;
    if (size < kHeaderEnd || std::memcmp(bytes, kStart.data(), kStart.size()) != 0) return std::nullopt;
    return std::pair{static_cast<int>(bigEndianAt(bytes + 16, 4)), static_cast<int>(bigEndianAt(bytes + 20, 4))};
}

bool isStartOfFrame(uint8_t marker) {
    // 0xC4, 0xC8 and 0xCC share the range but are tables and a reserved code.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<std::pair<int, int>> readJpegSize(const uint8_t* bytes, size_t size) {
    constexpr uint8_t kStartOfScan = 0xDA;
    if (size < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) return std::nullopt;
    for (size_t at = 2; at + 4 <= size;) {
        if (bytes[at] != 0xFF) return std::nullopt;
        const uint8_t marker = bytes[at + 1];
        // Padding before a marker, and markers that carry no segment.
        if (marker == 0xFF || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            at += marker == 0xFF ? 1 : 2;
            continue;
        }
        if (marker == kStartOfScan) return std::nullopt;
        const size_t length = bigEndianAt(bytes + at + 2, 2);
        if (length < 2) return std::nullopt;
        if (isStartOfFrame(marker)) {
            if (length < 7 || at + 9 > size) return std::nullopt;
            const int height = static_cast<int>(bigEndianAt(bytes + at + 5, 2));
            const int width = static_cast<int>(bigEndianAt(bytes + at + 7, 2));
            // A height of 0 is given later in the stream.
            if (width == 0 || height == 0) return std::nullopt;
            return std::pair{width, height};
        }
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::pair<int, int>> ImageDecoder::readSize(const void* bytes, size_t size) {
    const auto* data = static_cast<const uint8_t*>(bytes);
    auto found = readPngSize(data, size);
    if (!found) found = readJpegSize(data, size);
    if (!found || found->first <= 0 || found->second <= 0) return std::nullopt;
    return found;
}

std::optional<DecodingImage> ImageDecoder::start(std::string bytes) {
    if (const auto size = readSize(bytes.data(), bytes.size())) {
        Job job{std::move(bytes), size->first, size->second, {}};
        DecodingImage image{size->first, size->second, job.pixels.get_future().share()};
        workers().post(std::move(job));
        return image;
    }
    // A header that is not understood here may still decode.
    std::optional<Image> image = decodeForTexture(bytes, std::nullopt);
    if (!image) return std::nullopt;
    const int width = image->getWidth();
    const int height = image->getHeight();
    std::promise<std::optional<Image>> pixels;
    pixels.set_value(std::move(image));
    return DecodingImage{width, height, pixels.get_future().share()};
}

}  // namespace stage
