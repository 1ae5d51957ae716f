/*
 * Runs the wired calls in list order when the pointer goes down or up.
 */
#include "platform/ui/PointerTrigger.h"

namespace turf {

void PointerTrigger::onPointerDown(const PointerEvent&) {
    // Iterates over a copy, so a call may replace the list through setDownCalls() meanwhile.
    const std::vector<EntryCall> calls = downCalls_;
    for (const EntryCall& call : calls) {
        call.invoke();
    }
}

void PointerTrigger::onPointerUp(const PointerEvent&) {
    const std::vector<EntryCall> calls = upCalls_;
    for (const EntryCall& call : calls) {
        call.invoke();
    }
}

} // namespace turf
