#pragma once

#include <string>

namespace turf {

class KeyValueStore;

// A count kept in the store: read the stored integer (0 when absent), add 1, write it
// back, and return the stored value as decimal text.
std::string raiseStoredCounter(KeyValueStore& store, const std::string& key);

} // namespace turf
