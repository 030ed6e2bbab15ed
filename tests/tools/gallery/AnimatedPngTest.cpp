/*
 * Writes small animations and reads them back in two ways. One test walks the raw PNG chunks to
 * see how the later frames are stored; the other hands the file to the engine's ordinary image
 * decoder, which should find the first frame. Both write to the temporary folder and remove the
 * file once its bytes are in memory, before most of the checks.
 */
#include "tools/gallery/AnimatedPng.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// The type is the four-letter chunk name; the data leaves out the length and the CRC.
struct Chunk {
    std::string type;
    std::string data;
};

// PNG numbers are big-endian: bytes 0, 0, 1, 44 give 300. The cast to an unsigned byte matters
// where char is signed, since a byte of 128 or more would otherwise extend its sign over the
// higher bits.
std::uint32_t read32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

// The file's chunks, each checked against its CRC.
std::vector<Chunk> chunksOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<Chunk> chunks;
    // Starts after the 8-byte signature. A chunk takes 12 bytes besides its data, 4 each for
    // length, type and CRC, so the 13 data bytes of IHDR put the next chunk at 8 + 12 + 13 = 33.
    for (std::size_t at = 8; at + 12 <= bytes.size();) {
        const std::uint32_t length = read32(bytes, at);
        const std::string body = bytes.substr(at + 4, 4 + length);
        // The CRC covers the type and the data but not the length, hence the 4 + length bytes.
        EXPECT_EQ(read32(bytes, at + 8 + length), crc32(0, reinterpret_cast<const Bytef*>(body.data()), 4 + length));
        chunks.push_back({body.substr(0, 4), body.substr(4)});
        at += 12 + length;
    }
    return chunks;
}

eng::Image filled(int width, int height, std::uint8_t red) {
    eng::Image frame = eng::Image::blank(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) frame.pixel(x, y)[0] = red, frame.pixel(x, y)[3] = 255;
    return frame;
}

}  // namespace

// Three frames: the second changes a 2 x 3 block, the third nothing. The file says three
// frames, numbers its frame chunks 0, 1, 2 ... in order, and stores the full first frame,
// then only the changed block, then a single pixel.
TEST(AnimatedPngTest, LaterFramesStoreOnlyWhatChanged) {
    // Frames 1 and 2 both get the block at columns 3 to 4 and rows 2 to 4, so frame 2 differs from
    // the first frame but not from the one before it.
    std::vector<eng::Image> frames(3, filled(8, 6, 40));
    for (int y = 2; y < 5; ++y)
        for (int x = 3; x < 5; ++x) frames[1].pixel(x, y)[0] = 200, frames[2].pixel(x, y)[0] = 200;
    const std::string path = (std::filesystem::temp_directory_path() / "sugarfall_animated_png_test.png").string();
    ASSERT_TRUE(AnimatedPng::write(frames, 50, path));
    const std::vector<Chunk> chunks = chunksOf(path);
    std::filesystem::remove(path);
    std::vector<std::vector<std::uint32_t>> boxes;  // width, height, left, top
    std::vector<std::uint32_t> sequence;
    for (const Chunk& chunk : chunks) {
        if (chunk.type == "acTL") {
            EXPECT_EQ(read32(chunk.data, 0), 3u);
        }
        if (chunk.type == "fcTL")
            boxes.push_back({read32(chunk.data, 4), read32(chunk.data, 8), read32(chunk.data, 12), read32(chunk.data, 16)});
        // Frame controls and later frame data share one counter, while the first frame's IDAT
        // carries no number. Here that gives 0 for the first control, 1 and 2 for the second
        // frame, 3 and 4 for the third.
        if (chunk.type == "fcTL" || chunk.type == "fdAT") sequence.push_back(read32(chunk.data, 0));
    }
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0], (std::vector<std::uint32_t>{8, 6, 0, 0}));
    EXPECT_EQ(boxes[1], (std::vector<std::uint32_t>{2, 3, 3, 2}));
    // A frame cannot have zero size, so an unchanged one still stores one pixel; where it lies is
    // left open.
    EXPECT_EQ(boxes[2][0] * boxes[2][1], 1u);
    EXPECT_EQ(sequence, (std::vector<std::uint32_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(chunks.front().type, "IHDR");
    EXPECT_EQ(chunks.back().type, "IEND");
}

// A viewer that knows no animation shows the first frame, in colours near the frame's own.
TEST(AnimatedPngTest, FirstFrameReadsAsAStillPicture) {
    eng::Image first = eng::Image::blank(16, 4);
    for (int x = 0; x < 16; ++x) {
        for (int y = 0; y < 4; ++y) {
            std::uint8_t* p = first.pixel(x, y);
            // Red climbs to 240 across and green to 180 down, giving 64 distinct colours, so a
            // shifted or swapped pixel shows up beyond the tolerance of 4.
            p[0] = static_cast<std::uint8_t>(x * 16), p[1] = static_cast<std::uint8_t>(y * 60), p[2] = 128, p[3] = 255;
        }
    }
    const std::string path = (std::filesystem::temp_directory_path() / "sugarfall_animated_still_test.png").string();
    // The second frame has no red at all, so decoding it in place of the first would fail the
    // comparison.
    ASSERT_TRUE(AnimatedPng::write({first, filled(16, 4, 0)}, 100, path));
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    std::string error;
    const eng::Image back = eng::Image::decode(bytes, error);
    ASSERT_EQ(back.width, 16) << error;
    for (std::size_t i = 0; i < back.rgba.size(); ++i)
        EXPECT_NEAR(back.rgba[i], first.rgba[i], 4) << "byte " << i;
}
