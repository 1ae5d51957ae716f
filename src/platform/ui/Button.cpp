/*
 * Turns pointer events into clicks. A press records one pointer; dragging it off the button, or
 * disabling the button, cancels the press, and releasing it over the button calls click.
 */
#include "platform/ui/Button.h"

#include "platform/scene/GameObject.h"

namespace turf {

void Button::setInteractable(bool v) {
    interactable_ = v;
    if (!v) {
        pressedBy_.reset();
    }
}

Color Button::currentTint() const {
    if (!interactable_) {
        return disabledColor_;
    }
    return isPressed() ? pressedColor_ : normalColor_;
}

bool Button::isOver(const GameObject* object) const {
    // Climbs the parents, so a hit on a child of the button counts as the button.
    for (const Transform* t = object != nullptr ? &object->transform() : nullptr; t != nullptr;
         t = t->parent()) {
        if (t == &transform()) {
            return true;
        }
    }
    return false;
}

void Button::click() {
    if (!interactable_ || !isActiveAndEnabled()) {
        return;
    }
    // Copies: a call may rewire or destroy the button.
    const std::vector<EntryCall> calls = clickCalls_;
    const Ref<Button> self(this);
    for (const EntryCall& call : calls) {
        call.invoke();
    }
    // onClick_ is a member, so it may be raised only if the calls left the button alive.
    if (self) {
        onClick_.raise();
    }
}

void Button::onPointerDown(const PointerEvent& e) {
    // While one pointer holds the button, a second one is ignored.
    if (interactable_ && !pressedBy_) {
        pressedBy_ = e.pointerId;
    }
}

void Button::onDrag(const PointerEvent& e) {
    if (pressedBy_ == e.pointerId && !isOver(e.over)) {
        pressedBy_.reset();
    }
}

void Button::onPointerUp(const PointerEvent& e) {
    if (pressedBy_ != e.pointerId) {
        return;
    }
    // Cleared before click, which may destroy the button.
    pressedBy_.reset();
    if (isOver(e.over)) {
        click();
    }
}

void Button::onDisable() {
    pressedBy_.reset();
}

} // namespace turf
