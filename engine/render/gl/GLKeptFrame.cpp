/*
 * Builds and frees the offscreen frame: a colour texture and a stencil renderbuffer attached to
 * one framebuffer object. resize() rebuilds everything when the size changes and leaves nothing
 * behind when the driver refuses. The GL calls need the context these objects belong to.
 */
#include "engine/render/gl/GLKeptFrame.h"

namespace eng {

namespace {
// Missing from GL 1.x headers on some systems; the values are fixed by both APIs.
constexpr GLenum kFramebuffer = 0x8D40;
constexpr GLenum kRenderbuffer = 0x8D41;
constexpr GLenum kColorAttachment0 = 0x8CE0;
constexpr GLenum kDepthAttachment = 0x8D00;
constexpr GLenum kStencilAttachment = 0x8D20;
constexpr GLenum kFramebufferComplete = 0x8CD5;
constexpr GLenum kStencilIndex8 = 0x8D48;
constexpr GLenum kDepth24Stencil8 = 0x88F0;
}  // namespace

bool GLKeptFrame::resize(const GLFunctions& gl, int width, int height) {
    if (exists() && width == _width && height == _height) return true;
    // This also zeroes the stored size, so it has to come before the new one is set.
    destroy(gl);
    if (!gl.hasFramebuffers) return false;
    _width = width;
    _height = height;
    // Copied to the window texel for pixel, so nearest sampling keeps every pixel exact.
    _texture = createTexture(GL_NEAREST);
    // createTexture() left the texture bound. The null pointer reserves storage without giving it
    // contents.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    gl.glGenFramebuffers(1, &_framebuffer);
    gl.glBindFramebuffer(kFramebuffer, _framebuffer);
    gl.glFramebufferTexture2D(kFramebuffer, kColorAttachment0, GL_TEXTURE_2D, _texture, 0);
    // A plain 8-bit stencil is tried first, and the packed depth and stencil format only if the
    // driver finds that incomplete.
    const bool complete = attachStencil(gl, kStencilIndex8, false) || attachStencil(gl, kDepth24Stencil8, true);
    gl.glBindFramebuffer(kFramebuffer, 0);
    if (!complete) destroy(gl);
    return complete;
}

bool GLKeptFrame::attachStencil(const GLFunctions& gl, GLenum format, bool depthToo) {
    // On the second attempt this frees the renderbuffer of the first.
    if (_stencil) gl.glDeleteRenderbuffers(1, &_stencil);
    gl.glGenRenderbuffers(1, &_stencil);
    gl.glBindRenderbuffer(kRenderbuffer, _stencil);
    gl.glRenderbufferStorage(kRenderbuffer, format, _width, _height);
    gl.glFramebufferRenderbuffer(kFramebuffer, kStencilAttachment, kRenderbuffer, _stencil);
    // The packed format is attached at both points; for the plain stencil, 0 leaves the depth
    // point empty.
    gl.glFramebufferRenderbuffer(kFramebuffer, kDepthAttachment, kRenderbuffer, depthToo ? _stencil : 0);
    return gl.glCheckFramebufferStatus(kFramebuffer) == kFramebufferComplete;
}

void GLKeptFrame::destroy(const GLFunctions& gl) {
    if (_framebuffer) gl.glDeleteFramebuffers(1, &_framebuffer);
    if (_stencil) gl.glDeleteRenderbuffers(1, &_stencil);
    if (_texture) glDeleteTextures(1, &_texture);
    // Zeroed names make exists() false and turn a repeated destroy() into a no-op.
    _framebuffer = _stencil = _texture = 0;
    _width = _height = 0;
}

}  // namespace eng
