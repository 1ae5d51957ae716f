#pragma once
// A listener on a class-level game event for the length of a scope. Class-level events
// outlive the test that listens to them: a listener left behind when an assertion ends
// the test early would run in the next test of the binary, on the dead test's locals.

#include <utility>

#include "platform/scene/GameEvent.h"

namespace turf::test {

template <class... Args> class ScopedListener {
public:
    template <class Fn>
    ScopedListener(GameEvent<Args...>& event, Fn&& fn)
        : event_(event), id_(event.add(std::forward<Fn>(fn))) {}
    ~ScopedListener() { event_.remove(id_); }
    ScopedListener(const ScopedListener&) = delete;
    ScopedListener& operator=(const ScopedListener&) = delete;

private:
    GameEvent<Args...>& event_;
    typename GameEvent<Args...>::ListenerId id_;
};

template <class... Args, class Fn> ScopedListener(GameEvent<Args...>&, Fn&&) -> ScopedListener<Args...>;

} // namespace turf::test
