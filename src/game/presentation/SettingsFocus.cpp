/*
 * Lets a pad or keyboard work the settings rows by polling input each frame and acting on the row
 * at _focused. Moving the focus places the highlight over the new row, while stepping and
 * activating look up which setting component the row carries and call its public methods. The
 * setting components therefore need no knowledge of the focus.
 */
#include "game/presentation/SettingsFocus.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "game/presentation/FrameOver.h"
#include "game/presentation/Language.h"
#include "game/presentation/SettingChoice.h"
#include "game/presentation/SettingStepper.h"
#include "game/presentation/SettingToggle.h"
#include "game/presentation/UiStrings.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace turf {

namespace {
bool anyDown(const Input& input, std::initializer_list<std::string_view> keys) {
    return std::any_of(keys.begin(), keys.end(), [&](std::string_view k) { return input.keyDown(k); });
}
} // namespace

// The focus stays where it was, so coming back from the layout mode finds its row.
void SettingsFocus::onEnable() {
    ShowHighlight();
}

void SettingsFocus::onUpdate() {
    const Input& input = Input::of(*this);
    // The branches form one chain, so a frame performs at most one action, and up or down wins
    // over left or right when both are pressed.
    if (anyDown(input, {"Gamepad dpup", "Gamepad lefty-", "Up"})) {
        MoveBy(-1);
    } else if (anyDown(input, {"Gamepad dpdown", "Gamepad lefty+", "Down"})) {
        MoveBy(1);
    } else if (anyDown(input, {"Gamepad dpleft", "Gamepad leftx-", "Left"})) {
        Step(-1);
    } else if (anyDown(input, {"Gamepad dpright", "Gamepad leftx+", "Right"})) {
        Step(1);
    } else if (anyDown(input, {"Gamepad a", "Return"})) {
        Activate();
    } else if (runtime().screen().width() != _shownWidth || runtime().screen().height() != _shownHeight) {
        ShowHighlight(); // the rows moved with a resized window
    }
    // Runs after the input branches on every frame, because the device in use can change without a
    // key from the lists above being pressed.
    if (GameObject* frame = highlight ? &highlight->gameObject() : nullptr) {
        const bool shown = input.lastDevice() != InputDevice::Touch;
        if (frame->activeSelf() != shown) {
            frame->setActive(shown);
        }
    }
}

void SettingsFocus::MoveBy(int rowsDown) {
    if (rows.empty()) {
        return;
    }
    // The focus stops at both ends and does not go round: with five rows, moving down from index 4
    // stays at 4.
    _focused = std::clamp(_focused + rowsDown, 0, static_cast<int>(rows.size()) - 1);
    ShowHighlight();
}

void SettingsFocus::Step(int direction) {
    // The bounds check covers an empty list, where _focused is still 0.
    GameObject* row =
        _focused < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(_focused)].get() : nullptr;
    if (row == nullptr) {
        return;
    }
    // The first component found decides, and a row with none of these four ignores left and right.
    if (auto* stepper = row->getComponent<SettingStepper>()) {
        direction < 0 ? stepper->Decrease() : stepper->Increase();
    } else if (auto* choice = row->getComponent<SettingChoice>()) {
        direction < 0 ? choice->Previous() : choice->Next();
    } else if (auto* toggle = row->getComponent<SettingToggle>()) {
        // The direction does not matter here, as a switch has only two states.
        toggle->Toggle();
    } else if (auto* language = row->getComponent<Language>()) {
        // Reloads the scene in the new language, as its buttons do.
        language->SetLanguage(ui_strings::neighbourLanguage(ui_strings::currentLanguage(store()), direction));
    }
}

void SettingsFocus::Activate() {
    GameObject* row =
        _focused < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(_focused)].get() : nullptr;
    if (row == nullptr) {
        return;
    }
    // The setting components are tried before Button, so a row that carries a toggle and a button
    // switches once and its click is not run as well. A row with only a stepper does nothing here.
    if (auto* toggle = row->getComponent<SettingToggle>()) {
        toggle->Toggle();
    } else if (auto* choice = row->getComponent<SettingChoice>()) {
        choice->Next();
    } else if (auto* button = row->getComponent<Button>()) {
        button->click();
    }
}

void SettingsFocus::ShowHighlight() {
    // The size is noted even when there is no highlight or row to place; otherwise onUpdate would
    // see a changed size and call this again on every idle frame.
    _shownWidth = runtime().screen().width();
    _shownHeight = runtime().screen().height();
    RectTransform* frame = highlight.get();
    GameObject* row =
        _focused < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(_focused)].get() : nullptr;
    const RectTransform* rowRect = row != nullptr ? row->getComponent<RectTransform>() : nullptr;
    if (frame != nullptr && rowRect != nullptr) {
        placeFrameOver(*frame, rowRect->screenRect());
    }
}

} // namespace turf
