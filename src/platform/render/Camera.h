#pragma once
// A view of the scene: where it looks from is its object's transform (looking along
// its +Z, Y up); what it shows is set here. The projection and the queries below work
// headless as well, from the runtime's screen size or the target texture's size.
//
// Screen coordinates are pixels with the origin at the bottom left; the z of a screen
// point is the depth in world units along the camera's forward axis.

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/base/LayerMask.h"
#include "platform/math/MathUtil.h"
#include "platform/math/Plane.h"
#include "platform/math/Ray.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/Component.h"

namespace turf {

class Camera final : public Component {
public:
    enum class ClearFlags { Color, Depth, Nothing };
    // Indices into frustumPlanes().
    enum PlaneIndex { Left = 0, Right = 1, Bottom = 2, Top = 3, Near = 4, Far = 5 };

    // The enabled camera tagged "MainCamera" in the active scene (any scene when no
    // scene manager runs); null when there is none.
    static Camera* main();
    // Enabled cameras of every scene, in the order they were enabled.
    static const std::vector<Camera*>& allCameras();

    // Vertical field of view in degrees (perspective), clamped to 0.01..179.
    float fieldOfView() const { return fieldOfView_; }
    void setFieldOfView(float degrees);
    float nearClipPlane() const { return near_; }
    void setNearClipPlane(float v);
    float farClipPlane() const { return far_; }
    void setFarClipPlane(float v);
    bool orthographic() const { return orthographic_; }
    void setOrthographic(bool v) { orthographic_ = v; }
    // Half the view's height in world units (orthographic).
    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float v) { orthographicSize_ = v; }

    // The clear colour; the scene's render settings decide when none was set.
    const std::optional<Color>& clearColor() const { return clearColor_; }
    void setClearColor(const Color& c) { clearColor_ = c; }
    ClearFlags clearFlags() const { return clearFlags_; }
    void setClearFlags(ClearFlags f) { clearFlags_ = f; }
    // Cameras draw in rising depth order (within off-screen and on-screen groups).
    float depth() const { return depth_; }
    void setDepth(float v) { depth_ = v; }
    // Whether the scene's fog dims what it shows (off for a map seen from high above).
    bool drawsFog() const { return drawsFog_; }
    void setDrawsFog(bool v) { drawsFog_ = v; }
    // Layers of the objects this camera shows.
    LayerMask cullingMask() const { return cullingMask_; }
    void setCullingMask(LayerMask m) { cullingMask_ = m; }
    // A camera drawing into a texture redraws it every this many frames (1..60), keeping
    // the picture in between: a map seen from high above changes little from frame to frame.
    int refreshInterval() const { return refreshInterval_; }
    void setRefreshInterval(int frames) { refreshInterval_ = std::clamp(frames, 1, 60); }
    // Draw into this texture instead of the screen (null: the screen).
    const std::shared_ptr<const RenderTexture>& targetTexture() const { return targetTexture_; }
    void setTargetTexture(std::shared_ptr<const RenderTexture> t) { targetTexture_ = std::move(t); }

    // The size of what it draws into: the target texture or the runtime's screen.
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Mat4 worldToCameraMatrix() const;
    Mat4 cameraToWorldMatrix() const;
    // Camera space (X right, Y up, Z forward) to clip space, depth −1..1.
    Mat4 projectionMatrix() const;
    Mat4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

    // Left, right, bottom, top, near, far; normals point inward, so a point is inside
    // when every signed distance is ≥ 0.
    std::array<Plane, 6> frustumPlanes() const;
    // Pixels (origin bottom left) and depth along the view. Points behind the camera
    // get a negative z (and mirrored x, y).
    Vec3 worldToScreenPoint(const Vec3& world) const;
    // 0..1 across the view, z as above.
    Vec3 worldToViewportPoint(const Vec3& world) const;
    // The inverse of worldToScreenPoint: z is the depth along the view.
    Vec3 screenToWorldPoint(const Vec3& screen) const;
    // From the near plane through the pixel (z of `screen` is ignored).
    Ray screenPointToRay(const Vec3& screen) const;

    void onEnable() override;
    void onDisable() override;

private:
    float fieldOfView_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    std::optional<Color> clearColor_;
    ClearFlags clearFlags_ = ClearFlags::Color;
    float depth_ = 0.0f;
    LayerMask cullingMask_ = LayerMask::everything();
    bool drawsFog_ = true;
    int refreshInterval_ = 1;
    std::shared_ptr<const RenderTexture> targetTexture_;
};

} // namespace turf
