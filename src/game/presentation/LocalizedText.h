#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace turf {

class Text;

// Puts the text of `key` in the player's language on the label of its object when the
// scene is built, hidden panels too, so no panel ever shows its key for a frame when it
// opens; a language switch reloads the scene, which puts the new one.
class LocalizedText : public Behaviour {
public:
    std::string key;

    void onCreate() override;
};

} // namespace turf
