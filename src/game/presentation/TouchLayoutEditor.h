#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/math/MathUtil.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerHandler.h"

namespace turf {

class Image;
class RectTransform;
class TouchLayout;

// The layout mode: a frame over each movable control (hidden ones too, such as the
// weapon buttons before a weapon is carried). A finger or the mouse picks a control and
// drags it; a second finger pinches the picked one bigger or smaller, and the "+" and
// "-" buttons do the same for a mouse. Every change is saved as it is made. The controls
// from `drivingFrom` on (the car's) have a page of their own, so the pedals' frames never
// lie over the joystick's and PUNCH's.
class TouchLayoutEditor : public Behaviour, public PointerHandler {
public:
    Ref<TouchLayout> layout;                // scene data
    std::vector<Ref<RectTransform>> frames; // one per control of the layout, in its order
    float scaleStep = 0.1f;
    int drivingFrom = -1;  // index of the first driving control; -1: none
    Ref<Image> walkingTab; // the page buttons, lit while their page shows
    Ref<Image> drivingTab;

    void onEnable() override;
    void onUpdate() override;

    void onPointerDown(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;

    void Bigger();
    void Smaller();
    void ResetLayout();
    void ShowWalking();
    void ShowDriving();
    bool IsDriving() const { return _driving; }
    int Selected() const { return _selected; }

private:
    struct Finger {
        int id = 0;
        Vec2 at{0.0f};
    };

    int FrameAt(Vec2 screen) const;
    void Select(int index);
    void ScaleBy(float step);
    void Pinch();
    float FingerSpread() const;
    void ShowFrames();
    void ShowPage(bool driving);
    bool OnPage(std::size_t index) const;
    void ShowFrame(std::size_t index);

    int _selected = 0;
    bool _grabbing = false;
    bool _driving = false;
    std::array<std::optional<Finger>, 2> _fingers;
    float _pinchSpread = 0.0f;
    float _pinchScale = 1.0f;
    int _shownWidth = 0;
    int _shownHeight = 0;
};

} // namespace turf
