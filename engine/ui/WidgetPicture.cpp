/*
 * Holds one counted reference to a cached texture and turns it into single quads for the renderer.
 * Every change of texture goes through hold(), which keeps the count balanced across loading,
 * copying, clearing and destruction. Drawing maps a rectangle in node space to four world corners
 * and pairs them with texture coordinates; fill() uses the same corners without a texture.
 */
#include "engine/ui/WidgetPicture.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace eng {

namespace {

// Corner order is min-min, max-min, min-max, max-max; drawPart() lists its u and v values in this
// same order, so the two must change together.
Quad makeQuad(const AffineTransform& toWorld, const Rect& area, const Color4B& color) {
    Quad quad;
    quad.position[0] = toWorld.apply(Vec2(area.getMinX(), area.getMinY()));
    quad.position[1] = toWorld.apply(Vec2(area.getMaxX(), area.getMinY()));
    quad.position[2] = toWorld.apply(Vec2(area.getMinX(), area.getMaxY()));
    quad.position[3] = toWorld.apply(Vec2(area.getMaxX(), area.getMaxY()));
    for (Color4B& c : quad.color) c = color;
    return quad;
}

}  // namespace

WidgetPicture::WidgetPicture(const WidgetPicture& other) : _path(other._path) { hold(other._texture); }

WidgetPicture& WidgetPicture::operator=(const WidgetPicture& other) {
    if (this != &other) {
        hold(other._texture);
        _path = other._path;
    }
    return *this;
}

WidgetPicture::~WidgetPicture() { hold(nullptr); }

void WidgetPicture::hold(Texture* texture) {
    // Retaining before releasing matters when the same texture is set again: if this held the last
    // reference, releasing first would destroy it.
    if (texture) texture->retain();
    if (_texture) _texture->release();
    _texture = texture;
}

bool WidgetPicture::load(const std::string& path) {
    _path = path;
    hold(path.empty() ? nullptr : TextureCache::getInstance()->addImage(path));
    // An empty path counts as success although no texture is held; false means that a named
    // picture gave none.
    return _texture != nullptr || path.empty();
}

void WidgetPicture::clear() {
    hold(nullptr);
    _path.clear();
}

Size WidgetPicture::getSize() const { return _texture ? _texture->getContentSize() : Size::ZERO; }

void WidgetPicture::draw(Renderer& renderer, const AffineTransform& nodeToWorld, const Rect& area,
                         const Color4B& color) const {
    drawPart(renderer, nodeToWorld, area, Rect(0, 0, 1, 1), color);
}

void WidgetPicture::drawPart(Renderer& renderer, const AffineTransform& nodeToWorld, const Rect& area,
                             const Rect& uv, const Color4B& color) const {
    if (!_texture || area.size.width <= 0 || area.size.height <= 0) return;
    Quad quad = makeQuad(nodeToWorld, area, color);
    // Corners bottom-left, bottom-right, top-left, top-right; v runs down the picture.
    float u0 = uv.getMinX(), u1 = uv.getMaxX(), vTop = uv.getMinY(), vBottom = uv.getMaxY();
    float u[4] = {u0, u1, u0, u1};
    // v grows downwards while y grows upwards, so the bottom corners take the larger v. For the
    // upper half, uv (0, 0, 1, 0.5), the bottom corners get 0.5 and the top corners 0.
    float v[4] = {vBottom, vBottom, vTop, vTop};
    for (int i = 0; i < 4; ++i) {
        quad.u[i] = u[i];
        quad.v[i] = v[i];
    }
    renderer.drawQuad(quad, _texture, BlendMode::ALPHA);
}

void WidgetPicture::fill(Renderer& renderer, const AffineTransform& nodeToWorld, const Rect& area,
                         const Color4B& color) {
    if (area.size.width <= 0 || area.size.height <= 0) return;
    renderer.drawQuad(makeQuad(nodeToWorld, area, color), nullptr, BlendMode::ALPHA);
}

}  // namespace eng
