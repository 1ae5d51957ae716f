#pragma once
// A readable listing of the store, for the command line and for checking saves:
// one JSON object per line, `{"key": K, "type": "int"|"float"|"string", "value": V}`,
// with the members always in that order.

#include <iosfwd>
#include <string>
#include <vector>

#include "platform/store/KeyValueStore.h"

namespace turf {

// One entry as a JSON line (without the newline). Floats print as their shortest
// decimal text (0.1f gives 0.1), a NaN or infinite float as null; bytes that are not
// UTF-8 print as U+FFFD.
std::string storeDumpLine(const KeyValueStore::Entry& entry);

// Every entry of `store`, sorted by key, one line each.
void dumpStore(const KeyValueStore& store, std::ostream& out);
// The same for entries read already (SqliteStore::readFile).
void dumpStore(std::vector<KeyValueStore::Entry> entries, std::ostream& out);

} // namespace turf
