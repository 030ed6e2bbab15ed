#pragma once

#include "engine/render/Renderer.h"

namespace eng {

// Draws nothing; counts quads and the draw calls a batching backend would issue.
class NullRenderer : public Renderer {
public:
    void beginFrame(const Size& designSize) override;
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
    const Texture* _batchTexture = nullptr;
    BlendMode _batchBlend = BlendMode::ALPHA;
    bool _batchOpen = false;
};

}  // namespace eng
