/*
 * Shows a rectangle of a texture as one tinted quad. The texture, the rectangle and the content
 * size belong together: the setters go through replaceTexture() and setTextureRect(), which keep
 * the reference count and size right and mark the node for redrawing. draw() then only turns the
 * rectangle into texture coordinates and the content size into corners.
 */
#include "engine/scene/Sprite.h"

#include <utility>

#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace eng {

Sprite* Sprite::create() { return createWith(&Sprite::init); }

Sprite* Sprite::create(const std::string& path) { return createWith(&Sprite::initWithFile, path); }

Sprite* Sprite::createWithTexture(Texture* texture) {
    // Checked here because the size is read from the texture on the next line.
    if (!texture) return nullptr;
    return createWithTexture(texture, Rect(0, 0, texture->getContentSize().width, texture->getContentSize().height));
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect) {
    if (!texture) return nullptr;
    return createWith(&Sprite::initWithTexture, texture, rect);
}

bool Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

bool Sprite::initWithFile(const std::string& path) {
    Texture* texture = TextureCache::getInstance()->addImage(path);
    if (!texture) return false;
    return initWithTexture(texture, Rect(0, 0, texture->getContentSize().width, texture->getContentSize().height));
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect) {
    // Must come first: it sets up the node and the middle anchor before texture and size are
    // applied.
    if (!init()) return false;
    replaceTexture(texture);
    setTextureRect(rect);
    return true;
}

Sprite::~Sprite() {
    if (_texture) _texture->release();
}

void Sprite::replaceTexture(Texture* texture) {
    if (texture == _texture) return;
    // The new texture is retained before the old one is released, and a null on either side is
    // allowed.
    if (texture) texture->retain();
    if (_texture) _texture->release();
    _texture = texture;
    markDirty();
}

bool Sprite::setTexture(const std::string& path) {
    Texture* texture = TextureCache::getInstance()->addImage(path);
    if (!texture) return false;
    setTexture(texture);
    return true;
}

void Sprite::setTexture(Texture* texture) {
    replaceTexture(texture);
    // With no texture the rectangle and the content size both shrink to zero.
    Size size = texture ? texture->getContentSize() : Size::ZERO;
    setTextureRect(Rect(0, 0, size.width, size.height));
}

void Sprite::setTextureRect(const Rect& rect) {
    _rect = rect;
    setContentSize(rect.size);
    markDirty();
}

void Sprite::setFlippedX(bool flipped) {
    _flipX = flipped;
    markDirty();
}

void Sprite::setFlippedY(bool flipped) {
    _flipY = flipped;
    markDirty();
}

void Sprite::setBlendMode(BlendMode mode) {
    _blend = mode;
    markDirty();
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    // An empty or negative rectangle has nothing to show.
    if (!_texture || _rect.size.width <= 0 || _rect.size.height <= 0) return;
    const Size& size = getContentSize();
    const float texW = static_cast<float>(_texture->getPixelsWide());
    const float texH = static_cast<float>(_texture->getPixelsHigh());
    // Pixels become fractions of the texture: a left edge at 32 in a 128 pixel wide texture gives
    // 0.25.
    float left = _rect.getMinX() / texW;
    float right = _rect.getMaxX() / texW;
    float top = _rect.getMinY() / texH;
    float bottom = _rect.getMaxY() / texH;
    // Flipping swaps texture coordinates only, so the corners and the node's size stay put.
    if (_flipX) std::swap(left, right);
    if (_flipY) std::swap(top, bottom);
    Quad quad;
    const Vec2 corners[4] = {{0, 0}, {size.width, 0}, {0, size.height}, {size.width, size.height}};
    const float u[4] = {left, right, left, right};
    // The lower corners take the bottom coordinate because node space has y up while the picture
    // has y down.
    const float v[4] = {bottom, bottom, top, top};
    const Color4B color(getDisplayedColor(), getDisplayedOpacity());
    for (int i = 0; i < 4; ++i) {
        quad.position[i] = nodeToWorld.apply(corners[i]);
        quad.u[i] = u[i];
        quad.v[i] = v[i];
        quad.color[i] = color;
    }
    renderer.drawQuad(quad, _texture, _blend);
}

}  // namespace eng
