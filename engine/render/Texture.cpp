/*
 * Keeps a picture's pixels, either in its own image or inside a shared page texture, and answers
 * questions about their alpha. The opaque and visible areas are computed on first request and
 * cached until the pixels change. A page is filled through copyIn() and growTo(), which raise its
 * revision and drop its cached areas. Placing a picture in a page copies nothing: the caller must
 * have copied the pixels in, as later reads go to the page.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cstring>

#include "engine/render/Renderer.h"

namespace eng {

namespace {

// Not owned; while it is null, textures are destroyed without notice to anyone.
Texture::Backend* backend = nullptr;
unsigned long long nextSerial = 0;

// The largest rectangle of fully opaque pixels (y from the top here): row by row, the run of opaque pixels above
// each column, and a stack of rising runs that closes a rectangle at each drop.
PixelRect largestOpaqueBox(const Image& image) {
    // With runs of 2, 3, 1 in a row, the drop to 1 closes column 1 (1 x 3, area 3), then column 0
    // (2 wide, 2 high, area 4); the end of the row closes 3 x 1, so 4 wins.
    PixelRect best;
    // The extra last entry stays 0, so reaching it closes every rectangle still open at the end of
    // a row.
    std::vector<int> heights(static_cast<size_t>(image.width) + 1, 0);
    std::vector<int> rising;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) heights[x] = image.pixel(x, y)[3] == 255 ? heights[x] + 1 : 0;
        rising.clear();
        for (int x = 0; x <= image.width; ++x) {
            while (!rising.empty() && heights[rising.back()] >= heights[x]) {
                const int height = heights[rising.back()];
                rising.pop_back();
                // The column now on top of the stack is the nearest one to the left with a shorter
                // run, so the rectangle starts just after it.
                const int left = rising.empty() ? 0 : rising.back() + 1;
                const PixelRect box{left, y - height + 1, x - left, height};
                if (box.area() > best.area()) best = box;
            }
            rising.push_back(x);
        }
    }
    return best;
}

// The box of the pixels that are not fully transparent, one pixel larger all round, within
// the picture (y from the top).
PixelRect visibleBox(const Image& image) {
    int left = image.width;
    int right = -1;
    int top = image.height;
    int bottom = -1;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            if (image.pixel(x, y)[3] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    // Still -1 when no pixel was visible; the growing below would otherwise make a box out of the
    // starting values.
    if (right < 0) return PixelRect{};
    left = std::max(0, left - 1);
    top = std::max(0, top - 1);
    right = std::min(image.width - 1, right + 1);
    bottom = std::min(image.height - 1, bottom + 1);
    return PixelRect{left, top, right - left + 1, bottom - top + 1};
}

}  // namespace

Texture::Texture() : _serial(++nextSerial) {}

void Texture::setBackend(Backend* newBackend) { backend = newBackend; }

Texture* Texture::createWithPixels(int width, int height, std::vector<uint8_t> rgba, const std::string& path) {
    Image image;
    image.width = width;
    image.height = height;
    image.rgba = std::move(rgba);
    return createWithImage(std::move(image), path);
}

Texture* Texture::createWithImage(Image image, const std::string& path) {
    return createWith(&Texture::initWithImage, std::move(image), path);
}

bool Texture::initWithImage(Image image, const std::string& path) {
    // The pixel count must match the size exactly, because pixel() indexes the buffer without
    // checking bounds.
    if (image.empty() || image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) return false;
    _image = std::move(image);
    _path = path;
    return true;
}

Texture::~Texture() {
    if (_handle != 0 && backend) backend->textureDestroyed(*this);
    if (_page) _page->release();
}

const Rect& Texture::getOpaqueArea() const {
    findAreas();
    return _opaqueArea;
}

const Rect& Texture::getVisibleArea() const {
    findAreas();
    return _visibleArea;
}

void Texture::findAreas() const {
    if (_areasFound) return;
    _areasFound = true;
    const auto wide = static_cast<float>(_image.width);
    const auto high = static_cast<float>(_image.height);
    const PixelRect opaque = largestOpaqueBox(_image);
    _opaqueArea = Rect();
    // Each side loses a pixel at both ends, so a box must be over 2 wide and high to leave
    // anything. In a picture 10 wide, opaque columns 2 to 7 give x = 0.3 and width 0.4.
    if (opaque.width > 2 && opaque.height > 2)
        _opaqueArea = Rect(static_cast<float>(opaque.x + 1) / wide, static_cast<float>(opaque.y + 1) / high,
                           static_cast<float>(opaque.width - 2) / wide, static_cast<float>(opaque.height - 2) / high);
    const PixelRect visible = visibleBox(_image);
    _visibleArea = Rect();
    if (visible.area() > 0)
        _visibleArea = Rect(static_cast<float>(visible.x) / wide, static_cast<float>(visible.y) / high,
                            static_cast<float>(visible.width) / wide, static_cast<float>(visible.height) / high);
}

void Texture::copyIn(const Image& picture, int x, int y) {
    // Runs one pixel past the picture on each side, clamping the source to its edge: a 4 x 4
    // picture at (10, 10) writes 9 to 14 both ways. That border overwrites what was there, so
    // neighbours need room for it. The picture must not be empty, or the clamps have no valid
    // range.
    for (int row = -1; row <= picture.height; ++row) {
        const int from = std::clamp(row, 0, picture.height - 1);
        const int to = y + row;
        if (to < 0 || to >= _image.height) continue;
        for (int col = -1; col <= picture.width; ++col) {
            const int at = x + col;
            if (at < 0 || at >= _image.width) continue;
            std::memcpy(_image.pixel(at, to), picture.pixel(std::clamp(col, 0, picture.width - 1), from), 4);
        }
    }
    ++_revision;
    _areasFound = false;
}

void Texture::growTo(int height) {
    // Never shrinks. The width stays the same, so appended rows leave existing offsets valid.
    if (height <= _image.height) return;
    // Exactly the rows asked for: a plain resize would double the room held.
    const size_t bytes = static_cast<size_t>(_image.width) * height * 4;
    _image.rgba.reserve(bytes);
    _image.rgba.resize(bytes, 0);
    _image.height = height;
    ++_revision;
    _areasFound = false;
}

void Texture::placeInPage(Texture* page, int x, int y) {
    // Retained before the old page is released, so placing again in the same page cannot destroy
    // it in between.
    if (page) page->retain();
    if (_page) _page->release();
    _page = page;
    _pageX = x;
    _pageY = y;
    if (!_page) return;
    // Must run while the picture still has its own pixels, since the scan reads those and not the
    // page. On a move to another page the cached result stands.
    findAreas();
    // Swapping with an empty vector gives the memory back, which clear() would not.
    std::vector<uint8_t>().swap(_image.rgba);
}

Image Texture::copyPixels() const {
    if (!_page) return _image;
    Image copy = Image::blank(_image.width, _image.height);
    const size_t row = static_cast<size_t>(_image.width) * 4;
    // Rows are copied singly because the page's rows are usually longer than the picture's.
    for (int y = 0; y < _image.height; ++y) std::memcpy(copy.pixel(0, y), _page->_image.pixel(_pageX, _pageY + y), row);
    return copy;
}

uint8_t Texture::alphaAt(int x, int y) const {
    // Tested against the picture's own size, since in a page a point outside it could land on
    // another picture's pixels.
    if (x < 0 || y < 0 || x >= _image.width || y >= _image.height) return 0;
    return _page ? _page->_image.pixel(_pageX + x, _pageY + y)[3] : _image.pixel(x, y)[3];
}

}  // namespace eng
