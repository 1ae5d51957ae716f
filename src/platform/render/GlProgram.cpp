/*
 * Builds a GL program from two shader sources and remembers its uniform locations by name.
 * Building compiles both stages, links them and drops the shader objects; a failure at any stage
 * throws with the driver's log after deleting what that build had created. Locations are looked up
 * on first use and cached until release.
 */
#include "platform/render/GlProgram.h"

#include <stdexcept>
#include <vector>

namespace turf::render {

namespace {

GLuint compile(GLenum stage, const char* source, const std::string& name) {
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // A driver may report a length of 0; one zeroed char still gives the message a terminated,
        // empty string.
        std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1));
        glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
        glDeleteShader(shader);
        throw std::runtime_error("shader '" + name + "' (" +
                                 (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                                 ") does not compile: " + log.data());
    }
    return shader;
}

} // namespace

GlProgram::~GlProgram() {
    release();
}

void GlProgram::release() {
    if (id_ != 0) {
        glDeleteProgram(id_);
        id_ = 0;
    }
    // Locations belong to the program just deleted and may differ in another one.
    uniforms_.clear();
}

void GlProgram::build(const char* name, const char* vertexSource, const char* fragmentSource) {
    name_ = name;
    const GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, name_);
    GLuint fs = 0;
    try {
        fs = compile(GL_FRAGMENT_SHADER, fragmentSource, name_);
    } catch (...) {
        // The vertex shader is held by a bare name, so nothing else would delete it when the
        // fragment stage throws.
        glDeleteShader(vs);
        throw;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    // Attached shaders are only marked for deletion here; GL frees them together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetProgramiv(id_, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1));
        glGetProgramInfoLog(id_, static_cast<GLsizei>(log.size()), nullptr, log.data());
        glDeleteProgram(id_);
        id_ = 0;
        throw std::runtime_error("shader '" + name_ + "' does not link: " + log.data());
    }
}

GLint GlProgram::uniform(const char* name) {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) {
        return it->second;
    }
    const GLint location = glGetUniformLocation(id_, name);
    // A name the program does not use is cached too, as -1, which the glUniform calls silently
    // ignore.
    uniforms_.emplace(name, location);
    return location;
}

} // namespace turf::render
