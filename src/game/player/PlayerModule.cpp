/*
 * Registers the player's component types under string names, so that they can be found and filled
 * by name. Each statement adds one type, and its chained calls list the data members, the methods
 * callable by name, and the members supplied by injection. The statements do not use each other's
 * results. A member left out of the chain is not reachable by name through this registration, so a
 * new setting needs a line here as well as its declaration.
 */
#include "game/player/PlayerModule.h"

#include "game/player/DeviceLook.h"
#include "game/player/FixedTouchField.h"
#include "game/player/HitShake.h"
#include "game/player/ItemRotator.h"
#include "game/player/MovementSounds.h"
#include "game/player/PickableWeapon.h"
#include "game/player/PlayerAnimator.h"
#include "game/player/PlayerAttack.h"
#include "game/player/PlayerAttackAnimationsEvents.h"
#include "game/player/PlayerBehaviour.h"
#include "game/player/PlayerComponentsInstaller.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerHealth_UI.h"
#include "game/player/PlayerInput.h"
#include "game/player/PlayerLock.h"
#include "game/player/PlayerLook.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerUIController.h"
#include "game/player/PlayerVoices.h"
#include "game/player/PlayerWeaponInventory.h"
#include "game/player/WeaponBehaviour.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scenefile/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Sprite.h"

namespace turf {

void registerPlayer(Registration& r) {
    // The strings are independent of the C++ identifiers: renaming a member in the class leaves
    // its string as it is, and whatever refers to the member by name has to match the string, not
    // the identifier.
    r.registry.add<PlayerMovement>("PlayerMovement")
        .field("speed", &PlayerMovement::speed)
        .field("playerJoystick", &PlayerMovement::playerJoystick);
    r.registry.add<FixedTouchField>("FixedTouchField");
    // lookSensitivity is public but not listed, because onUpdate overwrites it whenever both
    // controls are present; a value set from outside would not last.
    r.registry.add<PlayerInput>("PlayerInput")
        .field("_joystick", &PlayerInput::_joystick)
        .field("_touchField", &PlayerInput::_touchField);
    // pos and LockAxis are left out since onUpdate computes them. yOffset holds a (lowest,
    // highest) pair and has to be in that order, as its two parts go to a clamp as the lower and
    // upper bound.
    r.registry.add<PlayerLock>("PlayerLock")
        .field("playerBody", &PlayerLock::playerBody)
        .field("playerCameraYOffset", &PlayerLock::playerCameraYOffset)
        .field("sensitivity", &PlayerLock::sensitivity)
        .field("yOffset", &PlayerLock::yOffset)
        .field("duration", &PlayerLock::duration)
        .field("fixedTouchField", &PlayerLock::fixedTouchField);
    // This fixedTouchField is a member of DeviceLook itself, separate from the one registered for
    // PlayerLock; setting one does not set the other.
    r.registry.add<DeviceLook>("DeviceLook")
        .field("fixedTouchField", &DeviceLook::fixedTouchField)
        .field("stickSpeed", &DeviceLook::stickSpeed)
        .field("stickDeadZone", &DeviceLook::stickDeadZone)
        .field("mouseScale", &DeviceLook::mouseScale);
    r.registry.add<HitShake>("HitShake")
        .field("_camera", &HitShake::_camera)
        .field("strength", &HitShake::strength)
        .field("duration", &HitShake::duration);
    // cameraYLookRange is also a (lowest, highest) pair: its x and y bound the camera's local
    // height. With both left at 0, the camera would be held at height 0.
    r.registry.add<PlayerLook>("PlayerLook")
        .field("_player", &PlayerLook::_player)
        .field("cameraYLookRange", &PlayerLook::cameraYLookRange);
    // Both entries switch the same components list, and so does the player's death, so a component
    // missing from the list keeps running through all of these. The entries are the two wrappers
    // without a parameter, not ChangeComponentsState(bool).
    r.registry.add<PlayerBehaviour>("PlayerBehaviour")
        .field("components", &PlayerBehaviour::components)
        .field("UICamera", &PlayerBehaviour::UICamera)
        .entry("DisableComponents", &PlayerBehaviour::DisableComponents)
        .entry("EnableComponents", &PlayerBehaviour::EnableComponents);
    // InstallBindings reads all four references, so they have to be filled before it runs.
    r.registry.add<PlayerComponentsInstaller>("PlayerComponentsInstaller")
        .field("playerMovement", &PlayerComponentsInstaller::playerMovement)
        .field("weaponInventory", &PlayerComponentsInstaller::weaponInventory)
        .field("carControls", &PlayerComponentsInstaller::carControls)
        .field("playerMoney", &PlayerComponentsInstaller::playerMoney);
    // The two entries work as a pair on playerUIObjects: OnCarEnter without a later OnCarExit
    // leaves those objects hidden. The three buttons are hidden with them only if their objects
    // are in that list too.
    r.registry.add<PlayerUIController>("PlayerUIController")
        .field("PunchButton", &PlayerUIController::PunchButton)
        .field("NextWeaponButton", &PlayerUIController::NextWeaponButton)
        .field("PrevWeaponButton", &PlayerUIController::PrevWeaponButton)
        .field("playerUIObjects", &PlayerUIController::playerUIObjects)
        .entry("OnCarEnter", &PlayerUIController::OnCarEnter)
        .entry("OnCarExit", &PlayerUIController::OnCarExit);
    // _movement comes through inject and not from a named field, so a matching binding has to be
    // in the container by the time it is resolved.
    r.registry.add<PlayerAttack>("PlayerAttack")
        .field("damage", &PlayerAttack::damage)
        .field("playerAttackAnimationsEvents", &PlayerAttack::playerAttackAnimationsEvents)
        .field("layerMask", &PlayerAttack::layerMask)
        .field("attackRadius", &PlayerAttack::attackRadius)
        .field("attackEffects", &PlayerAttack::attackEffects)
        .inject(&PlayerAttack::_movement)
        .entry("Punch", &PlayerAttack::Punch);
    // The attack animations call these three entries, so the strings have to equal the names the
    // animations use. Each entry raises its own GameEvent, and OnAttack is the one that also plays
    // a sound.
    r.registry.add<PlayerAttackAnimationsEvents>("PlayerAttackAnimationsEvents")
        .field("punchSounds", &PlayerAttackAnimationsEvents::punchSounds)
        .entry("OnAttackStart", &PlayerAttackAnimationsEvents::OnAttackStart)
        .entry("OnAttack", &PlayerAttackAnimationsEvents::OnAttack)
        .entry("OnAttackEnded", &PlayerAttackAnimationsEvents::OnAttackEnded);
    // startHealth is both the starting amount and the ceiling for healing. The class default is 0,
    // which would start the player without points, so a positive value has to be supplied.
    r.registry.add<PlayerHealth>("PlayerHealth")
        .field("startHealth", &PlayerHealth::startHealth)
        .field("healValue", &PlayerHealth::healValue)
        .field("healEffect", &PlayerHealth::healEffect)
        .field("deathClip", &PlayerHealth::deathClip);
    // The class has defaults for the times: 0.2 seconds for each half of the flash, 0.3 for the
    // bar and 0.5 for the death screen. Restart is reachable by name here and also through the
    // handler that onCreate adds to restartButton.
    r.registry.add<PlayerHealth_UI>("PlayerHealth_UI")
        .field("damageImage", &PlayerHealth_UI::damageImage)
        .field("bloodSprites", &PlayerHealth_UI::bloodSprites)
        .field("appearTime", &PlayerHealth_UI::appearTime)
        .field("appearEase", &PlayerHealth_UI::appearEase)
        .field("healthBarImage", &PlayerHealth_UI::healthBarImage)
        .field("fillDuration", &PlayerHealth_UI::fillDuration)
        .field("fillEase", &PlayerHealth_UI::fillEase)
        .field("deathScreen", &PlayerHealth_UI::deathScreen)
        .field("restartButton", &PlayerHealth_UI::restartButton)
        .field("deathScreenAppearTime", &PlayerHealth_UI::deathScreenAppearTime)
        .field("deathScreenAppearEase", &PlayerHealth_UI::deathScreenAppearEase)
        .entry("Restart", &PlayerHealth_UI::Restart);
    r.registry.add<PlayerAnimator>("PlayerAnimator")
        .field("modelTransform", &PlayerAnimator::modelTransform)
        .inject(&PlayerAnimator::_playerWeaponInventory);
    r.registry.add<MovementSounds>("MovementSounds")
        .field("stepClips", &MovementSounds::stepClips)
        .entry("PlaySound", &MovementSounds::PlaySound);
    // PlayerVoices::LineOf tells the clips apart by pointer, in the order listed here. One clip
    // assigned to two fields is therefore announced under the name of the earlier field.
    r.registry.add<PlayerVoices>("PlayerVoices")
        .field("spawnClip", &PlayerVoices::spawnClip)
        .field("afterSpawnClip", &PlayerVoices::afterSpawnClip)
        .field("firstHoodCatchClip", &PlayerVoices::firstHoodCatchClip)
        .field("weaponBuyClip", &PlayerVoices::weaponBuyClip);
    r.registry.add<WeaponBehaviour>("WeaponBehaviour")
        .field("damageBonus", &WeaponBehaviour::damageBonus)
        .field("inHandPosition", &WeaponBehaviour::inHandPosition)
        .field("inHandRotation", &WeaponBehaviour::inHandRotation)
        .field("WeaponIcon", &WeaponBehaviour::WeaponIcon)
        .field("WeaponCost", &WeaponBehaviour::WeaponCost);
    // This type is on both sides of injection: it receives _diContainer, and
    // PlayerComponentsInstaller binds its instance for others.
    r.registry.add<PlayerWeaponInventory>("PlayerWeaponInventory")
        .field("weaponHolder", &PlayerWeaponInventory::weaponHolder)
        .inject(&PlayerWeaponInventory::_diContainer);
    r.registry.add<PickableWeapon>("PickableWeapon").field("weapon", &PickableWeapon::weapon);
    r.registry.add<ItemRotator>("ItemRotator").field("rotateAngle", &ItemRotator::rotateAngle);
}

} // namespace turf
