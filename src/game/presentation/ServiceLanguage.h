#pragma once

#include "platform/scene/Component.h"

namespace turf {

// Gives the engine's own dialogs (the advertisement overlay with the consent question and
// the banner, and the review dialog) their words in the player's language. It does so
// when its scene is built, before the first frame draws any of them; the overlay lives on
// across scenes, so the reload after a language switch relabels it.
class ServiceLanguage : public Behaviour {
public:
    void onCreate() override;
};

} // namespace turf
