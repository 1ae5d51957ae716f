/*
 * Registers Joystick under its type name and ties three named properties, the handle, its range
 * and the dead zone, to the setters that apply their values to a component.
 */
#include "platform/input/InputModule.h"

#include "platform/input/Joystick.h"
#include "platform/scenefile/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"

namespace turf {

void registerInput(Registration& r) {
    r.registry.add<Joystick>("Joystick")
        .property<Ref<RectTransform>>("handle",
                                      [](Joystick& j, const Ref<RectTransform>& h) { j.setHandle(h); })
        .property<float>("handleRange", [](Joystick& j, const float& v) { j.setHandleRange(v); })
        .property<float>("deadZone", [](Joystick& j, const float& v) { j.setDeadZone(v); });
}

} // namespace turf
