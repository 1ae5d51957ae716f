/*
 * Schedules one move when the object starts and logs the object's name once it is done.
 */
#include "game/testscenes/DelayedMover.h"

#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"

namespace turf {

void DelayedMover::onStart() {
    after(delay, [this] {
        transform().setPosition(destination);
        log::info(gameObject().name() + " moved");
    });
}

} // namespace turf
