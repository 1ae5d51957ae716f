/*
 * Turns presses and drags into moves and scales of the controls a TouchLayout holds, and keeps a
 * frame drawn over each of them. A press stores the finger and picks a frame, a drag goes to Move
 * or to Pinch depending on how many fingers are stored, and a lift saves. One index, _selected,
 * addresses both the frames and the layout's controls. ShowPage decides which frames are active,
 * and picking skips the others.
 */
#include "game/presentation/TouchLayoutEditor.h"

#include <utility>

#include "game/presentation/FrameOver.h"
#include "game/presentation/TouchLayout.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace turf {

namespace {
constexpr Color kFrameColour{1.0f, 1.0f, 1.0f, 0.28f};
constexpr Color kPickedColour{1.0f, 0.82f, 0.0f, 0.55f};
constexpr Color kTabColour{0.24f, 0.29f, 0.4f, 0.94f};
constexpr Color kShownTabColour{0.83f, 0.63f, 0.09f, 0.94f};
// Closer fingers than this give no usable pinch ratio.
constexpr float kMinimumSpread = 8.0f;
} // namespace

void TouchLayoutEditor::onEnable() {
    // Fingers still stored from the last time the editor was on would hold their slots and turn a
    // first press into a pinch.
    _fingers = {};
    _grabbing = false;
    ShowPage(false);
}

void TouchLayoutEditor::onUpdate() {
    // A resized window moves the controls (the layout runs first, in creation order).
    const Screen& screen = runtime().screen();
    if (screen.width() != _shownWidth || screen.height() != _shownHeight) {
        ShowFrames();
    }
}

void TouchLayoutEditor::onPointerDown(const PointerEvent& e) {
    for (std::optional<Finger>& finger : _fingers) {
        if (!finger) {
            finger = Finger{e.pointerId, e.position};
            break;
        }
    }
    // Second finger: the spread and scale at this moment are the base Pinch works from, and the
    // pick stays with the first finger.
    if (_fingers[1] && _fingers[1]->id == e.pointerId) {
        _pinchSpread = FingerSpread();
        _pinchScale = layout ? layout->ScaleOf(static_cast<std::size_t>(_selected)) : 1.0f;
        return;
    }
    const int picked = FrameAt(e.position);
    // A press beside the frames stops dragging but keeps _selected, so the size buttons still have
    // a control to work on.
    _grabbing = picked >= 0;
    if (_grabbing) {
        Select(picked);
    }
}

void TouchLayoutEditor::onDrag(const PointerEvent& e) {
    TouchLayout* target = layout.get();
    // Pinch uses layout without a check of its own and relies on this return.
    if (target == nullptr) {
        return;
    }
    for (std::optional<Finger>& finger : _fingers) {
        if (finger && finger->id == e.pointerId) {
            finger->at = e.position;
        }
    }
    if (_fingers[0] && _fingers[1]) {
        Pinch();
    } else if (_grabbing) {
        target->Move(static_cast<std::size_t>(_selected), e.delta);
        ShowFrame(static_cast<std::size_t>(_selected));
    }
}

void TouchLayoutEditor::onPointerUp(const PointerEvent& e) {
    for (std::optional<Finger>& finger : _fingers) {
        if (finger && finger->id == e.pointerId) {
            finger.reset();
        }
    }
    // The finger that stays down moves to slot 0, so the next press fills slot 1 and starts a new
    // pinch.
    if (!_fingers[0]) {
        std::swap(_fingers[0], _fingers[1]);
    }
    if (!_fingers[0]) {
        _grabbing = false;
    }
    if (TouchLayout* target = layout.get()) {
        target->Save();
    }
}

void TouchLayoutEditor::Bigger() {
    ScaleBy(scaleStep);
}

void TouchLayoutEditor::Smaller() {
    ScaleBy(-scaleStep);
}

void TouchLayoutEditor::ResetLayout() {
    if (TouchLayout* target = layout.get()) {
        target->Reset();
        ShowFrames();
    }
}

void TouchLayoutEditor::ShowWalking() {
    ShowPage(false);
}

void TouchLayoutEditor::ShowDriving() {
    // With drivingFrom at -1, or at 6 when there are 6 frames, there is no driving frame and the
    // walking page shows instead.
    ShowPage(drivingFrom >= 0 && static_cast<std::size_t>(drivingFrom) < frames.size());
}

void TouchLayoutEditor::ShowPage(bool driving) {
    // Set before the loop because OnPage compares against it.
    _driving = driving;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (RectTransform* frame = frames[i].get()) {
            frame->gameObject().setActive(OnPage(i));
        }
    }
    for (const auto& [tab, lit] :
         {std::pair{walkingTab.get(), !driving}, std::pair{drivingTab.get(), driving}}) {
        if (tab != nullptr) {
            tab->setColor(lit ? kShownTabColour : kTabColour);
        }
    }
    // The selection moves to the page's first control, so it does not stay on a frame that was
    // just hidden.
    _selected = driving ? drivingFrom : 0;
    ShowFrames();
}

bool TouchLayoutEditor::OnPage(std::size_t index) const {
    const bool drivingControl = drivingFrom >= 0 && index >= static_cast<std::size_t>(drivingFrom);
    return drivingControl == _driving;
}

int TouchLayoutEditor::FrameAt(Vec2 screen) const {
    // The last frame is drawn on top, so it wins where two overlap.
    for (int i = static_cast<int>(frames.size()) - 1; i >= 0; --i) {
        const auto index = static_cast<std::size_t>(i);
        if (const RectTransform* frame = frames[index].get();
            frame != nullptr && OnPage(index) && frame->screenRect().contains(screen)) {
            return i;
        }
    }
    return -1;
}

void TouchLayoutEditor::Select(int index) {
    _selected = index;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (RectTransform* frame = frames[i].get()) {
            if (Image* image = frame->getComponent<Image>()) {
                image->setColor(static_cast<int>(i) == _selected ? kPickedColour : kFrameColour);
            }
        }
    }
}

void TouchLayoutEditor::ScaleBy(float step) {
    if (TouchLayout* target = layout.get()) {
        const auto index = static_cast<std::size_t>(_selected);
        target->SetScale(index, target->ScaleOf(index) + step);
        target->Save();
        ShowFrame(index);
    }
}

void TouchLayoutEditor::Pinch() {
    const float spread = FingerSpread();
    if (_pinchSpread < kMinimumSpread || spread < kMinimumSpread) {
        return;
    }
    const auto index = static_cast<std::size_t>(_selected);
    // Scales from the size at the start of the pinch, not the current one, so repeated drags do
    // not compound: a base of 1.0 with the spread going from 100 to 150 asks for 1.5.
    layout->SetScale(index, _pinchScale * spread / _pinchSpread);
    ShowFrame(index);
}

float TouchLayoutEditor::FingerSpread() const {
    return _fingers[0] && _fingers[1] ? glm::length(_fingers[0]->at - _fingers[1]->at) : 0.0f;
}

void TouchLayoutEditor::ShowFrames() {
    // onUpdate compares against this size, so it is stored whenever all frames are placed anew.
    _shownWidth = runtime().screen().width();
    _shownHeight = runtime().screen().height();
    for (std::size_t i = 0; i < frames.size(); ++i) {
        ShowFrame(i);
    }
    Select(_selected);
}

void TouchLayoutEditor::ShowFrame(std::size_t index) {
    RectTransform* frame = index < frames.size() ? frames[index].get() : nullptr;
    const RectTransform* control = layout ? layout->Control(index) : nullptr;
    if (frame != nullptr && control != nullptr) {
        placeFrameOver(*frame, control->screenRect());
    }
}

} // namespace turf
