#pragma once
// The engine's modules, registered in the one order every scene is built with: physics,
// navigation, animation, tweens, rendering, UI and sound. The engine and the tests'
// game world both call this, so a test scene is set up exactly like the game's.

namespace turf {

struct Registration;
class AudioSystem;

// `audio` must outlive every scene built with this registration.
void registerEngineModules(Registration& r, AudioSystem& audio);

} // namespace turf
