#pragma once
// Leaves a ribbon behind a moving object: while emitting, the object's position is
// recorded every `minVertexDistance` metres; each point lives `lifetime` seconds of game
// time and the ribbon narrows and fades from head to tail. Switching emitting off and
// on again starts a separate ribbon instead of bridging the gap.

#include <vector>

#include "platform/math/MathUtil.h"
#include "platform/scene/Component.h"

namespace turf {

class TrailEmitter final : public Component {
public:
    enum class Alignment {
        View,  // the ribbon turns to face the camera
        Local, // the ribbon spans the object's local X axis (skid marks lie on the road)
    };

    struct Point {
        Vec3 position{0.0f};
        Vec3 side{1.0f, 0.0f, 0.0f}; // the object's right axis when the point was left
        double birth = 0;            // game time
        bool startsRibbon = false;   // not joined to the point before it
    };

    bool emitting() const { return emitting_; }
    void setEmitting(bool v);
    void clear() { points_.clear(); }
    const std::vector<Point>& points() const { return points_; }
    // How far along its life a point is, 0 (new) to 1 (about to vanish).
    float ageFraction(const Point& p) const;

    // Settings (scene data).
    float lifetime = 5.0f; // seconds a point lives ("time" in scene data)
    float width = 0.2f;
    float endWidth = -1.0f; // < 0: the same as width
    Color color{};
    Color endColor{1, 1, 1, -1}; // alpha < 0: `color`, fully transparent
    float minVertexDistance = 0.1f;
    Alignment alignment = Alignment::View;

    float widthAt(float ageFraction) const;
    Color colorAt(float ageFraction) const;

    void onLateUpdate() override;
    void onEnable() override;
    void onDisable() override;

private:
    std::vector<Point> points_;
    bool emitting_ = true;
    bool breakPending_ = false;
};

} // namespace turf
