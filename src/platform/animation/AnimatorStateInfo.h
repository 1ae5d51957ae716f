#pragma once

namespace turf {

// What an Animator tells about one playing state of a layer.
struct AnimatorStateInfo {
    int shortNameHash = 0; // Animator::stringToHash("EnemyIdle")
    int fullPathHash = 0;  // Animator::stringToHash("Base Layer.EnemyIdle")
    // Passes since the state was entered: 0 at entry, 1 at the end of the first pass; the
    // integer part counts completed loops. Non-looping states keep counting past 1.
    float normalisedTime = 0;
    float length = 0; // seconds of one pass at speed 1
    float speed = 1;
    bool loop = false;
};

} // namespace turf
