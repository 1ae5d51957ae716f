/*
 * Checks each frame whether one of the listed keys went down and clicks the button found on the
 * same object, and keeps a label naming the key to press. The label is refreshed before the pause
 * check, so it follows the device in use even while the shortcut is held back. Both parts read the
 * same key list: for a press the order is irrelevant, but the first key that fits the device
 * becomes the prompt.
 */
#include "platform/ui/ButtonShortcut.h"

#include <map>

#include "platform/input/Gamepad.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace turf {

namespace {
// Keys are lower case because promptFor folds the name before looking it up; an entry with a
// capital would never be found.
const std::map<std::string, std::string, std::less<>>& padGlyphs() {
    static const std::map<std::string, std::string, std::less<>> glyphs = {{"a", "A"},
                                                                           {"b", "B"},
                                                                           {"x", "X"},
                                                                           {"y", "Y"},
                                                                           {"back", "Back"},
                                                                           {"start", "Start"},
                                                                           {"guide", "Guide"},
                                                                           {"leftshoulder", "LB"},
                                                                           {"rightshoulder", "RB"},
                                                                           {"leftstick", "LS"},
                                                                           {"rightstick", "RS"},
                                                                           {"dpup", "Up"},
                                                                           {"dpdown", "Down"},
                                                                           {"dpleft", "Left"},
                                                                           {"dpright", "Right"}};
    return glyphs;
}

// Pairs pad keys with the gamepad and all other keys with all other devices. Touch would therefore
// count as a keyboard, which is why showPrompt rules it out first.
bool matchesDevice(const std::string& key, InputDevice device) {
    return gamepad::isPadKey(key) == (device == InputDevice::Gamepad);
}
} // namespace

// "Gamepad LeftShoulder" loses its prefix, folds to "leftshoulder" and gives "LB". A pad button
// missing from the table is shown in its own spelling, without the prefix.
std::string ButtonShortcut::promptFor(const std::string& key) {
    if (!gamepad::isPadKey(key)) {
        return key;
    }
    const std::string button = key.substr(std::string_view("Gamepad ").size());
    std::string lower;
    for (char c : button) {
        // std::tolower is undefined for negative values other than EOF, hence the detour through
        // unsigned char.
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    const auto it = padGlyphs().find(lower);
    return it != padGlyphs().end() ? it->second : button;
}

void ButtonShortcut::onCreate() {
    button_ = getComponent<Button>();
}

void ButtonShortcut::onUpdate() {
    showPrompt();
    // The two flags must agree: a normal shortcut needs running time, a whilePaused one needs
    // stopped time.
    if (time().paused() != whilePaused_ || !pressedThisFrame()) {
        return;
    }
    if (Button* button = button_.get()) {
        button->click();
    }
}

bool ButtonShortcut::pressedThisFrame() const {
    const Input& input = Input::of(*this);
    for (const std::string& key : keys_) {
        if (input.keyDown(key)) {
            return true;
        }
    }
    return false;
}

void ButtonShortcut::showPrompt() {
    Text* prompt = prompt_.get();
    const InputDevice device = Input::of(*this).lastDevice();
    // Without a label the device is not recorded, so a label set later is still filled in on the
    // next frame.
    if (prompt == nullptr || static_cast<int>(device) == promptDevice_) {
        return;
    }
    promptDevice_ = static_cast<int>(device);
    std::string shown;
    // The text stays empty after touch, and also when no key in the list fits the device.
    if (device != InputDevice::Touch) {
        for (const std::string& key : keys_) {
            if (matchesDevice(key, device)) {
                shown = promptFor(key);
                break;
            }
        }
    }
    prompt->setText(shown);
}

} // namespace turf
