#pragma once
// A UI rectangle showing a GPU texture as it is: a render texture a camera draws into
// (the minimap), or any texture name set by code. Without a texture it shows its colour.

#include <functional>
#include <memory>

#include "platform/math/MathUtil.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/Graphic.h"

namespace turf {

class RawImage final : public Graphic {
public:
    const std::shared_ptr<const RenderTexture>& texture() const { return texture_; }
    void setTexture(std::shared_ptr<const RenderTexture> texture) { texture_ = std::move(texture); }
    // A texture name to show instead of the render texture (0: none).
    void setTextureId(unsigned id) { textureId_ = id; }
    // The texture name to draw with now; 0 when there is nothing to show.
    unsigned textureId() const;

    // The part of the texture shown: x, y, width, height as fractions, from the bottom left.
    const Vec4& uvRect() const { return uvRect_; }
    void setUvRect(const Vec4& r) { uvRect_ = r; }

private:
    std::shared_ptr<const RenderTexture> texture_;
    unsigned textureId_ = 0;
    Vec4 uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace turf
