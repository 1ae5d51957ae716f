#pragma once
// Messages from the engine to the player that belong to no scene (a save that was
// damaged, progress that cannot be saved): bands of text across the top of the screen,
// newest lowest, each shown for a while. They live in a small scene of their own that
// the window draws over the game's.

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Ref.h"

namespace turf {

class GameObject;
class Runtime;
class Scene;

class NoticeOverlay {
public:
    // Seconds of real time a notice stays on screen.
    static constexpr double kShownSeconds = 15.0;

    explicit NoticeOverlay(Runtime& runtime);
    ~NoticeOverlay();
    NoticeOverlay(const NoticeOverlay&) = delete;
    NoticeOverlay& operator=(const NoticeOverlay&) = delete;

    void show(const std::string& text);
    // Takes down the notices shown for kShownSeconds; call once per drawn frame.
    void update();
    std::size_t shownCount() const { return shown_.size(); }
    // What the UI renderer draws.
    Scene& scene() { return *scene_; }

private:
    using Clock = std::chrono::steady_clock;
    struct Shown {
        Ref<GameObject> band;
        Clock::time_point since;
    };
    void stack();

    std::unique_ptr<Scene> scene_;
    Ref<GameObject> canvas_;
    std::vector<Shown> shown_;
};

} // namespace turf
