#pragma once
// Keys (and pad buttons, which are keys named "Gamepad <button>") that press the button
// on the same object, for players on a keyboard or a gamepad. A key press clicks the
// button as a pointer would, only while the button is shown and interactable, and only
// while the game time runs (or, with `whilePaused`, only while it is stopped), so keys
// never reach a HUD button under the pause menu.
//
// The optional prompt label names the key of the device used last: the first keyboard
// key after keyboard or mouse use, the first pad button after pad use; empty after touch.

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace turf {

class Button;
class Text;

class ButtonShortcut final : public Component {
public:
    const std::vector<std::string>& keys() const { return keys_; }
    void setKeys(std::vector<std::string> keys) { keys_ = std::move(keys); }
    bool whilePaused() const { return whilePaused_; }
    void setWhilePaused(bool v) { whilePaused_ = v; }
    const Ref<Text>& prompt() const { return prompt_; }
    void setPrompt(Ref<Text> prompt) { prompt_ = std::move(prompt); }

    // What the prompt shows for a key name: "Space", "Q"; pad buttons as their glyph
    // ("A", "LB", "Start").
    static std::string promptFor(const std::string& key);

    void onCreate() override;
    void onUpdate() override;

private:
    bool pressedThisFrame() const;
    void showPrompt();

    std::vector<std::string> keys_;
    bool whilePaused_ = false;
    Ref<Text> prompt_;
    Ref<Button> button_;
    int promptDevice_ = -1; // the InputDevice the prompt shows, -1 before the first frame
};

} // namespace turf
