#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace turf {

class Text;

// Puts the text of `key` in the player's language on the label of its object when the
// scene starts; a language switch reloads the scene, which puts the new one.
class LocalizedText : public Behaviour {
public:
    std::string key;

    void onStart() override;
};

} // namespace turf
