#pragma once
// Turns SDL events into the game's input events. Private to the window: includes SDL.

#include <optional>
#include <vector>

#include <SDL.h>

#include "platform/input/InputEvent.h"

namespace turf::window {

// The key name the mouse's right button is held under.
extern const char* const kRightButton;

class InputTranslator {
public:
    // The window's size in screen units and its drawable size in pixels (they differ on
    // high-density displays); mouse positions are scaled from the first to the second.
    void setSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);

    // The input event `e` stands for, if any. Mouse events that SDL makes up from
    // touches (and touches made up from the mouse) are dropped so nothing counts twice.
    std::optional<InputEvent> translate(const SDL_Event& e);

    // Pointer ids of the fingers currently down.
    std::size_t fingersDown() const;

private:
    int pointerFor(SDL_FingerID finger, bool allocate);

    std::vector<std::optional<SDL_FingerID>> fingers_; // index: pointer id
    float mouseScaleX_ = 1.0f;
    float mouseScaleY_ = 1.0f;
    float pixelWidth_ = 1.0f;
    float pixelHeight_ = 1.0f;
};

} // namespace turf::window
