#pragma once
// The world's conventions, in one place:
//  - left-handed world, Y up, Z forward, X right;
//  - Euler angles in degrees, applied about Z, then X, then Y;
//  - a positive angle about X tilts a view down, a positive angle about Y turns
//    clockwise seen from above.
// The rotation matrices are the usual ones; with Z forward and X right they give
// exactly these senses, so glm's quaternions are used unchanged.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace turf {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

namespace math {

inline constexpr float kRad2Deg = 57.29578f;
inline constexpr float kDeg2Rad = 0.0174532924f;
// Squared length below which two vectors count as equal.
inline constexpr float kVectorEqualitySqr = 9.99999944e-11f;

inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kRight{1, 0, 0};

Quat identity();
// Rotation from Euler angles in degrees: about Z, then X, then Y.
Quat euler(const Vec3& degrees);
// Euler angles in degrees, each in [0, 360).
Vec3 eulerAngles(const Quat& q);
// Rotation whose forward (+Z) is `forward` and whose up leans toward `up`.
// A zero forward gives the identity.
Quat lookRotation(const Vec3& forward, const Vec3& up = kUp);
// Normalised linear interpolation with t clamped to 0..1, taking the short way.
Quat lerpClamped(const Quat& a, const Quat& b, float t);
Quat angleAxis(float degrees, const Vec3& axis);

bool approximatelyEqual(const Vec3& a, const Vec3& b);
bool approximatelyEqual(const Vec2& a, const Vec2& b);
inline float sqrMagnitude(const Vec3& v) {
    return glm::dot(v, v);
}
inline float sqrMagnitude(const Vec2& v) {
    return glm::dot(v, v);
}
// Normalised copy; the zero vector when the length is 0.00001 or less.
Vec3 normalizedOrZero(const Vec3& v);
Vec2 normalizedOrZero(const Vec2& v);
// Unsigned angle in degrees between two vectors; 0 when either is (nearly) zero.
float unsignedAngle(const Vec3& from, const Vec3& to);

float clamp(float v, float lo, float hi);
float clamp01(float v);
// Rounds to the nearest integer, halves to the even neighbour.
int roundHalfEven(float v);
float moveTowards(float current, float target, float maxDelta);

} // namespace math
} // namespace turf
