#pragma once
// Registers the audio module with the engine:
//   components  "AudioSource" (fields clip, volume, pitch, loop, playOnAwake,
//               spatialBlend) and "AudioListener" (no fields);
//   assets      AudioClip, decoded from WAV or Ogg Vorbis files;
//   scenes      every new scene gets an AudioSceneLink to `audio`, which must outlive them.

namespace turf {

struct Registration;
class AudioSystem;

void registerAudio(Registration& registration, AudioSystem& audio);

} // namespace turf
