/*
 * Tracks the enabled cameras and converts points between world, viewport and screen space. Both
 * directions rest on the transform's position and rotation, the lens settings and the pixel size
 * of the target, so a change to one conversion must be matched in its inverse. Enabling adds a
 * camera to the shared list and to RenderWorld, and disabling undoes both.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/RenderWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace turf {

namespace {
std::vector<Camera*>& liveCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
} // namespace

Camera* Camera::main() {
    Scene* active = nullptr;
    if (Runtime* rt = Runtime::current(); rt != nullptr && rt->sceneManager() != nullptr) {
        active = rt->sceneManager()->activeScene();
    }
    // When several cameras match, the one enabled first wins. Without an active scene the tag
    // alone decides.
    for (Camera* c : liveCameras()) {
        if (c->gameObject().tag() == "MainCamera" && (active == nullptr || &c->scene() == active)) {
            return c;
        }
    }
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() {
    return liveCameras();
}

void Camera::onEnable() {
    liveCameras().push_back(this);
    RenderWorld::join(*this);
}

void Camera::onDisable() {
    std::erase(liveCameras(), this);
    RenderWorld::leave(*this);
}

void Camera::setFieldOfView(float degrees) {
    // The upper bound stays below 180 degrees, where the tangent of the half angle used for
    // projection grows without limit.
    fieldOfView_ = std::clamp(degrees, 0.01f, 179.0f);
}

void Camera::setNearClipPlane(float v) {
    // Near must stay above zero, because the perspective depth mapping breaks down there and
    // screenPointToRay needs an origin away from the camera.
    near_ = std::max(v, 1e-4f);
}

void Camera::setFarClipPlane(float v) {
    far_ = v;
}

int Camera::pixelWidth() const {
    // The floor of 1 keeps aspect() from dividing by zero while the screen reports no size.
    return targetTexture_ != nullptr ? targetTexture_->width() : std::max(1, runtime().screen().width());
}

int Camera::pixelHeight() const {
    return targetTexture_ != nullptr ? targetTexture_->height() : std::max(1, runtime().screen().height());
}

float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Mat4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    // Inverts the rigid transform directly: move by the negated position, then turn by the
    // conjugate rotation. An unrotated camera at z -10 sees the world origin at depth 10. Scale
    // plays no part.
    return glm::mat4_cast(glm::conjugate(t.rotation())) * glm::translate(Mat4(1.0f), -t.position());
}

Mat4 Camera::cameraToWorldMatrix() const {
    const Transform& t = transform();
    return glm::translate(Mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
}

Mat4 Camera::projectionMatrix() const {
    // Keep the depth range valid even when scene data puts far before near.
    const float farPlane = std::max(far_, near_ + 1e-3f);
    if (orthographic_) {
        const float h = orthographicSize_;
        // Size 5 at aspect 2 shows 10 units to either side and 5 up and down.
        const float w = h * aspect();
        return glm::orthoLH_NO(-w, w, -h, h, near_, farPlane);
    }
    return glm::perspectiveLH_NO(fieldOfView_ * math::kDeg2Rad, aspect(), near_, farPlane);
}

std::array<Plane, 6> Camera::frustumPlanes() const {
    return frustumPlanesOf(viewProjectionMatrix());
}

Vec3 Camera::worldToViewportPoint(const Vec3& world) const {
    const Vec4 view = worldToCameraMatrix() * Vec4(world, 1.0f);
    const Vec4 clip = projectionMatrix() * view;
    float w = clip.w;
    // A point level with the camera has w near 0 in perspective; the small substitute keeps its
    // sign and avoids dividing by zero.
    if (std::fabs(w) < 1e-7f) {
        w = w < 0 ? -1e-7f : 1e-7f;
    }
    // The returned z comes from view space, not from clip depth, so it stays linear in world units
    // and screenToWorldPoint can take it back.
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

Vec3 Camera::worldToScreenPoint(const Vec3& world) const {
    const Vec3 v = worldToViewportPoint(world);
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vec3 Camera::screenToWorldPoint(const Vec3& screen) const {
    const float nx = screen.x / static_cast<float>(pixelWidth()) * 2.0f - 1.0f;
    const float ny = screen.y / static_cast<float>(pixelHeight()) * 2.0f - 1.0f;
    Vec3 local;
    if (orthographic_) {
        local = {nx * orthographicSize_ * aspect(), ny * orthographicSize_, screen.z};
    } else {
        const float tanHalf = std::tan(fieldOfView_ * math::kDeg2Rad * 0.5f);
        // The visible half height grows with depth: at 90 degrees and depth 10 the top edge lies
        // 10 units up. Depth 0 gives the camera's own position for every pixel.
        local = {nx * screen.z * tanHalf * aspect(), ny * screen.z * tanHalf, screen.z};
    }
    return Vec3(cameraToWorldMatrix() * Vec4(local, 1.0f));
}

Ray Camera::screenPointToRay(const Vec3& screen) const {
    const Vec3 origin = screenToWorldPoint({screen.x, screen.y, near_});
    // Orthographic rays all run parallel to the view, while perspective rays fan out from the
    // camera's position.
    if (orthographic_) {
        return Ray(origin, transform().forward());
    }
    return Ray(origin, origin - transform().position());
}

} // namespace turf
