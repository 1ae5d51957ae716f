/*
 * Passes one Registration through every engine module's register function in a fixed sequence.
 * Sound comes last and is the one module here that also needs a live object, the audio system.
 */
#include "platform/engine/EngineModules.h"

#include "platform/animation/AnimationModule.h"
#include "platform/audio/AudioModule.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/PhysicsModule.h"
#include "platform/render/RenderModule.h"
#include "platform/tween/RegisterTween.h"
#include "platform/ui/UiModule.h"

namespace turf {

void registerEngineModules(Registration& r, AudioSystem& audio) {
    registerPhysics(r);
    registerNavigation(r);
    registerAnimation(r);
    registerTween(r);
    registerRender(r);
    registerUi(r);
    registerAudio(r, audio);
}

} // namespace turf
