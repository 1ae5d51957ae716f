#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/math/MathUtil.h"
#include "platform/scene/Component.h"

namespace turf {

class RectTransform;

// Where the player put the on-screen controls and how big they made them. Kept in the
// store per screen shape ("TouchLayout_16x9", "TouchLayout_4x3", ...), so a phone and a
// tablet each keep their own; applied when the scene starts and again whenever the
// screen changes size. A control is always kept wholly inside its parent (the safe
// area), so a place saved on a wider screen comes back at the edge, never off it.
class TouchLayout : public Behaviour {
public:
    std::vector<Ref<RectTransform>> controls; // scene data: the controls the player may move
    float minimumScale = 0.6f;
    float maximumScale = 2.0f;

    void onStart() override;
    void onUpdate() override;

    std::size_t Count() const { return controls.size(); }
    RectTransform* Control(std::size_t index) const;
    // Moves a control by a distance in screen pixels, stopping at the safe area's edge.
    void Move(std::size_t index, Vec2 screenDelta);
    // Within minimumScale…maximumScale; the control grows about its centre.
    void SetScale(std::size_t index, float scale);
    float ScaleOf(std::size_t index) const;
    // Keeps the current places for this screen shape.
    void Save();
    // Back to the places the game ships with; forgets this screen shape's saved ones.
    void Reset();
    std::string StoreKey() const;

    // The screen's shape as a key part: the nearest common aspect ("16x9"), with
    // "portrait-" in front when the screen is taller than wide.
    static std::string sizeClass(int width, int height);

private:
    struct Place {
        Vec2 position{0.0f};
        float scale = 1.0f;
    };

    void Apply();
    void Put(RectTransform& control, const Place& place);
    void KeepOnScreen(RectTransform& control);
    std::vector<Place> StoredPlaces() const;

    std::vector<Place> defaults_;
    int appliedWidth_ = 0;
    int appliedHeight_ = 0;
};

} // namespace turf
