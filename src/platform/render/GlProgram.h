#pragma once
// A linked GLSL program and its uniform locations. Private to the renderers (scene and UI):
// includes GL.

#include <string>
#include <unordered_map>

#include <epoxy/gl.h>

namespace turf::render {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Throws std::runtime_error with the driver's log when compiling or linking fails.
    void build(const char* name, const char* vertexSource, const char* fragmentSource);
    void use() const { glUseProgram(id_); }
    GLint uniform(const char* name);
    GLuint id() const { return id_; }
    // Deletes the program now (the destructor then has nothing left to delete).
    void release();

private:
    GLuint id_ = 0;
    std::string name_;
    std::unordered_map<std::string, GLint> uniforms_;
};

} // namespace turf::render
