#pragma once

#include "engine/scene/Layer.h"

namespace eng {

// A layer filled with one colour and alpha (its opacity), full screen unless sized.
class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool initWithColor(const Color4B& color, float width, float height);

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
};

}  // namespace eng
