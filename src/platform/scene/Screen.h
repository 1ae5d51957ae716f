#pragma once

#include <functional>
#include <string>

namespace turf {

// The screen the game is shown on: the window's size in pixels, or the simulated size
// of a headless run. The safe area is the part not covered by notches (pixels, origin
// at the bottom left, as the layout code expects); on desktop it is the whole screen.
class Screen {
public:
    struct Rect {
        float x = 0, y = 0, width = 0, height = 0;
    };

    int width() const { return width_; }
    int height() const { return height_; }
    Rect safeArea() const { return hasSafeArea_ ? safeArea_ : Rect{0, 0, float(width_), float(height_)}; }
    void setSize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    void setSafeArea(Rect r) {
        safeArea_ = r;
        hasSafeArea_ = true;
    }
    bool neverSleep() const { return neverSleep_; }
    void setNeverSleep(bool v) {
        neverSleep_ = v;
        if (onNeverSleepChanged_) {
            onNeverSleepChanged_(v);
        }
    }
    void setNeverSleepHandler(std::function<void(bool)> handler) {
        onNeverSleepChanged_ = std::move(handler);
    }

private:
    int width_ = 1280;
    int height_ = 720;
    Rect safeArea_{};
    bool hasSafeArea_ = false;
    bool neverSleep_ = false;
    std::function<void(bool)> onNeverSleepChanged_;
};

} // namespace turf
