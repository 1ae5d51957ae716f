#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameEvent.h"
#include "platform/tween/Ease.h"

namespace turf {

class Button;

// The shop window with its two tabs, weapons and allies. The window and each tab grow
// from nothing when shown and shrink away when hidden. Opening and closing the window
// reach the music and the tutorial through OnShopOpen and OnShopClose; switching tabs
// while the window is open raises neither, so the shop track plays on undisturbed.
class Shop_UI : public Behaviour {
public:
    inline static GameEvent<> OnShopOpen;
    inline static GameEvent<> OnShopClose;

    Ref<Transform> shopImage; // the window, hidden when the shop is created
    Ref<Button> openButton;
    Ref<Button> closeButton;
    Ref<Button> weaponsMenuButton;
    Ref<Button> alliasMenuButton;
    Ref<Transform> weaponsMenu;
    Ref<Transform> alliasMenu;
    float openDuration = 0.3f; // seconds of every grow and shrink
    Ease openEase = Ease::Linear;

    void onCreate() override;

    // The window: shown (raising OnShopOpen) or hidden (raising OnShopClose).
    void Open(Transform* menuTransform);
    void Close(Transform* menuTransform);

    bool IsOpen() const { return _isOpen; }

private:
    void OpenShop();
    void CloseShop();
    void ShowWeapons();
    void ShowAllias();
    void Grow(Transform* menu);
    void Shrink(Transform* menu);

    bool _isOpen = false;
};

} // namespace turf
