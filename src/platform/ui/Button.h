#pragma once
// A pressable UI element. A press and a release of the same pointer over the button
// (its object or anything below it being the topmost target) is a click; moving the
// pointer off the button before the release cancels it. A click runs the calls wired
// in scene data, in order, then raises onClick. A non-interactable button still
// catches the pointer (nothing behind it hears it) but ignores it, and draws dimmed.
// The button needs a raycast target (usually an Image on its object) to be hit.

#include <optional>
#include <vector>

#include "platform/math/MathUtil.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameEvent.h"
#include "platform/ui/EntryCall.h"
#include "platform/ui/PointerHandler.h"

namespace turf {

class Button final : public Component, public PointerHandler {
public:
    GameEvent<>& onClick() { return onClick_; }

    bool interactable() const { return interactable_; }
    // Switching it off cancels a press in progress.
    void setInteractable(bool v);

    const std::vector<EntryCall>& clickCalls() const { return clickCalls_; }
    void setClickCalls(std::vector<EntryCall> calls) { clickCalls_ = std::move(calls); }

    // Tints multiplied into the colours of the graphics on the button and below it.
    const Color& normalColor() const { return normalColor_; }
    void setNormalColor(const Color& c) { normalColor_ = c; }
    const Color& pressedColor() const { return pressedColor_; }
    void setPressedColor(const Color& c) { pressedColor_ = c; }
    const Color& disabledColor() const { return disabledColor_; }
    void setDisabledColor(const Color& c) { disabledColor_ = c; }
    Color currentTint() const;

    bool isPressed() const { return pressedBy_.has_value(); }
    // Runs the click as a pointer would, if the button is interactable and shown.
    void click();

    void onPointerDown(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    void onDisable() override;

private:
    bool isOver(const GameObject* object) const;

    GameEvent<> onClick_;
    bool interactable_ = true;
    std::vector<EntryCall> clickCalls_;
    Color normalColor_{1, 1, 1, 1};
    Color pressedColor_{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor_{0.78f, 0.78f, 0.78f, 0.5f};
    std::optional<int> pressedBy_;
};

} // namespace turf
