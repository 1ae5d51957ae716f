#pragma once
// The UI of a frame as triangles in screen pixels (origin at the bottom left), in draw
// order, cut into batches that share a texture. Built on the CPU (headless too); the
// renderer only uploads and draws it.

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/math/MathUtil.h"
#include "platform/ui/Sprite.h"

namespace turf {

struct UiVertex {
    Vec2 position{0.0f};
    Vec2 uv{0.0f};
    Vec4 color{1.0f};
};

struct UiBatch {
    enum class Kind {
        Solid,    // untextured
        Sprite,   // a sprite's texture
        Glyphs,   // a glyph atlas page (coverage as alpha)
        External, // a texture name from the renderer (raw images)
    };
    Kind kind = Kind::Solid;
    std::shared_ptr<const Sprite> sprite;
    int page = 0;
    unsigned textureId = 0;
    std::size_t first = 0; // first vertex
    std::size_t count = 0; // vertices, three per triangle
};

struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<UiBatch> batches;
};

} // namespace turf
