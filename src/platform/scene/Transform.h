#pragma once
// Position, rotation and scale of a game object, relative to its parent.
// Every game object has exactly one, created with it.

#include <vector>

#include "platform/math/MathUtil.h"
#include "platform/scene/Component.h"

namespace turf {

class Transform final : public Component {
public:
    // World space.
    Vec3 position() const;
    void setPosition(const Vec3& p);
    Quat rotation() const;
    void setRotation(const Quat& q);
    Vec3 eulerAngles() const { return math::eulerAngles(rotation()); }
    void setEulerAngles(const Vec3& degrees) { setRotation(math::euler(degrees)); }
    Vec3 lossyScale() const;
    void setPositionAndRotation(const Vec3& p, const Quat& q);

    // Parent space.
    const Vec3& localPosition() const { return localPosition_; }
    void setLocalPosition(const Vec3& p) {
        localPosition_ = p;
        moved();
    }
    const Quat& localRotation() const { return localRotation_; }
    void setLocalRotation(const Quat& q) {
        localRotation_ = glm::normalize(q);
        moved();
    }
    // Both at once, for code that poses many transforms a frame.
    void setLocalPose(const Vec3& p, const Quat& q) {
        localPosition_ = p;
        localRotation_ = glm::normalize(q);
        moved();
    }
    Vec3 localEulerAngles() const { return math::eulerAngles(localRotation_); }
    void setLocalEulerAngles(const Vec3& degrees) {
        localRotation_ = math::euler(degrees);
        moved();
    }
    const Vec3& localScale() const { return localScale_; }
    void setLocalScale(const Vec3& s) {
        localScale_ = s;
        moved();
    }

    Vec3 forward() const { return rotation() * math::kForward; }
    Vec3 right() const { return rotation() * math::kRight; }
    Vec3 up() const { return rotation() * math::kUp; }

    // Rotates by Euler angles (degrees), in local space unless `worldSpace`.
    void rotate(const Vec3& eulerDegrees, bool worldSpace = false);
    // Rotates about an axis by degrees, in local space unless `worldSpace`.
    void rotate(const Vec3& axis, float degrees, bool worldSpace = false);
    void lookAt(const Vec3& worldTarget, const Vec3& worldUp = math::kUp);

    Vec3 transformPoint(const Vec3& local) const;
    Vec3 inverseTransformPoint(const Vec3& world) const;
    Vec3 transformDirection(const Vec3& local) const;
    Vec3 inverseTransformDirection(const Vec3& world) const;
    Mat4 localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const;

    Transform* parent() const { return parent_; }
    // Keeps the world pose unless `worldPositionStays` is false. A null parent makes it a root.
    void setParent(Transform* parent, bool worldPositionStays = true);
    std::size_t childCount() const { return children_.size(); }
    Transform* child(std::size_t index) const {
        return index < children_.size() ? children_[index] : nullptr;
    }
    const std::vector<Transform*>& children() const { return children_; }
    int siblingIndex() const;
    bool isChildOf(const Transform& ancestor) const;
    Transform& root();

private:
    friend class GameObject;
    friend class Scene;
    void detachFromParent();
    // After a change of this transform's local pose or parent: the world matrix of it and
    // of everything below it must be worked out again.
    void moved();

    // The world matrix, worked out when first asked for after a move and kept until the
    // next; its last row is always (0, 0, 0, 1), so three rows are kept. Whenever it is
    // stale, so are those of all the children.
    mutable glm::mat4x3 world_{1.0f};
    mutable bool worldStale_ = true;
    Vec3 localPosition_{0.0f};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

} // namespace turf
