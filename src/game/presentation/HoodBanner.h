#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Component.h"

namespace turf {

class GameObject;
class HoodBehaviour;
class HoodsController;
class Text;

// Short news across the screen: the hood's name when the player walks in, the start of
// a capture, the player walking out of one, and its end ("DOCKS IS YOURS" with what it
// adds to every payout). Until the first capture starts, a new player sees a hint of what to do.
class HoodBanner : public Behaviour {
public:
    Ref<GameObject> banner;
    Ref<Text> title;
    Ref<Text> detail;
    Ref<GameObject> firstRunHint;
    Ref<HoodsController> hoods;
    float shownFor = 3.5f; // seconds

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    void OnHoodEntered(HoodBehaviour* hood);
    void OnHoodCatchStarted(HoodBehaviour* hood);
    void OnHoodCatchCanceled();
    void OnHoodCatched(HoodBehaviour* hood);
    // The banner's words in the player's language.
    std::string Words(std::string_view key) const;
    void Show(const std::string& head, const std::string& line);
    void HideHint();
    int CapturedCount() const;

    Ref<HoodBehaviour> _catching;
    float _left = 0;
};

} // namespace turf
