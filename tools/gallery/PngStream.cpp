/*
 * Builds a PNG in memory and writes it out in one go. The constructor puts down the signature,
 * header must add the first chunk, and further chunks follow in the order they are called. save
 * closes the stream with IEND. writeRgb runs that whole path for a single picture, with
 * Paeth-filtered rows.
 */
#include "tools/gallery/PngStream.h"

#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

constexpr int PAETH = 4;

int paeth(int left, int up, int upLeft) {
    const int guess = left + up - upLeft;
    const int toLeft = std::abs(guess - left), toUp = std::abs(guess - up), toUpLeft = std::abs(guess - upLeft);
    // The order of the tests settles ties as PNG demands: left, then up, then upper left. Left 10,
    // up 20 and upper left 12 guess 18, and up is closest.
    if (toLeft <= toUp && toLeft <= toUpLeft) return left;
    return toUp <= toUpLeft ? up : upLeft;
}

// Every row behind its filter byte, predicted from its left and upper neighbours.
std::string paethRows(const eng::Image& picture) {
    const int stride = picture.width * 3;
    // The row above the first one counts as zeros.
    std::string raw, previous(static_cast<std::size_t>(stride), '\0');
    for (int y = 0; y < picture.height; ++y) {
        std::string row;
        // Copies three of the four bytes, so alpha is dropped.
        for (int x = 0; x < picture.width; ++x) row.append(reinterpret_cast<const char*>(picture.pixel(x, y)), 3);
        raw += static_cast<char>(PAETH);
        for (int i = 0; i < stride; ++i) {
            const int left = i >= 3 ? static_cast<std::uint8_t>(row[i - 3]) : 0;
            const int upLeft = i >= 3 ? static_cast<std::uint8_t>(previous[i - 3]) : 0;
            // The difference wraps modulo 256, as the filter expects: 5 predicted as 10 is stored
            // as 251.
            raw += static_cast<char>(static_cast<std::uint8_t>(row[i]) - paeth(left, static_cast<std::uint8_t>(previous[i]), upLeft));
        }
        // Prediction works on unfiltered bytes, so the plain row is kept, not the filtered one.
        previous = row;
    }
    return raw;
}

}  // namespace

PngStream::PngStream() : _bytes("\x89PNG\r\n\x1a\n", 8) {}

void PngStream::put32(std::string& out, std::uint32_t value) {
    // PNG numbers have the highest byte first: 258 becomes 0, 0, 1, 2.
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xff);
}

void PngStream::put16(std::string& out, int value) {
    out += static_cast<char>((value >> 8) & 0xff);
    out += static_cast<char>(value & 0xff);
}

std::string PngStream::deflate(const std::string& raw) {
    // length goes in as the room available, the worst case for this input, and comes back as the
    // size used, to which the string is then cut.
    uLongf length = compressBound(static_cast<uLong>(raw.size()));
    std::string out(length, '\0');
    compress2(reinterpret_cast<Bytef*>(&out[0]), &length, reinterpret_cast<const Bytef*>(raw.data()),
              static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION);
    out.resize(length);
    return out;
}

void PngStream::header(int width, int height, int colourType) {
    std::string data;
    put32(data, static_cast<std::uint32_t>(width));
    put32(data, static_cast<std::uint32_t>(height));
    // Eight bits per sample, or per palette index.
    data += static_cast<char>(8);
    data += static_cast<char>(colourType);
    data += std::string(3, '\0');  // deflate, the standard filters, not interlaced
    chunk("IHDR", data);
}

void PngStream::chunk(const char* type, const std::string& data) {
    put32(_bytes, static_cast<std::uint32_t>(data.size()));
    // The length written before counts the data alone, but the checksum covers the type as well,
    // so both are joined here. type must have four characters.
    const std::string body = std::string(type, 4) + data;
    _bytes += body;
    put32(_bytes, static_cast<std::uint32_t>(
                      crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
}

bool PngStream::save(const std::string& path) const {
    // IEND goes onto a copy, so this stream is unchanged and can take more chunks.
    PngStream ended = *this;
    ended.chunk("IEND", "");
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(ended._bytes.data(), static_cast<std::streamsize>(ended._bytes.size()));
    // A file that did not open leaves the stream failed, so this one test covers that case too.
    if (out) return true;
    std::fprintf(stderr, "gallery: cannot write %s\n", path.c_str());
    return false;
}

bool PngStream::writeRgb(const eng::Image& picture, const std::string& path) {
    PngStream png;
    // Colour type 2 is plain RGB, matching the three bytes per pixel from paethRows.
    png.header(picture.width, picture.height, 2);
    png.chunk("IDAT", deflate(paethRows(picture)));
    return png.save(path);
}
