/*
 * Encodes stereo samples in memory with LAME or Vorbis and returns the complete file as one
 * string. The MP3 path writes into a single buffer sized beforehand. The Ogg path feeds the
 * samples in batches to `OggWriter`, where they become blocks, then packets, then pages appended
 * to its bytes.
 */
#include "tools/content/sound/Encoders.h"

#include <lame/lame.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <memory>

namespace content {
namespace {

constexpr int kMp3Kilobits = 160;
constexpr float kOggQuality = 0.5F;

class OggWriter {
public:
    // The analysis keeps a pointer to `info`, which must therefore outlive the writer. The block
    // needs the analysis, and the headers need the stream.
    explicit OggWriter(vorbis_info& info) {
        vorbis_analysis_init(&m_analysis, &info);
        vorbis_block_init(&m_analysis, &m_block);
        ogg_stream_init(&m_stream, 1);
        writeHeaders();
    }

    // The members own memory of the C libraries, which a copy would free a second time.
    OggWriter(const OggWriter&) = delete;
    OggWriter& operator=(const OggWriter&) = delete;

    ~OggWriter() {
        ogg_stream_clear(&m_stream);
        vorbis_block_clear(&m_block);
        vorbis_dsp_clear(&m_analysis);
    }

    // Serves one sound per writer, because it ends the stream. 10000 samples go in as 4096, 4096
    // and 1808. The first channel's length counts for both.
    std::string encode(const Samples& samples) {
        constexpr size_t kBatch = 4096;
        for (size_t first = 0; first < samples[0].size(); first += kBatch) {
            const int count = static_cast<int>(std::min(kBatch, samples[0].size() - first));
            float** input = vorbis_analysis_buffer(&m_analysis, count);
            for (size_t side = 0; side < samples.size(); ++side) std::copy_n(&samples[side][first], count, input[side]);
            analyse(count);
        }
        // No samples mark the end.
        analyse(0);
        writePages();
        return m_bytes;
    }

private:
    void writeHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&m_analysis, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&m_stream, &header);
        vorbis_comment_clear(&comment);
        // Flushing here ends the page, so that the audio begins on a fresh one, as the Ogg mapping
        // of Vorbis demands.
        writePages();
    }

    void analyse(int count) {
        vorbis_analysis_wrote(&m_analysis, count);
        // A batch may complete several blocks or none; the encoder keeps the remainder for the
        // next call.
        while (vorbis_analysis_blockout(&m_analysis, &m_block) == 1) {
            vorbis_analysis(&m_block, nullptr);
            vorbis_bitrate_addblock(&m_block);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&m_analysis, &packet) == 1;) {
                ogg_stream_packetin(&m_stream, &packet);
            }
        }
    }

    void writePages() {
        // Flushing also gives out pages that are not full. A page points into the stream's memory,
        // so it is copied at once.
        for (ogg_page page; ogg_stream_flush(&m_stream, &page) != 0;) {
            m_bytes.append(page.header, page.header + page.header_len).append(page.body, page.body + page.body_len);
        }
    }

    vorbis_dsp_state m_analysis{};
    vorbis_block m_block{};
    ogg_stream_state m_stream{};
    std::string m_bytes;
};

}  // namespace

std::string encodeMp3(const Samples& samples) {
    const std::unique_ptr<lame_global_flags, int (*)(lame_t)> encoder(lame_init(), lame_close);
    lame_set_in_samplerate(encoder.get(), kSampleRate);
    lame_set_brate(encoder.get(), kMp3Kilobits);
    if (lame_init_params(encoder.get()) < 0) return {};

    // The worst case that the encoder's manual gives, and room for the last frames.
    const int count = static_cast<int>(samples[0].size());
    // One second, 44100 samples, gets 44100 + 11025 + 14400 = 69525 bytes.
    const int room = count + count / 4 + 2 * 7200;
    std::string bytes(room, '\0');
    auto* output = reinterpret_cast<unsigned char*>(bytes.data());
    int length =
        lame_encode_buffer_ieee_float(encoder.get(), samples[0].data(), samples[1].data(), count, output, room);
    if (length < 0) return {};
    // The last frames go directly behind those already written, into the room that is left.
    length += lame_encode_flush(encoder.get(), output + length, room - length);
    // The first frame records the padding, which lets a player loop without a gap.
    lame_get_lametag_frame(encoder.get(), output, length);
    bytes.resize(length);
    return bytes;
}

std::string encodeOgg(const Samples& samples) {
    vorbis_info info;
    vorbis_info_init(&info);
    std::string bytes;
    // The writer is a temporary that is destroyed at the end of this statement, before `info` is
    // cleared below.
    if (vorbis_encode_init_vbr(&info, samples.size(), kSampleRate, kOggQuality) == 0)
        bytes = OggWriter(info).encode(samples);
    vorbis_info_clear(&info);
    return bytes;
}

}  // namespace content
