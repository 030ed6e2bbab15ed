/*
 * Records each quad and stencil call in one list before passing it on to the null renderer, so
 * whatever the base class counts stays right. Starting a frame empties the list, so a test reads
 * it after a frame has been drawn and before the next begins.
 */
#pragma once

#include <vector>

#include "engine/render/NullRenderer.h"

namespace sftest {

// The null renderer that also keeps what the last frame asked of it, in order.
class RecordingRenderer : public eng::NullRenderer {
public:
    enum class Kind { QUAD, PUSH, END_MASK, POP };
    // One entry for any kind of call; fields that a kind does not use keep their defaults, so a
    // threshold of 0 on a QUAD means nothing.
    struct Call {
        Kind kind = Kind::QUAD;
        eng::Quad quad;
        // Borrowed, not retained: follow it only while the texture is still alive.
        const eng::Texture* texture = nullptr;
        eng::BlendMode blend = eng::BlendMode::ALPHA;
        float threshold = 0;
        bool inverted = false;
    };

    void beginFrame(const eng::Size& designSize) override {
        calls.clear();
        NullRenderer::beginFrame(designSize);
    }
    void drawQuad(const eng::Quad& quad, const eng::Texture* texture, eng::BlendMode blend) override {
        Call call;
        call.quad = quad;
        call.texture = texture;
        call.blend = blend;
        calls.push_back(call);
        NullRenderer::drawQuad(quad, texture, blend);
    }
    void pushStencil(float threshold, bool inverted) override {
        Call call;
        call.kind = Kind::PUSH;
        call.threshold = threshold;
        call.inverted = inverted;
        calls.push_back(call);
        NullRenderer::pushStencil(threshold, inverted);
    }
    void endStencilMask() override {
        calls.push_back(marker(Kind::END_MASK));
        NullRenderer::endStencilMask();
    }
    void popStencil() override {
        calls.push_back(marker(Kind::POP));
        NullRenderer::popStencil();
    }

    std::vector<Kind> kinds() const {
        std::vector<Kind> out;
        for (const Call& call : calls) out.push_back(call.kind);
        return out;
    }
    // The pointers lead into calls, where a later push_back may reallocate and beginFrame clears,
    // so use them before anything more is drawn.
    std::vector<const Call*> quads() const {
        std::vector<const Call*> out;
        for (const Call& call : calls)
            if (call.kind == Kind::QUAD) out.push_back(&call);
        return out;
    }

    std::vector<Call> calls;

private:
    static Call marker(Kind kind) {
        Call call;
        call.kind = kind;
        return call;
    }
};

}  // namespace sftest
