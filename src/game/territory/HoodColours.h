#pragma once

#include "platform/scene/Component.h"

namespace turf {

class GameObject;
class HoodBehaviour;

// Who holds the hood, shown in the city and on the map: the holding gang's flag, mural
// and map tile until the hood is captured, the player's crew's after (a capture stored
// in an earlier run shows from the first frame). Each side carries a pattern as well as
// a colour, so crews whose colours look alike still differ.
class HoodColours : public Behaviour {
public:
    Ref<GameObject> gangColours;
    Ref<GameObject> crewColours;

    void onCreate() override;
    void onDestroy() override;

private:
    void Show(bool captured);
    void OnCaptured() { Show(true); }

    Ref<HoodBehaviour> _hood;
};

} // namespace turf
