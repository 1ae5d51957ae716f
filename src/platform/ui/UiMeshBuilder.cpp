/*
 * Appends two-triangle quads and radial fans to a UiMesh in the order of the collected UI nodes,
 * so later elements are drawn over earlier ones. Each enabled Image, RawImage or Text picks a
 * batch through batchFor(), then writes vertices that its UiPlacement maps to screen pixels.
 * Batches refer to vertices by range, so choosing the batch has to come right before appending to
 * it. Text also goes through the shared glyph atlas, which supplies the page and box of each
 * glyph.
 */
#include "platform/ui/UiMeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/scene/GameObject.h"
#include "platform/ui/Font.h"
#include "platform/ui/GlyphAtlas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace turf {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

Vec4 tinted(const Color& c, const Color& tint) {
    return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
}

// Extends the last batch when the next vertices need the same texture, otherwise opens a new one.
// Only the last batch is considered, since joining an earlier one would change the draw order. The
// returned reference points into mesh.batches and becomes invalid once another batch is pushed, so
// use it before the next call.
UiBatch& batchFor(UiMesh& mesh, UiBatch::Kind kind, const std::shared_ptr<const Sprite>& sprite, int page,
                  unsigned textureId) {
    if (!mesh.batches.empty()) {
        UiBatch& last = mesh.batches.back();
        const bool same = last.kind == kind && (kind != UiBatch::Kind::Sprite || last.sprite == sprite) &&
                          (kind != UiBatch::Kind::Glyphs || last.page == page) &&
                          (kind != UiBatch::Kind::External || last.textureId == textureId);
        // A batch is one unbroken vertex range. If vertices were appended without being counted,
        // extending it would draw the wrong ones.
        if (same && last.first + last.count == mesh.vertices.size()) {
            return last;
        }
    }
    UiBatch b;
    b.kind = kind;
    b.sprite = kind == UiBatch::Kind::Sprite ? sprite : nullptr;
    b.page = page;
    b.textureId = textureId;
    b.first = mesh.vertices.size();
    mesh.batches.push_back(std::move(b));
    return mesh.batches.back();
}

struct Corner {
    Vec2 local;
    Vec2 uv;
};

// Keeps batch.count in step with the vertex list, which is only right while `batch` is the last
// batch of the mesh.
void triangle(UiMesh& mesh, UiBatch& batch, const UiPlacement& p, const Corner& a, const Corner& b,
              const Corner& c, const Vec4& color) {
    for (const Corner* k : {&a, &b, &c}) {
        mesh.vertices.push_back({p.screenPoint(k->local), k->uv, color});
    }
    batch.count += 3;
}

void quad(UiMesh& mesh, UiBatch& batch, const UiPlacement& p, Vec2 lo, Vec2 hi, Vec2 uvLo, Vec2 uvHi,
          const Vec4& color) {
    // The rectangle is split along the diagonal from lower left to upper right. Both triangles run
    // clockwise in the element's own space, and the two shared corners are stored twice because
    // there is no index buffer.
    const Corner ll{lo, uvLo}, ul{{lo.x, hi.y}, {uvLo.x, uvHi.y}}, ur{hi, uvHi},
        lr{{hi.x, lo.y}, {uvHi.x, uvLo.y}};
    triangle(mesh, batch, p, ll, ul, ur, color);
    triangle(mesh, batch, p, ll, ur, lr, color);
}

// The point where a ray from the rectangle's centre at `angle` leaves it.
Vec2 boundaryPoint(Vec2 center, Vec2 half, float angle) {
    const Vec2 dir(std::cos(angle), std::sin(angle));
    // Takes the nearer of the distances to the vertical and horizontal sides. With half = (50, 20)
    // and angle 0, the x side gives t = 50 and the y side is skipped, as its direction component
    // is near zero and would blow up the division.
    float t = std::numeric_limits<float>::max();
    if (std::fabs(dir.x) > 1e-6f) {
        t = std::min(t, half.x / std::fabs(dir.x));
    }
    if (std::fabs(dir.y) > 1e-6f) {
        t = std::min(t, half.y / std::fabs(dir.y));
    }
    return center + dir * t;
}

// Draws the filled part as a fan around the centre. `amount` is the share of a full turn, measured
// from the middle of the origin side in the chosen direction.
void radialFill(UiMesh& mesh, UiBatch& batch, const UiPlacement& p, float amount, int origin, bool clockwise,
                const Vec4& color) {
    const Vec2 lo = p.min, size = p.size();
    const Vec2 half = size * 0.5f, center = lo + half;
    // Origin 0 bottom, 1 right, 2 top, 3 left, as angles from +x counter-clockwise.
    static constexpr float kOrigins[4] = {-0.5f, 0.0f, 0.5f, 1.0f};
    const float start = kOrigins[std::clamp(origin, 0, 3)] * std::numbers::pi_v<float>;
    const float sweep = amount * kTwoPi;
    const float dir = clockwise ? -1.0f : 1.0f;
    // Cut the sweep at the corners so that every triangle's outer edge lies on one side.
    std::vector<float> cuts{0.0f, sweep};
    const float cornerAngle = std::atan2(half.y, half.x);
    for (float corner : {cornerAngle, std::numbers::pi_v<float> - cornerAngle,
                         std::numbers::pi_v<float> + cornerAngle, kTwoPi - cornerAngle}) {
        // Measures how far along the sweep each corner lies, wrapped into one turn. For a square
        // filled clockwise from the bottom by 0.25, start is -pi/2 and sweep pi/2. The lower-left
        // corner at 5pi/4 gives -7pi/4, wrapped to pi/4, so it becomes a cut and two triangles
        // meet there. The other corners fall beyond the sweep.
        float s = std::fmod((corner - start) * dir, kTwoPi);
        if (s < 0.0f) {
            s += kTwoPi;
        }
        if (s > 0.0f && s < sweep) {
            cuts.push_back(s);
        }
    }
    std::sort(cuts.begin(), cuts.end());
    const auto corner = [&](float s) {
        const Vec2 local = boundaryPoint(center, half, start + dir * s);
        // The division needs a non-zero size; addImage() has already turned away empty rectangles.
        return Corner{local, (local - lo) / size};
    };
    const Corner c{center, Vec2(0.5f)};
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        // A corner that almost coincides with an end of the sweep would leave a triangle without
        // area.
        if (cuts[i + 1] - cuts[i] > 1e-6f) {
            triangle(mesh, batch, p, c, corner(cuts[i]), corner(cuts[i + 1]), color);
        }
    }
}

// Besides no rotation or shear, both scales must be positive, so mirrored and half-turned elements
// do not count as aligned.
bool axisAligned(const UiPlacement& p) {
    return std::fabs(p.toScreen[0][1]) < 1e-6f && std::fabs(p.toScreen[1][0]) < 1e-6f &&
           p.toScreen[0][0] > 0.0f && p.toScreen[1][1] > 0.0f;
}

} // namespace

UiMesh UiMeshBuilder::build(const Scene& scene) {
    UiMesh mesh;
    add(UiTree::collect(scene), mesh);
    return mesh;
}

// Appends to whatever the mesh already holds. Components of one object are drawn in their stored
// order; types other than the three graphics add nothing.
void UiMeshBuilder::add(const std::vector<UiNode>& nodes, UiMesh& mesh) {
    for (const UiNode& node : nodes) {
        for (const auto& c : node.object->components()) {
            if (!c->enabled()) {
                continue;
            }
            if (const auto* image = dynamic_cast<const Image*>(c.get())) {
                addImage(*image, node.placement, node.tint, mesh);
            } else if (const auto* raw = dynamic_cast<const RawImage*>(c.get())) {
                addRawImage(*raw, node.placement, node.tint, mesh);
            } else if (const auto* text = dynamic_cast<const Text*>(c.get())) {
                addText(*text, node.placement, node.tint, mesh);
            }
        }
    }
}

void UiMeshBuilder::addImage(const Image& image, const UiPlacement& p, const Color& tint, UiMesh& mesh) {
    const Vec4 color = tinted(image.color(), tint);
    const Vec2 size = p.size();
    if (color.a <= 0.0f || size.x <= 0.0f || size.y <= 0.0f) {
        return;
    }
    const auto& sprite = image.sprite();
    UiBatch& batch =
        batchFor(mesh, sprite != nullptr ? UiBatch::Kind::Sprite : UiBatch::Kind::Solid, sprite, 0, 0);
    // A simple image ignores every fill setting and shows the whole sprite.
    if (image.type() == Image::Type::Simple) {
        quad(mesh, batch, p, p.min, p.max, Vec2(0.0f), Vec2(1.0f), color);
        return;
    }
    const float a = image.fillAmount();
    if (a <= 0.0f) {
        return;
    }
    Vec2 lo = p.min, hi = p.max, uvLo(0.0f), uvHi(1.0f);
    switch (image.fillMethod()) {
    case Image::FillMethod::Horizontal:
        if (image.fillOrigin() == 1) {
            // Position and uv are cut by the same share, so the sprite is cropped rather than
            // squeezed. For x from 0 to 200 and a = 0.25, origin 1 keeps 150 to 200 with u from
            // 0.75 to 1; other origins keep 0 to 50 with u from 0 to 0.25.
            lo.x = hi.x - size.x * a;
            uvLo.x = 1.0f - a;
        } else {
            hi.x = lo.x + size.x * a;
            uvHi.x = a;
        }
        break;
    case Image::FillMethod::Vertical:
        if (image.fillOrigin() == 1) {
            lo.y = hi.y - size.y * a;
            uvLo.y = 1.0f - a;
        } else {
            hi.y = lo.y + size.y * a;
            uvHi.y = a;
        }
        break;
    case Image::FillMethod::Radial:
        radialFill(mesh, batch, p, a, image.fillOrigin(), image.fillClockwise(), color);
        return;
    }
    quad(mesh, batch, p, lo, hi, uvLo, uvHi, color);
}

void UiMeshBuilder::addRawImage(const RawImage& image, const UiPlacement& p, const Color& tint,
                                UiMesh& mesh) {
    const Vec4 color = tinted(image.color(), tint);
    if (color.a <= 0.0f) {
        return;
    }
    const unsigned id = image.textureId();
    UiBatch& batch = batchFor(mesh, id != 0 ? UiBatch::Kind::External : UiBatch::Kind::Solid, nullptr, 0, id);
    // uvRect holds the lower corner in x and y and the extent in z and w, so (0.5, 0, 0.5, 1)
    // shows the right half.
    const Vec4& r = image.uvRect();
    quad(mesh, batch, p, p.min, p.max, Vec2(r.x, r.y), Vec2(r.x + r.z, r.y + r.w), color);
}

void UiMeshBuilder::addText(const Text& text, const UiPlacement& p, const Color& tint, UiMesh& mesh) {
    const Vec4 color = tinted(text.color(), tint);
    Font* font = text.font();
    const float scale = p.verticalScale();
    if (color.a <= 0.0f || font == nullptr || scale <= 0.0f || text.text().empty()) {
        return;
    }
    // The layout is made at the label's on-screen scale, so glyphs are rasterised at their final
    // pixel size instead of being stretched. Its positions are therefore in pixels, not canvas
    // units.
    const TextLayout layout = text.layoutAt(scale, p.size());
    const float page = static_cast<float>(GlyphAtlas::kPageSize);
    // Unrotated labels sit on whole pixels so that glyphs stay crisp.
    const bool snap = axisAligned(p);
    const Vec2 origin = p.screenPoint(p.min);
    const Vec2 snappedOrigin = glm::round(origin);
    for (const LaidGlyph& g : layout.glyphs()) {
        const GlyphAtlas::Entry& e = atlas_->glyph(*font, g.glyphIndex, layout.pixelSize());
        // An entry without a page has nothing to draw, but the layout has already placed its
        // neighbours.
        if (e.page < 0) {
            continue;
        }
        // Glyph box in pixels from the label's lower-left corner.
        Vec2 lo(g.origin.x + static_cast<float>(e.left), g.origin.y + static_cast<float>(e.top - e.height));
        // Origin and offset are each rounded, so the box starts on a whole pixel and its width and
        // height match the atlas texels one to one.
        if (snap) {
            lo = glm::round(lo);
        }
        const Vec2 hi = lo + Vec2(static_cast<float>(e.width), static_cast<float>(e.height));
        const Vec2 uvTopLeft(static_cast<float>(e.x) / page, static_cast<float>(e.y) / page);
        const Vec2 uvBottomRight(static_cast<float>(e.x + e.width) / page,
                                 static_cast<float>(e.y + e.height) / page);
        UiBatch& batch = batchFor(mesh, UiBatch::Kind::Glyphs, nullptr, e.page, 0);
        if (snap) {
            UiPlacement screen;
            screen.toScreen = glm::mat3(1.0f);
            // Coordinates are already screen pixels here, hence the identity map. The v values are
            // swapped because atlas rows run downwards from the glyph's top while the quad runs
            // upwards.
            quad(mesh, batch, screen, snappedOrigin + lo, snappedOrigin + hi, {uvTopLeft.x, uvBottomRight.y},
                 {uvBottomRight.x, uvTopLeft.y}, color);
        } else {
            // Pixels go back to own units because the placement map applies the scale again: at
            // scale 2 a glyph 30 pixels wide becomes 15 units.
            quad(mesh, batch, p, p.min + lo / scale, p.min + hi / scale, {uvTopLeft.x, uvBottomRight.y},
                 {uvBottomRight.x, uvTopLeft.y}, color);
        }
    }
}

} // namespace turf
