#include "engine/render/gl/GLRenderer.h"

#include <cstddef>
#include <cstring>

#include "engine/base/Assert.h"
#include "engine/base/Log.h"
#include "engine/render/Letterbox.h"

namespace eng {

namespace {

// 8 stencil bits; the enclosing region of the innermost clip must stay representable.
constexpr int kMaxStencilDepth = 255;

bool versionIsGles(const GLubyte* version) {
    return version && std::strncmp(reinterpret_cast<const char*>(version), "OpenGL ES", 9) == 0;
}

const void* offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

constexpr GLenum kFramebuffer = 0x8D40;
constexpr GLenum kReadFramebuffer = 0x8CA8;
constexpr GLenum kDrawFramebuffer = 0x8CA9;

}  // namespace

std::unique_ptr<GLRenderer> GLRenderer::create(GLProcLoader loader) {
    std::unique_ptr<GLRenderer> renderer(new GLRenderer());
    if (!renderer->init(loader)) return nullptr;
    return renderer;
}

bool GLRenderer::init(GLProcLoader loader) {
    if (!loader || !_gl.load(loader)) return false;
    _gles = versionIsGles(glGetString(GL_VERSION));
    if (!_plain.build(_gl, _gles, GLProgram::Variant::TEXTURED) ||
        !_masked.build(_gl, _gles, GLProgram::Variant::ALPHA_TEST) ||
        !_colour.build(_gl, _gles, GLProgram::Variant::COLOUR))
        return false;
    createBuffers();
    const uint8_t white[4] = {255, 255, 255, 255};
    _white = uploadPixels(1, 1, white);
    Texture::setBackend(this);
    return true;
}

GLRenderer::~GLRenderer() {
    Texture::setBackend(nullptr);
    for (const auto& [texture, revision] : _uploaded) {
        GLuint handle = texture->getHandle();
        glDeleteTextures(1, &handle);
        texture->setHandle(0);
    }
    glDeleteTextures(1, &_white);
    _kept.destroy(_gl);
    _gl.glDeleteBuffers(1, &_vertexBuffer);
    _gl.glDeleteBuffers(1, &_indexBuffer);
    _plain.destroy(_gl);
    _masked.destroy(_gl);
    _colour.destroy(_gl);
}

// Two triangles per quad over the corners bottom-left, bottom-right, top-left, top-right.
void GLRenderer::createBuffers() {
    std::vector<GLushort> indices(kMaxQuads * 6);
    for (unsigned int q = 0; q < kMaxQuads; ++q) {
        const auto base = static_cast<GLushort>(q * 4);
        const GLushort quad[6] = {base, static_cast<GLushort>(base + 1), static_cast<GLushort>(base + 2),
                                  static_cast<GLushort>(base + 2), static_cast<GLushort>(base + 1),
                                  static_cast<GLushort>(base + 3)};
        std::memcpy(&indices[q * 6], quad, sizeof quad);
    }
    _gl.glGenBuffers(1, &_indexBuffer);
    _gl.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    _gl.glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)),
                     indices.data(), GL_STATIC_DRAW);
    _gl.glGenBuffers(1, &_vertexBuffer);
    _vertices.reserve(kMaxQuads * 4);
}

void GLRenderer::setViewportSize(int width, int height) {
    width = width > 0 ? width : 1;
    height = height > 0 ? height : 1;
    if (width != _viewportWidth || height != _viewportHeight) _keptValid = false;
    _viewportWidth = width;
    _viewportHeight = height;
}

void GLRenderer::setWindowPresenter(WindowPresenter presenter) {
    _presenter = std::move(presenter);
    _keptValid = false;
    if (_presenter) _kept.destroy(_gl);
}

// The window's own buffer keeps what is drawn into it once a whole frame has filled it.
void GLRenderer::beginFrame(const Size& designSize) {
    startFrame(designSize);
    _keptValid = _presenter || _kept.resize(_gl, _viewportWidth, _viewportHeight);
    _gl.glBindFramebuffer(kFramebuffer, targetFramebuffer());
    clearWholeFrame();
}

// The bands take the band colour; the game's box starts black, as the game expects.
void GLRenderer::clearWholeFrame() {
    if (_box.area() < static_cast<long long>(_viewportWidth) * _viewportHeight) {
        glClearColor(static_cast<float>(_band.r) / 255, static_cast<float>(_band.g) / 255,
                     static_cast<float>(_band.b) / 255, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        scissorTo(_box);
    }
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

PixelRect GLRenderer::pixelsOf(const Rect& rect) const {
    PixelRect box = toPixels(rect, _designSize, getPixelSize());
    box.x += _box.x;
    box.y += _box.y;
    return box;
}

// Only on a kept frame of the drawable's size; otherwise the whole frame is drawn.
void GLRenderer::beginPartialFrame(const Size& designSize) {
    if (!_keptValid) {
        beginFrame(designSize);
        return;
    }
    startFrame(designSize);
    _gl.glBindFramebuffer(kFramebuffer, targetFramebuffer());
}

void GLRenderer::startFrame(const Size& designSize) {
    _designSize = Size(designSize.width > 0 ? designSize.width : 1, designSize.height > 0 ? designSize.height : 1);
    _quads = 0;
    _calls = 0;
    _passes = 0;
    _passPixels = 0;
    _clips.clear();
    _box = Letterbox(_designSize, _viewportWidth, _viewportHeight).box();
    _region = _box;
    _scissored = false;
    _stencilDepth = 0;
    _inMask = false;
    _vertices.clear();
    _batchQuads = 0;
    _drawnRegions.clear();
    bindFrameState();
    glClearColor(0, 0, 0, 1);
    glClearStencil(0);
}

void GLRenderer::beginRegion(const Rect& rect, bool covered) {
    flush();
    _region = pixelsOf(rect);
    _drawnRegions.push_back(_region);
    _scissored = true;
    scissorTo(_region);
    if (covered) return;
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    _passPixels += static_cast<double>(_region.area());
}

void GLRenderer::scissorTo(const PixelRect& box) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x, box.y, box.width, box.height);
}

// Back to the region being drawn, or no scissor on a whole frame.
void GLRenderer::restoreScissor() {
    if (_scissored) scissorTo(_region);
    else glDisable(GL_SCISSOR_TEST);
}

// The renderer owns the context, so it sets every piece of state it relies on each frame.
void GLRenderer::bindFrameState() {
    glViewport(_box.x, _box.y, _box.width, _box.height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    _appliedBlend = -1;
    for (const GLProgram* program : {&_masked, &_colour, &_plain}) {
        program->use(_gl);
        program->setDesignSize(_gl, _designSize.width, _designSize.height);
    }
    _inUse = &_plain;
    _gl.glActiveTexture(GL_TEXTURE0);
    _gl.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    _gl.glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    _gl.glEnableVertexAttribArray(GLProgram::POSITION);
    _gl.glEnableVertexAttribArray(GLProgram::TEX_COORD);
    _gl.glEnableVertexAttribArray(GLProgram::COLOR);
    _gl.glVertexAttribPointer(GLProgram::POSITION, 2, GL_FLOAT, GL_FALSE, stride, offset(offsetof(Vertex, x)));
    _gl.glVertexAttribPointer(GLProgram::TEX_COORD, 2, GL_FLOAT, GL_FALSE, stride, offset(offsetof(Vertex, u)));
    _gl.glVertexAttribPointer(GLProgram::COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, offset(offsetof(Vertex, r)));
}

void GLRenderer::drawQuad(const Quad& quad, const Texture* texture, BlendMode blend) {
    ++_quads;
    if (!_clips.empty() && _clips.back().building)
        _clips.back().box = unite(_clips.back().box, pixelsOf(quad.bounds()));
    const Texture* page = texture ? texture->getPage() : nullptr;
    if (!page) {
        append(quad, texture ? textureHandle(*texture) : _white, blend);
        return;
    }
    Quad inPage = quad;
    for (int i = 0; i < 4; ++i) {
        inPage.u[i] = texture->pageU(quad.u[i]);
        inPage.v[i] = texture->pageV(quad.v[i]);
    }
    append(inPage, textureHandle(*page), blend);
}

void GLRenderer::append(const Quad& quad, GLuint texture, BlendMode blend) {
    if (_batchQuads > 0 && (texture != _batchTexture || blend != _batchBlend)) flush();
    if (_batchQuads == kMaxQuads) flush();
    _batchTexture = texture;
    _batchBlend = blend;
    for (int i = 0; i < 4; ++i) {
        const Color4B& c = quad.color[i];
        _vertices.push_back({quad.position[i].x, quad.position[i].y, quad.u[i], quad.v[i], c.r, c.g, c.b, c.a});
    }
    ++_batchQuads;
}

void GLRenderer::flush() {
    if (_batchQuads == 0) return;
    useProgramFor(_batchTexture);
    glBindTexture(GL_TEXTURE_2D, _batchTexture);
    applyBlend(_batchBlend);
    // Respecifying the whole store each run lets the driver hand out fresh memory instead
    // of waiting for the previous draw to finish reading it.
    _gl.glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex)), _vertices.data(),
                     GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_batchQuads * 6), GL_UNSIGNED_SHORT, nullptr);
    ++_calls;
    _vertices.clear();
    _batchQuads = 0;
}

// The mask pass with an alpha threshold tests each fragment; plain coloured quads read no
// texture; the rest are textured.
void GLRenderer::useProgramFor(GLuint texture) {
    const GLProgram* program = _inMask ? &_masked : texture == _white ? &_colour : &_plain;
    if (program == _inUse) return;
    program->use(_gl);
    _inUse = program;
}

// Colour blends as asked; the framebuffer's alpha stays opaque, so screenshots and
// compositing window systems see an opaque frame.
void GLRenderer::applyBlend(BlendMode blend) {
    if (_appliedBlend == static_cast<int>(blend)) return;
    _appliedBlend = static_cast<int>(blend);
    switch (blend) {
        case BlendMode::ALPHA:
            _gl.glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::ADDITIVE:
            _gl.glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
        case BlendMode::PREMULTIPLIED:
            _gl.glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
    }
}

// An atlas page that gained pictures since its upload is uploaded again.
GLuint GLRenderer::textureHandle(const Texture& texture) {
    auto uploaded = _uploaded.find(&texture);
    if (texture.getHandle() != 0 && uploaded != _uploaded.end() && uploaded->second == texture.getRevision())
        return texture.getHandle();
    if (texture.getHandle() != 0) {
        if (texture.getHandle() == _batchTexture) flush();
        GLuint old = texture.getHandle();
        glDeleteTextures(1, &old);
    }
    texture.setHandle(uploadPixels(texture.getPixelsWide(), texture.getPixelsHigh(), texture.getPixels().data()));
    _uploaded[&texture] = texture.getRevision();
    return texture.getHandle();
}

// Rows go up in the order they are stored, so v = 0 is the picture's top row.
GLuint GLRenderer::uploadPixels(int width, int height, const void* rgba) const {
    GLuint handle = createTexture(GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return handle;
}

void GLRenderer::textureDestroyed(Texture& texture) {
    if (_uploaded.erase(&texture) == 0) return;
    GLuint handle = texture.getHandle();
    if (handle == _batchTexture) flush();
    glDeleteTextures(1, &handle);
    texture.setHandle(0);
}

// Stencil

void GLRenderer::pushStencil(float alphaThreshold, bool inverted) {
    flush();
    ENG_ASSERT(_stencilDepth < kMaxStencilDepth, "clipping nodes nested too deep for the stencil buffer");
    if (_stencilDepth >= kMaxStencilDepth) return;
    ++_stencilDepth;
    _clips.push_back(Clip{PixelRect{}, inverted, true});
    glEnable(GL_STENCIL_TEST);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    if (inverted) {
        glStencilFunc(GL_EQUAL, _stencilDepth - 1, 0xFF);
        stencilPass(GL_INCR, _region);
        glStencilFunc(GL_EQUAL, _stencilDepth, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
    } else {
        glStencilFunc(GL_EQUAL, _stencilDepth - 1, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    }
    // A threshold of 1 or more keeps whole quads: no fragment is tested.
    _inMask = alphaThreshold < 1.0f;
    if (_inMask) {
        _masked.use(_gl);
        _masked.setAlphaThreshold(_gl, alphaThreshold);
        _inUse = &_masked;
    }
}

void GLRenderer::endStencilMask() {
    flush();
    _inMask = false;
    if (!_clips.empty()) _clips.back().building = false;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilFunc(GL_EQUAL, _stencilDepth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

// Only pixels the clip raised can be at its level: inside its mask's box, or anywhere in
// the region for an inverted clip. The outermost clip clears them (every pixel there is 0
// or 1); an inner one lowers them with a pass limited to them.
void GLRenderer::popStencil() {
    flush();
    if (_stencilDepth == 0) return;
    const Clip clip = _clips.back();
    _clips.pop_back();
    const PixelRect raised = clip.inverted ? _region : intersect(clip.box, _region);
    if (_stencilDepth == 1) {
        clearStencil(raised);
    } else {
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glStencilFunc(GL_EQUAL, _stencilDepth, 0xFF);
        stencilPass(GL_DECR, raised);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
    --_stencilDepth;
    if (_stencilDepth == 0) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glStencilFunc(GL_EQUAL, _stencilDepth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void GLRenderer::clearStencil(const PixelRect& box) {
    if (box.area() == 0) return;
    scissorTo(box);
    glClear(GL_STENCIL_BUFFER_BIT);
    restoreScissor();
    _passPixels += static_cast<double>(box.area());
}

Quad GLRenderer::windowQuad() const {
    Quad quad;
    quad.position[0] = Vec2(0, 0);
    quad.position[1] = Vec2(_designSize.width, 0);
    quad.position[2] = Vec2(0, _designSize.height);
    quad.position[3] = Vec2(_designSize.width, _designSize.height);
    return quad;
}

// One quad over `box` through the current stencil test, changing what passes by `op`.
void GLRenderer::stencilPass(GLenum op, const PixelRect& box) {
    if (box.area() == 0) return;
    ++_passes;
    _passPixels += static_cast<double>(box.area());
    glStencilOp(GL_KEEP, GL_KEEP, op);
    scissorTo(box);
    append(windowQuad(), _white, BlendMode::ALPHA);
    flush();
    restoreScissor();
}

void GLRenderer::endFrame() {
    flush();
    while (_stencilDepth > 0) popStencil();
    if (_captureArmed) readBack();
    _lastQuads = _quads;
    _lastCalls = _calls;
    _lastPasses = _passes;
    _lastPassPixels = _passPixels;
    present();
}

// A frame drawn into the window shows the parts of its regions whose pixels changed. The
// kept frame goes onto the window pixel for pixel: a framebuffer copy where desktop GL has
// one (on the software rasteriser a copy of memory, not a quad shaded pixel by pixel), else
// one quad without blending.
void GLRenderer::present() {
    const PixelRect window{0, 0, _viewportWidth, _viewportHeight};
    _lastShownPixels = static_cast<double>(window.area());
    if (_presenter) {
        presentChangedParts();
        return;
    }
    if (!_kept.exists()) return;
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    if (_gl.glBlitFramebuffer && !_gles) {
        copyKeptFrame(window);
        return;
    }
    _gl.glBindFramebuffer(kFramebuffer, 0);
    glDisable(GL_BLEND);
    // The kept frame holds the bands too: it goes over the whole window.
    glViewport(0, 0, _viewportWidth, _viewportHeight);
    Quad quad = windowQuad();
    const float v[4] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i) quad.v[i] = v[i];
    append(quad, _kept.texture(), BlendMode::ALPHA);
    const unsigned int calls = _calls;
    flush();
    _calls = calls;
    glEnable(GL_BLEND);
}

void GLRenderer::copyKeptFrame(const PixelRect& box) {
    _gl.glBindFramebuffer(kReadFramebuffer, _kept.framebuffer());
    _gl.glBindFramebuffer(kDrawFramebuffer, 0);
    _gl.glBlitFramebuffer(box.x, box.y, box.x + box.width, box.y + box.height, box.x, box.y, box.x + box.width,
                          box.y + box.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    _gl.glBindFramebuffer(kFramebuffer, 0);
}

// A whole frame is shown whole.
void GLRenderer::presentChangedParts() {
    const PixelRect window{0, 0, _viewportWidth, _viewportHeight};
    _shownParts.clear();
    if (_drawnRegions.empty()) {
        _shownFrame.forget();
        _shownParts.push_back(window);
    } else {
        _shownFrame.changedParts(_drawnRegions, _viewportWidth, _viewportHeight, _shownParts);
    }
    _lastShownPixels = 0;
    for (const PixelRect& part : _shownParts) {
        _presenter(part);
        _lastShownPixels += static_cast<double>(part.area());
    }
}

bool GLRenderer::readKeptFrame(Image& out) {
    if (!_presenter && !_kept.exists()) return false;
    _gl.glBindFramebuffer(kFramebuffer, targetFramebuffer());
    out = readPixels();
    _gl.glBindFramebuffer(kFramebuffer, 0);
    return true;
}

void GLRenderer::readBack() {
    _captureArmed = false;
    _capture = readPixels();
    _captured = true;
}

Image GLRenderer::readPixels() const {
    Image frame = Image::blank(_viewportWidth, _viewportHeight);
    std::vector<uint8_t> rows(frame.rgba.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, _viewportWidth, _viewportHeight, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    const size_t rowBytes = static_cast<size_t>(_viewportWidth) * 4;
    for (int y = 0; y < _viewportHeight; ++y)
        std::memcpy(frame.pixel(0, y), &rows[(static_cast<size_t>(_viewportHeight - 1 - y)) * rowBytes], rowBytes);
    for (size_t i = 3; i < frame.rgba.size(); i += 4) frame.rgba[i] = 255;
    return frame;
}

bool GLRenderer::takeCapturedFrame(Image& out) {
    if (!_captured) return false;
    out = std::move(_capture);
    _capture = Image();
    _captured = false;
    return true;
}

void GLRenderer::finish() const { glFinish(); }

}  // namespace eng
