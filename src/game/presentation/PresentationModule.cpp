/*
 * Binds the presentation components to text names in the registry it is handed, so they and their
 * members can be reached by string. Each statement is one chain: add names the type, field ties a
 * name to a data member and entry ties a name to a method. It only passes member pointers along
 * and calls none of the components' own methods. State that a component works out while running is
 * left out of its chain.
 */
#include "game/presentation/PresentationModule.h"

#include "game/presentation/BackgroundMusic.h"
#include "game/presentation/HoodBanner.h"
#include "game/presentation/Language.h"
#include "game/presentation/LoadingProgress.h"
#include "game/presentation/LocalizedText.h"
#include "game/presentation/MapPicture.h"
#include "game/presentation/MiniMap.h"
#include "game/presentation/MinimapController.h"
#include "game/presentation/OnUIClick.h"
#include "game/presentation/PauseMenu.h"
#include "game/presentation/Rain.h"
#include "game/presentation/RideFollower.h"
#include "game/presentation/SafeZone.h"
#include "game/presentation/ServiceLanguage.h"
#include "game/presentation/SettingChoice.h"
#include "game/presentation/SettingStepper.h"
#include "game/presentation/SettingToggle.h"
#include "game/presentation/SettingsFocus.h"
#include "game/presentation/Subtitles.h"
#include "game/presentation/TouchLayout.h"
#include "game/presentation/TouchLayoutEditor.h"
#include "game/services/MorePanel.h"
#include "game/territory/HoodsController.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scenefile/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace turf {

// Member pointers are taken from outside the classes, so whatever is listed here has to be public.
// The strings are separate from the C++ names: renaming a member leaves its string as it was, and
// a new member has no name here until it gets a line.
void registerPresentation(Registration& r) {
    r.registry.add<BackgroundMusic>("BackgroundMusic")
        .field("calmBg", &BackgroundMusic::calmBg)
        .field("shopBg", &BackgroundMusic::shopBg)
        .field("fightBG", &BackgroundMusic::fightBG);
    r.registry.add<Rain>("Rain").field("_rain", &Rain::_rain);
    r.registry.add<RideFollower>("RideFollower");
    r.registry.add<HoodBanner>("HoodBanner")
        .field("banner", &HoodBanner::banner)
        .field("title", &HoodBanner::title)
        .field("detail", &HoodBanner::detail)
        .field("firstRunHint", &HoodBanner::firstRunHint)
        .field("hoods", &HoodBanner::hoods)
        .field("shownFor", &HoodBanner::shownFor);
    // The two 3D ends must differ in both x and z, since their difference is a divisor. With a
    // span of 200 by 100, a player 50 and 25 in gets 0.25 on both axes, and a 2D end at (400, 300)
    // puts the marker at (100, 75). If either 3D end is missing, the markers stay where they are.
    r.registry.add<MiniMap>("MiniMap")
        .field("playerInMap", &MiniMap::playerInMap)
        .field("map2dEnd", &MiniMap::map2dEnd)
        .field("playerInFullMap", &MiniMap::playerInFullMap)
        .field("fullMap2dEnd", &MiniMap::fullMap2dEnd)
        .field("map3dParent", &MiniMap::map3dParent)
        .field("map3dEnd", &MiniMap::map3dEnd);
    // The camera size that the map returns to on closing is private running state, so it has no
    // field.
    r.registry.add<MinimapController>("MinimapController")
        .field("miniMapCamera", &MinimapController::miniMapCamera)
        .field("mapFullSize", &MinimapController::mapFullSize)
        .field("openButton", &MinimapController::openButton)
        .field("closeButton", &MinimapController::closeButton)
        .field("fullSizeCameraDistance", &MinimapController::fullSizeCameraDistance)
        .field("openDuration", &MinimapController::openDuration)
        .field("ease", &MinimapController::ease);
    // This should be the same camera that MinimapController widens: the zoom is noticed by reading
    // this camera's size, and this is the camera switched on for it.
    r.registry.add<MapPicture>("MapPicture")
        .field("miniMapCamera", &MapPicture::miniMapCamera)
        .field("watched", &MapPicture::watched);
    r.registry.add<SafeZone>("SafeZone");
    r.registry.add<LoadingProgress>("LoadingProgress")
        .field("bar", &LoadingProgress::bar)
        .field("duration", &LoadingProgress::duration);
    // The button and the audio source are looked up on the component's own object, so the clip is
    // the only thing to set; without one a click is silent.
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
    r.registry.add<LocalizedText>("LocalizedText").field("key", &LocalizedText::key);
    r.registry.add<ServiceLanguage>("ServiceLanguage");
    // The entries are the menu's public actions. Whether the game is paused and whether "More" is
    // open stay private, so they can't be set by name.
    r.registry.add<PauseMenu>("PauseMenu")
        .field("_pausePanel", &PauseMenu::_pausePanel)
        .field("_settingsPanel", &PauseMenu::_settingsPanel)
        .field("_morePanel", &PauseMenu::_morePanel)
        .field("_layoutPanel", &PauseMenu::_layoutPanel)
        .entry("Pause", &PauseMenu::Pause)
        .entry("Resume", &PauseMenu::Resume)
        .entry("OpenSettings", &PauseMenu::OpenSettings)
        .entry("OpenMore", &PauseMenu::OpenMore)
        .entry("OpenLayout", &PauseMenu::OpenLayout)
        .entry("BackToMenu", &PauseMenu::BackToMenu)
        .entry("Quit", &PauseMenu::Quit);
    r.registry.add<SettingStepper>("SettingStepper")
        .field("key", &SettingStepper::key)
        .field("minimum", &SettingStepper::minimum)
        .field("maximum", &SettingStepper::maximum)
        .field("step", &SettingStepper::step)
        .field("defaultValue", &SettingStepper::defaultValue)
        .field("asPercent", &SettingStepper::asPercent)
        .field("_valueText", &SettingStepper::_valueText)
        .entry("Decrease", &SettingStepper::Decrease)
        .entry("Increase", &SettingStepper::Increase);
    r.registry.add<SettingToggle>("SettingToggle")
        .field("key", &SettingToggle::key)
        .field("defaultOn", &SettingToggle::defaultOn)
        .field("_valueText", &SettingToggle::_valueText)
        .entry("Toggle", &SettingToggle::Toggle);
    // The default is given as the choice's text, not as its position in the list.
    r.registry.add<SettingChoice>("SettingChoice")
        .field("key", &SettingChoice::key)
        .field("choices", &SettingChoice::choices)
        .field("defaultChoice", &SettingChoice::defaultChoice)
        .field("labelPrefix", &SettingChoice::labelPrefix)
        .field("_valueText", &SettingChoice::_valueText)
        .entry("Next", &SettingChoice::Next)
        .entry("Previous", &SettingChoice::Previous);
    r.registry.add<SettingsFocus>("SettingsFocus")
        .field("rows", &SettingsFocus::rows)
        .field("highlight", &SettingsFocus::highlight);
    r.registry.add<TouchLayout>("TouchLayout")
        .field("controls", &TouchLayout::controls)
        .field("minimumScale", &TouchLayout::minimumScale)
        .field("maximumScale", &TouchLayout::maximumScale);
    // Frames pair with the layout's controls by index, and drivingFrom counts in that same order,
    // so reordering the controls means updating all three. With eight controls and drivingFrom at
    // 5, indexes 0 to 4 are the walking page and 5 to 7 the driving page.
    r.registry.add<TouchLayoutEditor>("TouchLayoutEditor")
        .field("layout", &TouchLayoutEditor::layout)
        .field("frames", &TouchLayoutEditor::frames)
        .field("scaleStep", &TouchLayoutEditor::scaleStep)
        .field("drivingFrom", &TouchLayoutEditor::drivingFrom)
        .field("walkingTab", &TouchLayoutEditor::walkingTab)
        .field("drivingTab", &TouchLayoutEditor::drivingTab)
        .entry("Bigger", &TouchLayoutEditor::Bigger)
        .entry("Smaller", &TouchLayoutEditor::Smaller)
        .entry("ResetLayout", &TouchLayoutEditor::ResetLayout)
        .entry("ShowWalking", &TouchLayoutEditor::ShowWalking)
        .entry("ShowDriving", &TouchLayoutEditor::ShowDriving);
    // Without a box the label's own object is shown and hidden instead, but nothing is resized. At
    // the default 2.5 s minimum, a 1 s line stays 2.5 s and a 4 s line stays 4 s. The minimum
    // width wins over nearby controls, though not over the bar: 300 pixels of room at 1.5 pixels
    // per unit is 200 units, raised to 360 if the bar is that wide.
    r.registry.add<Subtitles>("Subtitles")
        .field("_label", &Subtitles::_label)
        .field("_box", &Subtitles::_box)
        .field("minimumSeconds", &Subtitles::minimumSeconds)
        .field("keepClearOf", &Subtitles::keepClearOf)
        .field("minimumWidth", &Subtitles::minimumWidth);
}

} // namespace turf
