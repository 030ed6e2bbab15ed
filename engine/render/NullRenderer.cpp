#include "engine/render/NullRenderer.h"

namespace eng {

void NullRenderer::beginFrame(const Size& designSize) {
    _designSize = designSize;
    _quads = 0;
    _calls = 0;
    _passes = 0;
    _depth = 0;
    breakBatch();
}

void NullRenderer::drawQuad(const Quad&, const Texture* texture, BlendMode blend) {
    ++_quads;
    if (!_batchOpen || texture != _batchTexture || blend != _batchBlend) {
        ++_calls;
        _batchOpen = true;
        _batchTexture = texture;
        _batchBlend = blend;
    }
}

void NullRenderer::pushStencil(float, bool inverted) {
    breakBatch();
    if (inverted) ++_passes;
    ++_depth;
}

void NullRenderer::endStencilMask() { breakBatch(); }

// As the GL backend: the outermost clip is closed by a clear, an inner one by a pass.
void NullRenderer::popStencil() {
    breakBatch();
    if (_depth > 1) ++_passes;
    if (_depth > 0) --_depth;
}

void NullRenderer::endFrame() {
    _lastQuads = _quads;
    _lastCalls = _calls;
    _lastPasses = _passes;
    ++_frames;
}

}  // namespace eng
