/*
 * Fills the content box with one untextured quad. The colour's alpha is stored as the node's
 * opacity, so fades and cascading act on it like on any node: alpha 128 under a cascading parent
 * displayed at 128 is drawn at 64.
 */
#include "engine/scene/LayerColor.h"

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"

namespace eng {

// Fully transparent black until a colour and an opacity are set.
LayerColor* LayerColor::create() { return create(Color4B(0, 0, 0, 0)); }

LayerColor* LayerColor::create(const Color4B& color) {
    Size size = Director::getInstance()->getVisibleSize();
    return create(color, size.width, size.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    return createWith(&LayerColor::initWithColor, color, width, height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init()) return false;
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    // Must follow Layer::init(), which sets the full-screen size that this replaces.
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const Size& size = getContentSize();
    Quad quad;
    // Corners go bottom left, bottom right, top left, top right, the same order as in
    // Label::draw().
    quad.position[0] = nodeToWorld.apply(Vec2(0, 0));
    quad.position[1] = nodeToWorld.apply(Vec2(size.width, 0));
    quad.position[2] = nodeToWorld.apply(Vec2(0, size.height));
    quad.position[3] = nodeToWorld.apply(Vec2(size.width, size.height));
    Color4B color(getDisplayedColor(), getDisplayedOpacity());
    for (Color4B& c : quad.color) c = color;
    renderer.drawQuad(quad, nullptr, BlendMode::ALPHA);
}

}  // namespace eng
