/*
 * Ties the game's paused time to a small stack of panels. Show keeps at most one of the three own
 * panels active, while the "More" window is tracked by a separate flag because it can close
 * itself. Back reads which panel is active to decide where one step leads.
 */
#include "game/presentation/PauseMenu.h"

#include "game/services/MorePanel.h"
#include "platform/input/Gamepad.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"

namespace turf {

namespace {
bool backPressed(const Input& input) {
    // "AC Back" is the key the Android back button arrives as.
    return input.keyDown("Escape") || input.keyDown("AC Back") || input.keyDown(gamepad::keyName("start"));
}
} // namespace

void PauseMenu::onStart() {
    Show(nullptr);
}

void PauseMenu::onUpdate() {
    if (backPressed(Input::of(*this))) {
        Back();
    } else if (_moreOpen && !(_morePanel && _morePanel->IsOpen())) {
        // Its own close button shut the "More" window: back to the menu under it.
        _moreOpen = false;
        BackToMenu();
    }
}

void PauseMenu::onApplicationPause(bool paused) {
    // Coming back leaves the menu up: the player resumes when ready.
    if (paused) {
        Pause();
    }
}

// Ends the pause only if this menu holds one, so that the stopped time doesn't carry over into the
// next scene.
void PauseMenu::onDestroy() {
    if (_paused) {
        time().setPaused(false);
    }
}

void PauseMenu::Pause() {
    // Pausing again leaves the time alone but still brings up the menu, so losing focus in the
    // settings returns there.
    if (!_paused) {
        _paused = true;
        time().setPaused(true);
    }
    Show(_pausePanel.get());
}

void PauseMenu::Resume() {
    CloseMore();
    _paused = false;
    time().setPaused(false);
    Show(nullptr);
}

void PauseMenu::OpenSettings() {
    Show(_settingsPanel.get());
}

void PauseMenu::OpenMore() {
    // Without a "More" panel the menu stays up, as nothing is hidden before this check.
    if (MorePanel* more = _morePanel.get()) {
        Show(nullptr);
        more->Open();
        _moreOpen = true;
    }
}

void PauseMenu::CloseMore() {
    if (_moreOpen) {
        // Cleared first, so onUpdate doesn't take this closing for the window's own button.
        _moreOpen = false;
        if (MorePanel* more = _morePanel.get()) {
            more->Close();
        }
    }
}

void PauseMenu::OpenLayout() {
    Show(_layoutPanel.get());
}

void PauseMenu::BackToMenu() {
    Show(_pausePanel.get());
}

void PauseMenu::Quit() {
    if (SceneManager* manager = runtime().sceneManager()) {
        manager->quit();
    }
}

// The order of the checks sets the path: running game to menu, "More" to menu, layout to settings,
// settings to menu, and menu to game.
void PauseMenu::Back() {
    if (!_paused) {
        Pause();
        return;
    }
    if (_moreOpen) {
        CloseMore();
        BackToMenu();
        return;
    }
    if (const GameObject* layout = _layoutPanel.get(); layout != nullptr && layout->activeSelf()) {
        OpenSettings();
        return;
    }
    GameObject* menu = _pausePanel.get();
    if (menu != nullptr && !menu->activeSelf()) {
        BackToMenu();
        return;
    }
    Resume();
}

// Passing null hides all three panels.
void PauseMenu::Show(GameObject* panel) {
    for (const Ref<GameObject>& p : {_pausePanel, _settingsPanel, _layoutPanel}) {
        if (GameObject* o = p.get()) {
            o->setActive(o == panel);
        }
    }
}

} // namespace turf
