/*
 * Builds the GLSL program for one variant and sets its uniforms. The variant and platform become a
 * prelude of #version and #define lines put before the shared shader text, so the same two sources
 * serve every combination. Each stage is compiled, then linked with fixed attribute slots, and the
 * uniform locations are stored for the setters. The setters write to whichever program is current,
 * so use() has to come before them.
 */
#include "engine/render/gl/GLProgram.h"

#include <vector>

#include "engine/base/Log.h"

namespace eng {

namespace {

// The precision qualifiers are defined away for desktop. #version must precede everything but
// comments and white space, so build() appends its variant defines after this text.
const char* const kDesktopPrelude = "#version 120\n#define lowp\n#define mediump\n#define highp\n";
const char* const kGlesPrelude = "#version 100\nprecision mediump float;\n";

// u_projection packs a scale in xy and an offset in zw, which is all a 2D mapping without rotation
// needs.
const char* const kVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform vec4 u_projection;
varying mediump vec2 v_texCoord;
varying lowp vec4 v_color;
void main() {
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
}
)";

const char* const kFragmentShader = R"(
uniform sampler2D u_texture;
uniform mediump float u_alphaThreshold;
varying mediump vec2 v_texCoord;
varying lowp vec4 v_color;
void main() {
#ifdef COLOUR_ONLY
    gl_FragColor = v_color;
#else
    lowp vec4 color = texture2D(u_texture, v_texCoord) * v_color;
#ifdef ALPHA_TEST
    if (color.a <= u_alphaThreshold) discard;
#endif
    gl_FragColor = color;
#endif
}
)";

std::string infoLog(const GLFunctions& gl, GLuint object, bool program) {
    GLint length = 0;
    if (program) gl.glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else gl.glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // With an empty log the buffer is still one zero byte, so the result is an empty string.
    std::vector<char> text(static_cast<size_t>(length > 0 ? length : 1), '\0');
    if (program) gl.glGetProgramInfoLog(object, length, nullptr, text.data());
    else gl.glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

}  // namespace

bool GLProgram::build(const GLFunctions& gl, bool gles, Variant variant) {
    std::string prelude = gles ? kGlesPrelude : kDesktopPrelude;
    if (variant == Variant::ALPHA_TEST) prelude += "#define ALPHA_TEST 1\n";
    if (variant == Variant::COLOUR) prelude += "#define COLOUR_ONLY 1\n";
    GLuint vertex = compile(gl, GL_VERTEX_SHADER, prelude + kVertexShader);
    GLuint fragment = compile(gl, GL_FRAGMENT_SHADER, prelude + kFragmentShader);
    // Both stages are compiled before either result is checked, so errors in each get logged;
    // linking needs both.
    bool linked = vertex && fragment && link(gl, vertex, fragment);
    // A shader attached to a live program is only marked for deletion here and goes when that
    // program does.
    if (vertex) gl.glDeleteShader(vertex);
    if (fragment) gl.glDeleteShader(fragment);
    return linked;
}

GLuint GLProgram::compile(const GLFunctions& gl, GLenum kind, const std::string& source) const {
    GLuint shader = gl.glCreateShader(kind);
    const char* text = source.c_str();
    gl.glShaderSource(shader, 1, &text, nullptr);
    gl.glCompileShader(shader);
    GLint ok = GL_FALSE;
    gl.glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    log("GLRenderer: %s shader does not compile: %s", kind == GL_VERTEX_SHADER ? "vertex" : "fragment",
        infoLog(gl, shader, false).c_str());
    gl.glDeleteShader(shader);
    return 0;
}

bool GLProgram::link(const GLFunctions& gl, GLuint vertex, GLuint fragment) {
    _program = gl.glCreateProgram();
    gl.glAttachShader(_program, vertex);
    gl.glAttachShader(_program, fragment);
    // Bindings take effect at link time, so they must precede glLinkProgram. Fixed slots let the
    // renderer set its vertex pointers once for all its programs.
    gl.glBindAttribLocation(_program, POSITION, "a_position");
    gl.glBindAttribLocation(_program, TEX_COORD, "a_texCoord");
    gl.glBindAttribLocation(_program, COLOR, "a_color");
    gl.glLinkProgram(_program);
    GLint ok = GL_FALSE;
    gl.glGetProgramiv(_program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        log("GLRenderer: shader program does not link: %s", infoLog(gl, _program, true).c_str());
        destroy(gl);
        return false;
    }
    // A uniform the variant does not use has location -1, as u_alphaThreshold does without
    // ALPHA_TEST.
    _projection = gl.glGetUniformLocation(_program, "u_projection");
    _threshold = gl.glGetUniformLocation(_program, "u_alphaThreshold");
    // glUniform1i writes to the current program, so this one is made current and stays so. The
    // sampler reads texture unit 0; in the colour variant the location is -1 and GL ignores the
    // call.
    gl.glUseProgram(_program);
    gl.glUniform1i(gl.glGetUniformLocation(_program, "u_texture"), 0);
    return true;
}

// Clearing the handle makes a repeated call harmless.
void GLProgram::destroy(const GLFunctions& gl) {
    if (_program) gl.glDeleteProgram(_program);
    _program = 0;
}

void GLProgram::use(const GLFunctions& gl) const { gl.glUseProgram(_program); }

// With a width of 800 the scale is 0.0025, so x = 0 gives -1, 400 gives 0 and 800 gives 1. Neither
// size may be zero.
void GLProgram::setDesignSize(const GLFunctions& gl, float width, float height) const {
    gl.glUniform4f(_projection, 2.0f / width, 2.0f / height, -1.0f, -1.0f);
}

void GLProgram::setAlphaThreshold(const GLFunctions& gl, float threshold) const {
    if (_threshold >= 0) gl.glUniform1f(_threshold, threshold);
}

}  // namespace eng
