#pragma once

#include "platform/scene/Component.h"

namespace turf {

class GameObject;
class MorePanel;

// The pause menu: Escape, the back key, the gamepad's start button, the HUD's pause
// button or the window losing focus stop the game time and show the menu; from it the
// player resumes, opens the settings (and from them the touch layout) or the "More"
// panel, or quits. Escape and back step back one panel at a time. Leaving the scene (a
// restart, a language switch) starts the time again.
class PauseMenu : public Behaviour {
public:
    Ref<GameObject> _pausePanel;
    Ref<GameObject> _settingsPanel;
    Ref<GameObject> _layoutPanel;
    Ref<MorePanel> _morePanel; // the HUD's own "More" window, opened over the stopped game

    void onStart() override;
    void onUpdate() override;
    void onApplicationPause(bool paused) override;
    void onDestroy() override;

    void Pause();
    void Resume();
    void OpenSettings();
    void OpenMore();
    void OpenLayout();
    // Back from the settings or "More" to the menu.
    void BackToMenu();
    void Quit();
    bool IsPaused() const { return _paused; }

private:
    void Back();
    void CloseMore();
    void Show(GameObject* panel);

    bool _paused = false;
    bool _moreOpen = false;
};

} // namespace turf
