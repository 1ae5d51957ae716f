#pragma once
// Turns the shown UI of a scene into a UiMesh: images (sprites, tints, fills), raw
// images and text labels (glyphs from the atlas, rasterised on first use).

#include <vector>

#include "platform/math/MathUtil.h"
#include "platform/ui/UiMesh.h"
#include "platform/ui/UiTree.h"

namespace turf {

class GlyphAtlas;
class Image;
class RawImage;
class Scene;
class Text;

class UiMeshBuilder {
public:
    explicit UiMeshBuilder(GlyphAtlas& atlas) : atlas_(&atlas) {}

    UiMesh build(const Scene& scene);
    void add(const std::vector<UiNode>& nodes, UiMesh& mesh);
    void addImage(const Image& image, const UiPlacement& placement, const Color& tint, UiMesh& mesh);
    void addRawImage(const RawImage& image, const UiPlacement& placement, const Color& tint, UiMesh& mesh);
    void addText(const Text& text, const UiPlacement& placement, const Color& tint, UiMesh& mesh);

private:
    GlyphAtlas* atlas_;
};

} // namespace turf
