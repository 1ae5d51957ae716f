#pragma once
// Creating OpenGL textures the way every pass of ours samples them. Private to the
// renderers: includes GL.

#include <epoxy/gl.h>

namespace turf::render {

// A 2D texture with linear filtering and clamped edges, left bound to GL_TEXTURE_2D.
// `pixels` are tightly packed rows, bottom row first, or null for an empty texture.
GLuint createTexture2D(GLint internalFormat, GLenum format, int width, int height, const void* pixels);

} // namespace turf::render
