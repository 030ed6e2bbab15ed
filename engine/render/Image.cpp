/*
 * Turns PNG bytes into tightly packed RGBA rows and writes such rows back out as PNG, with SDL and
 * SDL_image doing the coding. Decoding checks the size in the raw header bytes first, then lets
 * the library decode, converts the result to one pixel format and copies it into a blank image. A
 * decoding failure leaves its reason in the error string, while a failed save goes to the log.
 */
#include "engine/render/Image.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <climits>
#include <cstring>
#include <memory>

#include "engine/base/Log.h"

namespace eng {

namespace {
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// SDL's ABGR8888 is R, G, B, A in memory order on little- and big-endian machines alike.
constexpr Uint32 kRgbaFormat = SDL_PIXELFORMAT_ABGR8888;

// Each byte but the last is widened before its shift, so a top byte of 128 or more does not
// overflow a signed int. The bytes 0, 0, 2, 88 give 2 * 256 + 88 = 600.
uint32_t bigEndian(const unsigned char* bytes) {
    return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
}

// Why the PNG header rules the picture out, or "": the signature, then the IHDR chunk
// with the width and height.
std::string headerProblem(const std::vector<unsigned char>& data) {
    static const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Signature (8), chunk length (4), chunk type (4), width (4) and height (4) make 24 bytes. The
    // size test must come first, since the comparisons and the reads below rely on it.
    if (data.size() < 24 || std::memcmp(data.data(), signature, 8) != 0 || std::memcmp(&data[12], "IHDR", 4) != 0) {
        return "not a PNG picture";
    }
    const uint32_t width = bigEndian(&data[16]);
    const uint32_t height = bigEndian(&data[20]);
    if (width > uint32_t(Image::MAX_SIDE) || height > uint32_t(Image::MAX_SIDE)) {
        return "its header gives " + std::to_string(width) + " x " + std::to_string(height) +
               " pixels, more than " + std::to_string(Image::MAX_SIDE) + " a side";
    }
    return "";
}
}  // namespace

Image Image::blank(int width, int height) {
    Image image;
    image.width = width;
    image.height = height;
    image.rgba.assign(static_cast<size_t>(width) * height * 4, 0);
    return image;
}

Image Image::decode(const std::vector<unsigned char>& data, std::string& error) {
    Image image;
    if (data.empty()) {
        error = "empty file";
        return image;
    }
    error = headerProblem(data);
    if (!error.empty()) return image;
    // SDL takes the buffer's size as an int, so the cast below needs this bound.
    if (data.size() > size_t(INT_MAX)) {
        error = "larger than 2 GB";
        return image;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    SurfacePtr loaded(stream ? IMG_LoadPNG_RW(stream) : nullptr);
    // The PNG loader leaves the stream open, so it is closed here whether or not loading worked.
    if (stream) SDL_RWclose(stream);
    if (!loaded) {
        error = IMG_GetError();
        return image;
    }
    SurfacePtr converted(SDL_ConvertSurfaceFormat(loaded.get(), kRgbaFormat, 0));
    if (!converted) {
        error = SDL_GetError();
        return image;
    }
    image = blank(converted->w, converted->h);
    const size_t rowBytes = static_cast<size_t>(image.width) * 4;
    const auto* source = static_cast<const uint8_t*>(converted->pixels);
    // Copied row by row because a surface's pitch may exceed width * 4, while the image's rows
    // have no padding.
    for (int y = 0; y < image.height; ++y)
        std::memcpy(image.pixel(0, y), source + static_cast<size_t>(y) * converted->pitch, rowBytes);
    return image;
}

bool Image::savePng(const std::string& path) const {
    if (empty()) {
        log("Image: nothing to write to %s", path.c_str());
        return false;
    }
    // The surface borrows these pixels and does not free them, so it must not outlive the image.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32,
                                                          width * 4, kRgbaFormat));
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        log("Image: cannot write %s: %s", path.c_str(), IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace eng
