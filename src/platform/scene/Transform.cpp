/*
 * Keeps a tree of poses and converts between local and world space. Only the local pose is stored.
 * World positions, rotations and scales are worked out through the parents, and setters of world
 * values turn them into local ones the same way. The world matrix is cached, so each change to a
 * local value or to the parent has to be followed by moved(), or later reads would return the old
 * matrix.
 */
#include "platform/scene/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/GameObject.h"

namespace turf {

Mat4 Transform::localToWorldMatrix() const {
    if (worldStale_) {
        // Scale applies first, then rotation, then translation: with scale 2, no rotation and
        // position (5, 0, 0), the local point (1, 0, 0) lands on (7, 0, 0) in the parent's space.
        const Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                           glm::scale(Mat4(1.0f), localScale_);
        world_ = glm::mat4x3(parent_ != nullptr ? parent_->localToWorldMatrix() * local : local);
        worldStale_ = false;
    }
    return Mat4(world_);
}

void Transform::moved() {
    // Working out a child's matrix first refreshes its parent's, so a stale transform cannot have
    // a fresh child. Repeated moves between two reads therefore stop here instead of walking the
    // subtree again.
    if (worldStale_) {
        return; // and so is everything below
    }
    worldStale_ = true;
    for (Transform* child : children_) {
        child->moved();
    }
}

Mat4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

Vec3 Transform::position() const {
    return parent_ != nullptr ? parent_->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(const Vec3& p) {
    localPosition_ = parent_ != nullptr ? parent_->inverseTransformPoint(p) : p;
    moved();
}

Quat Transform::rotation() const {
    return parent_ != nullptr ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

void Transform::setRotation(const Quat& q) {
    const Quat n = glm::normalize(q);
    // Takes the parent's turn out of the wanted one: 120 degrees under a parent at 90 about the
    // same axis leaves 30.
    localRotation_ = parent_ != nullptr ? glm::normalize(glm::inverse(parent_->rotation()) * n) : n;
    moved();
}

void Transform::setPositionAndRotation(const Vec3& p, const Quat& q) {
    setPosition(p);
    setRotation(q);
}

Vec3 Transform::lossyScale() const {
    // Multiplies per axis and ignores rotations, so it is only approximate below a rotated parent
    // with uneven scale.
    return parent_ != nullptr ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::rotate(const Vec3& eulerDegrees, bool worldSpace) {
    const Quat delta = math::euler(eulerDegrees);
    if (worldSpace) {
        // A delta on the left turns about the world axes; on the right, as below, about the
        // transform's own.
        setRotation(delta * rotation());
    } else {
        localRotation_ = glm::normalize(localRotation_ * delta);
        moved();
    }
}

void Transform::rotate(const Vec3& axis, float degrees, bool worldSpace) {
    const Quat delta = math::angleAxis(degrees, axis);
    if (worldSpace) {
        setRotation(delta * rotation());
    } else {
        localRotation_ = glm::normalize(localRotation_ * delta);
        moved();
    }
}

void Transform::lookAt(const Vec3& worldTarget, const Vec3& worldUp) {
    const Vec3 dir = worldTarget - position();
    // A target within about 1e-6 units gives no usable direction, so the rotation stays as it is.
    if (math::sqrMagnitude(dir) > 1e-12f) {
        setRotation(math::lookRotation(dir, worldUp));
    }
}

Vec3 Transform::transformPoint(const Vec3& local) const {
    return Vec3(localToWorldMatrix() * Vec4(local, 1.0f));
}

Vec3 Transform::inverseTransformPoint(const Vec3& world) const {
    return Vec3(worldToLocalMatrix() * Vec4(world, 1.0f));
}

Vec3 Transform::transformDirection(const Vec3& local) const {
    return rotation() * local;
}

Vec3 Transform::inverseTransformDirection(const Vec3& world) const {
    return glm::inverse(rotation()) * world;
}

void Transform::detachFromParent() {
    if (parent_ != nullptr) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        parent_ = nullptr;
        moved();
    }
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    // Parenting to itself or to a descendant would close a loop, and the walks up the parents
    // would never end.
    if (parent == parent_ || parent == this || (parent != nullptr && parent->isChildOf(*this))) {
        return;
    }
    // Read before detaching, since these values depend on the old parent.
    const Vec3 worldPos = position();
    const Quat worldRot = rotation();
    const Vec3 worldScale = lossyScale();
    detachFromParent();
    parent_ = parent;
    if (parent_ != nullptr) {
        parent_->children_.push_back(this);
    }
    moved();
    if (worldPositionStays) {
        setPosition(worldPos);
        setRotation(worldRot);
        const Vec3 parentScale = parent_ != nullptr ? parent_->lossyScale() : Vec3(1.0f);
        localScale_ = worldScale / glm::max(parentScale, Vec3(1e-6f));
        moved();
    }
    gameObject().hierarchyChanged();
}

int Transform::siblingIndex() const {
    if (parent_ == nullptr) {
        return 0;
    }
    const auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_ != nullptr) {
        t = t->parent_;
    }
    return *t;
}

} // namespace turf
