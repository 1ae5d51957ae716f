#include "game/presentation/PresentationModule.h"

#include "game/presentation/BackgroundMusic.h"
#include "game/presentation/Language.h"
#include "game/presentation/LoadingProgress.h"
#include "game/presentation/MiniMap.h"
#include "game/presentation/MinimapController.h"
#include "game/presentation/OnUIClick.h"
#include "game/presentation/Rain.h"
#include "game/presentation/SafeZone.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scenefile/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace turf {

void registerPresentation(Registration& r) {
    r.registry.add<BackgroundMusic>("BackgroundMusic")
        .field("calmBg", &BackgroundMusic::calmBg)
        .field("shopBg", &BackgroundMusic::shopBg)
        .field("fightBG", &BackgroundMusic::fightBG);
    r.registry.add<Rain>("Rain").field("_rain", &Rain::_rain);
    r.registry.add<MiniMap>("MiniMap")
        .field("playerInMap", &MiniMap::playerInMap)
        .field("map2dEnd", &MiniMap::map2dEnd)
        .field("map3dParent", &MiniMap::map3dParent)
        .field("map3dEnd", &MiniMap::map3dEnd);
    r.registry.add<MinimapController>("MinimapController")
        .field("miniMapCamera", &MinimapController::miniMapCamera)
        .field("mapFullSize", &MinimapController::mapFullSize)
        .field("openButton", &MinimapController::openButton)
        .field("closeButton", &MinimapController::closeButton)
        .field("fullSizeCameraDistance", &MinimapController::fullSizeCameraDistance)
        .field("openDuration", &MinimapController::openDuration)
        .field("ease", &MinimapController::ease);
    r.registry.add<SafeZone>("SafeZone");
    r.registry.add<LoadingProgress>("LoadingProgress")
        .field("bar", &LoadingProgress::bar)
        .field("duration", &LoadingProgress::duration);
    r.registry.add<OnUIClick>("OnUIClick").field("clip", &OnUIClick::clip);
    r.registry.add<Language>("Language")
        .field("_ru", &Language::_ru)
        .field("_en", &Language::_en)
        .field("_tr", &Language::_tr)
        .field("_es", &Language::_es)
        .field("_pt", &Language::_pt)
        .field("_fr", &Language::_fr)
        .field("_current", &Language::_current)
        .entry("SetLanguage", &Language::SetLanguage);
}

} // namespace turf
