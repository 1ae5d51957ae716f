/*
 * Runs the shop window and its tabs purely by scale: hidden means scale 0, shown means scale 1.
 * The buttons lead to Open and Close, which tween the window, record the state and raise the
 * matching event, or to the tab methods, which tween the two menus in opposite directions and
 * leave the open state alone.
 */
#include "game/economy/Shop_UI.h"

#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"

namespace turf {

void Shop_UI::onCreate() {
    if (Transform* window = shopImage.get()) {
        // Only the window is collapsed here; the tabs keep the scale the scene gives them until a
        // tab button is pressed.
        window->setLocalScale(Vec3(0.0f));
    }
    if (Button* b = openButton.get()) {
        b->onClick().add(this, &Shop_UI::OpenShop);
    }
    if (Button* b = closeButton.get()) {
        b->onClick().add(this, &Shop_UI::CloseShop);
    }
    if (Button* b = weaponsMenuButton.get()) {
        b->onClick().add(this, &Shop_UI::ShowWeapons);
    }
    if (Button* b = alliasMenuButton.get()) {
        b->onClick().add(this, &Shop_UI::ShowAllias);
    }
}

void Shop_UI::Open(Transform* menuTransform) {
    Grow(menuTransform);
    // Set before the event, so a listener that asks IsOpen() gets the new state. It turns true as
    // the growth starts, not when it ends, and even when there is no window to scale.
    _isOpen = true;
    OnShopOpen.raise();
}

void Shop_UI::Close(Transform* menuTransform) {
    Shrink(menuTransform);
    _isOpen = false;
    OnShopClose.raise();
}

void Shop_UI::OpenShop() {
    Open(shopImage.get());
}
void Shop_UI::CloseShop() {
    Close(shopImage.get());
}

void Shop_UI::ShowWeapons() {
    Grow(weaponsMenu.get());
    Shrink(alliasMenu.get());
}

void Shop_UI::ShowAllias() {
    Grow(alliasMenu.get());
    Shrink(weaponsMenu.get());
}

void Shop_UI::Grow(Transform* menu) {
    if (menu != nullptr) {
        // Starts at 0 whatever the present scale, so showing a menu that is already full size
        // replays its growth.
        TweenManager::of(*this).scale(*menu, 1.0f, openDuration).from(0.0f).ease(openEase);
    }
}

void Shop_UI::Shrink(Transform* menu) {
    // From where it stands, not from full size: the tab already hidden must not flash up
    // over the one being shown.
    if (menu != nullptr) {
        TweenManager::of(*this).scale(*menu, 0.0f, openDuration).from(menu->localScale()).ease(openEase);
    }
}

} // namespace turf
