/*
 * Raises a stored count by writing first and then reading back, so the text returned is the value
 * the store holds; a missing key gives "1".
 */
#include "game/core/CounterRule.h"

#include "platform/store/KeyValueStore.h"

namespace turf {

std::string raiseStoredCounter(KeyValueStore& store, const std::string& key) {
    const int next = store.hasKey(key) ? store.getInt(key) + 1 : 1;
    store.setInt(key, next);
    return std::to_string(store.getInt(key));
}

} // namespace turf
