#include "engine/render/Texture.h"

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
}

uint8_t Texture::alphaAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= _image.width || y >= _image.height) return 0;
    return _image.pixel(x, y)[3];
}

}  // namespace eng
