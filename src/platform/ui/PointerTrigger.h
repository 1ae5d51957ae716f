#pragma once
// Pointer presses and releases wired in scene data: the calls of onPointerDown run when
// a pointer goes down on the element, those of onPointerUp when it is lifted (wherever
// it is by then). Used for hold-to-act controls such as the car's pedals.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/EntryCall.h"
#include "platform/ui/PointerHandler.h"

namespace turf {

class PointerTrigger final : public Component, public PointerHandler {
public:
    const std::vector<EntryCall>& downCalls() const { return downCalls_; }
    void setDownCalls(std::vector<EntryCall> calls) { downCalls_ = std::move(calls); }
    const std::vector<EntryCall>& upCalls() const { return upCalls_; }
    void setUpCalls(std::vector<EntryCall> calls) { upCalls_ = std::move(calls); }

    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;

private:
    std::vector<EntryCall> downCalls_;
    std::vector<EntryCall> upCalls_;
};

} // namespace turf
