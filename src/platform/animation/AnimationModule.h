#pragma once

namespace turf {

struct Registration;

// Registers the "Animator" component (field "controller": a controller file path relative
// to the asset root, e.g. "animation/Enemy.json"), the loader of controller files and the
// per-scene AnimationSystem. State-behaviour types are registered separately, with
// StateBehaviourRegistry::instance(), before any controller is loaded.
void registerAnimation(Registration& r);

} // namespace turf
