/*
 * Turns samples into Ogg Vorbis bytes and back, entirely in memory. Encoding writes the headers,
 * feeds the samples in blocks and drains the finished packets into pages after each block, then
 * signals the end and flushes the rest. Decoding lets vorbisfile read the string through a
 * callback.
 */
#include "tools/assetgen/VorbisEncoder.h"

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr int kSerial = 0x5f5a1e;  // any fixed number: the stream's identity in the file
constexpr int kBlock = 1024;

// Copies the page at once, because its pointers lead into the stream's own memory, which later
// calls reuse.
void appendPage(std::string& out, const ogg_page& page) {
    out.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
}

// Vorbis needs these three packets first and in this order. Flushing forces out a page even if it
// is not full, so that the audio starts on a new one.
void writeHeaders(vorbis_dsp_state& dsp, ogg_stream_state& stream, std::string& out) {
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    ogg_packet header, commentPacket, codebooks;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codebooks);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentPacket);
    ogg_stream_packetin(&stream, &codebooks);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page)) appendPage(out, page);
    vorbis_comment_clear(&comment);
}

// Takes every block that is ready; libvorbis keeps samples that do not fill one yet. Packets come
// from the bitrate manager, hence the null passed to vorbis_analysis. Only full pages are written
// here, and the remainder waits in the stream.
void drain(vorbis_dsp_state& dsp, vorbis_block& block, ogg_stream_state& stream, std::string& out) {
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        ogg_packet packet;
        while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
            ogg_stream_packetin(&stream, &packet);
            ogg_page page;
            while (ogg_stream_pageout(&stream, &page)) appendPage(out, page);
        }
    }
}

struct Memory {
    const std::string* bytes;
    size_t offset;
};

size_t readMemory(void* data, size_t size, size_t count, void* source) {
    Memory* m = static_cast<Memory*>(source);
    // The offset never passes the end, so the subtraction cannot wrap. At the end n is 0, which
    // vorbisfile takes as end of file.
    size_t n = std::min(size * count, m->bytes->size() - m->offset);
    std::memcpy(data, m->bytes->data() + m->offset, n);
    m->offset += n;
    return size ? n / size : 0;
}

}  // namespace

std::string VorbisEncoder::encode(const std::vector<float>& samples, int rate, float quality) {
    vorbis_info info;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, 1, rate, quality);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, kSerial);
    std::string out;
    writeHeaders(dsp, stream, out);
    for (size_t at = 0; at < samples.size(); at += kBlock) {
        // The last block may be shorter: 2500 samples go in as 1024, 1024 and 452.
        int n = static_cast<int>(std::min<size_t>(kBlock, samples.size() - at));
        float** buffer = vorbis_analysis_buffer(&dsp, n);
        std::copy(samples.begin() + static_cast<long>(at), samples.begin() + static_cast<long>(at) + n, buffer[0]);
        vorbis_analysis_wrote(&dsp, n);
        drain(dsp, block, stream, out);
    }
    // Writing 0 samples marks the end of the stream; the drain after it fetches the last blocks.
    vorbis_analysis_wrote(&dsp, 0);
    drain(dsp, block, stream, out);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page)) appendPage(out, page);
    ogg_stream_clear(&stream);
    // The block refers to the dsp state and that to the info, so they are cleared in this order.
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_info_clear(&info);
    return out;
}

bool VorbisEncoder::decode(const std::string& bytes, std::vector<float>& samples, int& rate) {
    Memory memory{&bytes, 0};
    // Without a seek callback the stream is read straight through; without a close callback the
    // string stays the caller's.
    ov_callbacks callbacks{readMemory, nullptr, nullptr, nullptr};
    OggVorbis_File file;
    if (ov_open_callbacks(&memory, &file, nullptr, 0, callbacks) != 0) return false;
    rate = static_cast<int>(ov_info(&file, -1)->rate);
    samples.clear();
    int section = 0;
    while (true) {
        float** pcm = nullptr;
        // Gives the samples per channel, of which only channel 0 is kept. The decoder owns `pcm`,
        // so it is copied before the next read. On an error `samples` keeps what was decoded so
        // far.
        long n = ov_read_float(&file, &pcm, 4096, &section);
        if (n < 0) {
            ov_clear(&file);
            return false;
        }
        if (n == 0) break;
        samples.insert(samples.end(), pcm[0], pcm[0] + n);
    }
    ov_clear(&file);
    return true;
}
