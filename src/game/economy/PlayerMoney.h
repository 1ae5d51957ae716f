#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameEvent.h"

namespace turf {

// The player's wallet: one balance, loaded from the store when the scene is created and
// written back after every credit or debit. Every change is announced through
// OnMoneyChange so the money label follows it without polling.
class PlayerMoney : public Behaviour {
public:
    // Raised with the balance after each credit or debit, before it is persisted.
    inline static GameEvent<float> OnMoneyChange;

    float startMoney = 0;

    float Money() const { return _money; }
    void SetMoney(float money) { _money = money; }

    void onCreate() override;

    // No check on sign or size: callers compare Money() with a price before debiting.
    void AddMoney(float amount);
    void RemoveMoney(float amount);
    // A debugging credit that a scene button may be bound to; no game code calls it.
    void TestAddMoney();

private:
    // The listener sees the new balance first; the store is written last.
    void Changed();

    float _money = 0;
};

} // namespace turf
