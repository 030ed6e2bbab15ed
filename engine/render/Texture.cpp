#include "engine/render/Texture.h"

#include <algorithm>
#include <cstring>

namespace eng {

namespace {
Texture::Backend* backend = nullptr;
unsigned long long nextSerial = 0;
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
    if (image.empty() || image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) return false;
    _image = std::move(image);
    _path = path;
    return true;
}

Texture::~Texture() {
    if (_handle != 0 && backend) backend->textureDestroyed(*this);
    if (_page) _page->release();
}

bool Texture::isOpaque() const {
    if (_opaque < 0) {
        _opaque = 1;
        for (size_t i = 3; i < _image.rgba.size(); i += 4) {
            if (_image.rgba[i] != 255) {
                _opaque = 0;
                break;
            }
        }
    }
    return _opaque == 1;
}

void Texture::copyIn(const Image& picture, int x, int y) {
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
    _opaque = -1;
}

void Texture::growTo(int height) {
    if (height <= _image.height) return;
    _image.rgba.resize(static_cast<size_t>(_image.width) * height * 4, 0);
    _image.height = height;
    ++_revision;
    _opaque = -1;
}

void Texture::placeInPage(Texture* page, int x, int y) {
    if (page) page->retain();
    if (_page) _page->release();
    _page = page;
    _pageX = x;
    _pageY = y;
}

uint8_t Texture::alphaAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= _image.width || y >= _image.height) return 0;
    return _image.pixel(x, y)[3];
}

}  // namespace eng
