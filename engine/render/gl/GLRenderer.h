#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GLFunctions.h"
#include "engine/render/gl/GLKeptFrame.h"
#include "engine/render/gl/GLProgram.h"
#include "engine/render/gl/GLShownFrame.h"

namespace eng {

// The OpenGL backend, for desktop GL 2.1 and GLES 2.0 (picked from the context's version
// string). Quads go into one vertex buffer and are drawn as a run: one draw call per run
// of the same texture and blend mode, and a flush when the buffer holds kMaxQuads quads,
// which keeps every index within 16 bits. Untextured quads use a white 1 x 1 texture, so
// they batch with each other.
//
// Clipping uses the stencil buffer. Each open clip has a level n (1, 2, ...): the mask
// raises the pixels that pass the enclosing clips from n-1 to n (an inverted clip first
// raises the whole region being drawn and the mask lowers its own pixels back), content
// draws where the stencil equals n, and popStencil() lowers n back to n-1: a scissored
// clear for the outermost clip, a pass over the mask's box for an inner one. So clips
// nest and inverted clips nest like plain ones, and a plain clip costs no pass over the
// window.
//
// Frames are drawn into a kept frame (GLKeptFrame) when the driver has framebuffer objects,
// and copied to the window at the end of each; a partial frame redraws only its regions,
// scissored. Where the window keeps its back buffer and can show rectangles of it (a
// window presenter), frames are drawn straight into the window instead and only the
// rectangles drawn are shown. Without either every frame is drawn whole into the window.
//
// Textures are uploaded the first time they are drawn and freed when the texture goes or
// the renderer goes (their handles return to 0, so a new context uploads them again).
// One GL renderer exists at a time; it must be used and destroyed with its context current.
class GLRenderer : public Renderer, private Texture::Backend {
public:
    static constexpr unsigned int kMaxQuads = 8192;

    // Null (and a log line) when the context lacks GL 2.0 or the shaders do not build.
    static std::unique_ptr<GLRenderer> create(GLProcLoader loader);
    ~GLRenderer() override;

    // The drawable in pixels. The design size is drawn letterboxed in it (Letterbox): one
    // scale both ways, centred, the bands beside it cleared to the band colour.
    void setViewportSize(int width, int height);
    void setBandColor(const Color3B& color) { _band = color; }
    // Shows a rectangle (pixels, origin bottom left) of the window's back buffer, which is
    // never swapped and so keeps every frame drawn into it.
    using WindowPresenter = std::function<void(const PixelRect&)>;
    // With a presenter, frames are drawn into the window and each rectangle drawn (the
    // whole drawable for a whole frame) is handed to it at the end of the frame; the view
    // then does not swap. An empty one goes back to the kept frame.
    void setWindowPresenter(WindowPresenter presenter);
    bool drawsIntoWindow() const { return static_cast<bool>(_presenter); }
    bool isGles() const { return _gles; }

    void beginFrame(const Size& designSize) override;
    bool keepsFrame() const override { return _keptValid; }
    void beginPartialFrame(const Size& designSize) override;
    void beginRegion(const Rect& rect, bool covered) override;
    // The game's part of the drawable (the whole of it in a window of the design's shape).
    Size getPixelSize() const override {
        return Size(static_cast<float>(_box.width), static_cast<float>(_box.height));
    }
    unsigned int lastStencilPasses() const override { return _lastPasses; }
    double lastPassPixels() const override { return _lastPassPixels; }
    double lastShownPixels() const override { return _lastShownPixels; }
    bool readKeptFrame(Image& out) override;
    void drawQuad(const Quad& quad, const Texture* texture, BlendMode blend) override;
    void pushStencil(float alphaThreshold, bool inverted) override;
    void endStencilMask() override;
    void popStencil() override;
    void endFrame() override;
    unsigned int lastQuadCount() const override { return _lastQuads; }
    unsigned int lastDrawCalls() const override { return _lastCalls; }
    void captureNextFrame() override { _captureArmed = true; }
    bool takeCapturedFrame(Image& out) override;

    // Waits until the GPU has finished the frame (benchmarks time whole frames with it).
    void finish() const;

private:
    struct Vertex {
        float x, y, u, v;
        uint8_t r, g, b, a;
    };

    GLRenderer() = default;
    bool init(GLProcLoader loader);
    void createBuffers();
    void startFrame(const Size& designSize);
    void clearWholeFrame();
    // The drawable's pixels a design rectangle can touch, within the game's box.
    PixelRect pixelsOf(const Rect& rect) const;
    void bindFrameState();
    void present();
    void presentChangedParts();
    void copyKeptFrame(const PixelRect& box);
    GLuint targetFramebuffer() const { return _kept.framebuffer(); }
    // The whole design space.
    Quad windowQuad() const;
    Image readPixels() const;
    GLuint textureHandle(const Texture& texture);
    GLuint uploadPixels(int width, int height, const void* rgba) const;
    void append(const Quad& quad, GLuint texture, BlendMode blend);
    void applyBlend(BlendMode blend);
    void useProgramFor(GLuint texture);
    void flush();
    void stencilPass(GLenum op, const PixelRect& box);
    void clearStencil(const PixelRect& box);
    void scissorTo(const PixelRect& box);
    void restoreScissor();
    void readBack();
    void textureDestroyed(Texture& texture) override;

    GLFunctions _gl;
    GLProgram _plain;
    GLProgram _masked;
    GLProgram _colour;
    const GLProgram* _inUse = nullptr;
    bool _gles = false;
    GLuint _vertexBuffer = 0;
    GLuint _indexBuffer = 0;
    GLuint _white = 0;
    int _viewportWidth = 1;
    int _viewportHeight = 1;
    Size _designSize{1, 1};
    // The game's part of the drawable, origin bottom left.
    PixelRect _box{0, 0, 1, 1};
    Color3B _band{0, 0, 0};

    std::vector<Vertex> _vertices;
    unsigned int _batchQuads = 0;
    GLuint _batchTexture = 0;
    BlendMode _batchBlend = BlendMode::ALPHA;
    int _appliedBlend = -1;

    int _stencilDepth = 0;
    bool _inMask = false;
    unsigned int _quads = 0;
    unsigned int _calls = 0;
    unsigned int _lastQuads = 0;
    unsigned int _lastCalls = 0;
    unsigned int _passes = 0;
    unsigned int _lastPasses = 0;
    double _passPixels = 0;
    double _lastPassPixels = 0;

    // An open clip: the pixel box its mask drew into, while it is being drawn and after.
    struct Clip {
        PixelRect box;
        bool inverted = false;
        bool building = true;
    };
    std::vector<Clip> _clips;
    PixelRect _region;
    bool _scissored = false;

    GLKeptFrame _kept;
    bool _keptValid = false;
    WindowPresenter _presenter;
    // The rectangles drawn this frame, for the presenter; empty for a whole frame.
    std::vector<PixelRect> _drawnRegions;
    GLShownFrame _shownFrame;
    std::vector<PixelRect> _shownParts;
    double _lastShownPixels = 0;

    bool _captureArmed = false;
    bool _captured = false;
    Image _capture;
    // Textures with a GPU copy, and the revision of their pixels it holds.
    std::unordered_map<const Texture*, unsigned int> _uploaded;
};

}  // namespace eng
