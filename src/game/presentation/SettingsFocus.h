#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace turf {

class RectTransform;

// The settings screen without a touch screen: the pad's d-pad or left stick (or the
// arrow keys) move a highlight between the rows; left and right step a number or a
// choice or switch a toggle, A (or Enter) switches a toggle, steps a choice or presses a
// button. The highlight shows while the pad or the keyboard was used last.
class SettingsFocus : public Behaviour {
public:
    std::vector<Ref<GameObject>> rows; // scene data, top to bottom
    Ref<RectTransform> highlight;

    void onEnable() override;
    void onUpdate() override;

    int Focused() const { return _focused; }

private:
    void MoveBy(int rowsDown);
    void Step(int direction);
    void Activate();
    void ShowHighlight();

    int _focused = 0;
    int _shownWidth = 0;
    int _shownHeight = 0;
};

} // namespace turf
