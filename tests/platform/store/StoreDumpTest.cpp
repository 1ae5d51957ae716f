/*
 * Pins the exact text of a store dump: one JSON object per entry, with key, type and value in that
 * order. Single entries go through storeDumpLine and are compared as literal strings, then checked
 * to be valid JSON. A whole MemoryStore goes through dumpStore, which sorts by key and ends each
 * line with a newline.
 */
#include "platform/store/StoreDump.h"

#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/store/MemoryStore.h"

namespace turf {
namespace {

using Type = KeyValueStore::Type;

TEST(StoreDumpTest, LinesKeepKeyTypeValueOrderAndTheValueType) {
    struct Case {
        KeyValueStore::Entry entry;
        const char* expected;
    };
    // Floats keep their short form, so 0.1f is written as 0.1 and not as the longer number it
    // becomes as a double. 3.0 keeps its fraction and so still looks different from an int. The
    // lone byte ff turns into U+FFFD, which is ef bf bd in UTF-8.
    const Case cases[] = {
        {{"TutorialDone", Type::Int, 1}, R"({"key": "TutorialDone", "type": "int", "value": 1})"},
        {{"DeathCounter", Type::Int, -42}, R"({"key": "DeathCounter", "type": "int", "value": -42})"},
        {{"Money", Type::Float, 12.5f}, R"({"key": "Money", "type": "float", "value": 12.5})"},
        {{"Sensitivity", Type::Float, 0.1f}, R"({"key": "Sensitivity", "type": "float", "value": 0.1})"},
        {{"Whole", Type::Float, 3.0f}, R"({"key": "Whole", "type": "float", "value": 3.0})"},
        {{"Language", Type::String, std::string("en")},
         R"({"key": "Language", "type": "string", "value": "en"})"},
        {{"say \"hi\"", Type::String, std::string("a\\b\nc")},
         R"({"key": "say \"hi\"", "type": "string", "value": "a\\b\nc"})"},
        // A stray byte is replaced, not thrown on.
        {{"Raw", Type::String, std::string("\xff")},
         "{\"key\": \"Raw\", \"type\": \"string\", \"value\": \"\xef\xbf\xbd\"}"},
    };
    for (const auto& c : cases) {
        const std::string line = storeDumpLine(c.entry);
        EXPECT_EQ(line, c.expected);
        EXPECT_TRUE(nlohmann::json::accept(line)) << line;
    }
}

TEST(StoreDumpTest, DumpListsEveryEntrySortedByKeyOnePerLine) {
    MemoryStore store;
    // Written in the order L, A, M, so the sorted output cannot come from insertion order.
    store.setString("Language", "de");
    store.setInt("AlliasBuyed", 2);
    store.setFloat("Money", 99.5f);

    std::ostringstream out;
    dumpStore(store, out);
    EXPECT_EQ(out.str(), "{\"key\": \"AlliasBuyed\", \"type\": \"int\", \"value\": 2}\n"
                         "{\"key\": \"Language\", \"type\": \"string\", \"value\": \"de\"}\n"
                         "{\"key\": \"Money\", \"type\": \"float\", \"value\": 99.5}\n");

    // An empty store gives no output at all, not even a newline.
    store.deleteAll();
    std::ostringstream empty;
    dumpStore(store, empty);
    EXPECT_EQ(empty.str(), "");
}

} // namespace
} // namespace turf
