#pragma once
// The root of a screen-space UI. Its children are laid out in canvas units: the
// reference resolution (1920×1080 unless the scene says otherwise) matched by height,
// so one unit is screen height ÷ 1080 pixels and the canvas is always 1080 units high
// and as wide as the screen's aspect allows. Canvases draw after the 3D scene in rising
// sorting order, then in hierarchy order; a canvas inside another one lays out like a
// plain element of the outer one.

#include "platform/math/MathUtil.h"
#include "platform/scene/Component.h"
#include "platform/ui/UiPlacement.h"

namespace turf {

class Screen;

class Canvas final : public Component {
public:
    static constexpr Vec2 kReferenceResolution{1920.0f, 1080.0f};

    Vec2 referenceResolution() const { return referenceResolution_; }
    void setReferenceResolution(Vec2 r) { referenceResolution_ = r; }
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order);

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The canvas in canvas units; it covers the whole screen.
    Vec2 size() const;
    // The canvas as the parent rectangle of its children (pivot at the screen's centre).
    UiPlacement placement() const;
    // No canvas above it.
    bool isRootCanvas() const;

    void onEnable() override { tellUi(); }
    void onDisable() override { tellUi(); }

    // A full-screen canvas placement for a screen, as elements outside any canvas get.
    static UiPlacement screenPlacement(const Screen& screen, Vec2 referenceResolution = kReferenceResolution);

private:
    void tellUi() const;

    Vec2 referenceResolution_ = kReferenceResolution;
    int sortingOrder_ = 0;
};

} // namespace turf
