#pragma once

#include "engine/render/Renderer.h"

namespace eng {

// Draws nothing; counts quads, the draw calls a batching backend would issue and the
// full-window stencil passes. It can pretend to keep its frame (setKeepsFrame), so that
// headless runs redraw regions as a window would; its drawable is the design size.
class NullRenderer : public Renderer {
public:
    void beginFrame(const Size& designSize) override;
    bool keepsFrame() const override { return _keepsFrame; }
    void beginPartialFrame(const Size& designSize) override { beginFrame(designSize); }
    void setKeepsFrame(bool keeps) { _keepsFrame = keeps; }
    Size getPixelSize() const override { return _designSize; }
    unsigned int lastStencilPasses() const override { return _lastPasses; }
    void drawQuad(const Quad& quad, const Texture* texture, BlendMode blend) override;
    void pushStencil(float alphaThreshold, bool inverted) override;
    void endStencilMask() override;
    void popStencil() override;
    void endFrame() override;
    unsigned int lastQuadCount() const override { return _lastQuads; }
    unsigned int lastDrawCalls() const override { return _lastCalls; }
    unsigned int framesDrawn() const { return _frames; }

private:
    void breakBatch() { _batchOpen = false; }

    unsigned int _quads = 0;
    unsigned int _calls = 0;
    unsigned int _lastQuads = 0;
    unsigned int _lastCalls = 0;
    unsigned int _frames = 0;
    unsigned int _passes = 0;
    int _depth = 0;
    unsigned int _lastPasses = 0;
    bool _keepsFrame = false;
    Size _designSize{1, 1};
    const Texture* _batchTexture = nullptr;
    BlendMode _batchBlend = BlendMode::ALPHA;
    bool _batchOpen = false;
};

}  // namespace eng
